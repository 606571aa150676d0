#include "content/drive/city/CityCanvas.h"

#include <cmath>
#include <optional>

#include <glm/common.hpp>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"

namespace content::city {
namespace {

using engine::GameObject;

// Cells of 200 m whose edges are the road centre lines (-500, -300, ... 500); the outer ring falls in
// the cells past the last roads. What stands up is kept in smaller squares of a cell: walls and lit
// windows in quarters (100 m), the near detail in sixteenths (50 m), so that the view and the sun's
// frustum drop finer pieces, the detail shown round the camera reaches less far, and nearer-first
// order lets the depth test reject hidden pixels before they are shaded.
constexpr float kCell = 200.0f, kOrigin = -500.0f;
int CellOf(float v) {
    return static_cast<int>(std::floor((v - kOrigin) / kCell));
}
// How many pieces a cell's side is cut into for a layer.
int PiecesOf(Layer layer) {
    switch (layer) {
        case Layer::Solid:
        case Layer::Glow:
            return 2;
        case Layer::Detail:
            return 4;
        default:
            return 1;
    }
}
int PieceOf(glm::vec3 at, int pieces) {
    const float size = kCell / static_cast<float>(pieces);
    const int px = static_cast<int>(std::floor((at.x - kOrigin) / size)) % pieces;
    const int pz = static_cast<int>(std::floor((at.z - kOrigin) / size)) % pieces;
    return (px + pieces) % pieces + pieces * ((pz + pieces) % pieces);
}

// The flat colour a triangle's texture point names in the colour cube, if it lies there.
std::optional<engine::Color> CubeColour(glm::vec2 uv) {
    const int x = static_cast<int>(uv.x * kAtlasSize),
              row = static_cast<int>((1.0f - uv.y) * kAtlasSize) - kColourCubeTop;
    if (x < 0 || x >= 256 || row < 0 || row >= 128) return std::nullopt;
    const int r = x % 32, g = row % 32, b = x / 32 + 8 * (row / 32);
    return engine::Color(static_cast<float>(r) / 31.0f, static_cast<float>(g) / 31.0f,
                         static_cast<float>(b) / 31.0f, 1.0f);
}

const char* LayerName(Layer layer) {
    switch (layer) {
        case Layer::Solid:
            return "Solid";
        case Layer::Detail:
            return "Detail";
        case Layer::Ground:
            return "Ground";
        case Layer::Glow:
            return "NightGlow";
        case Layer::Pools:
            return "LightPools";
    }
    return "Mesh";
}

// A street light's glow is switched by a light on the glowing mesh's object (the renderer draws a mesh
// whose object holds a switched-on lamp unlit, in its own colour). That light is only a switch: the
// object stands this far below the map, beyond every camera's far plane, so the light is never chosen
// to shade a pixel; the mesh is moved back up by as much.
constexpr float kSwitchDepth = -5000.0f;

}  // namespace

CityMesh& CityCanvas::Mesh(glm::vec3 at, Layer layer) {
    return meshes_[{CellOf(at.x), CellOf(at.z), PieceOf(at, PiecesOf(layer)), layer}];
}

void CityCanvas::Collider(glm::vec3 min, glm::vec3 max) {
    colliders_.emplace_back(glm::min(min, max), glm::max(min, max));
}

void CityCanvas::Building(glm::vec3 min, glm::vec3 max) {
    buildings_.emplace_back(glm::min(min, max), glm::max(min, max));
}

CityCanvas::Made CityCanvas::Finish(engine::Scene& scene) {
    Made made;
    std::vector<GameObject*>& lights = made.night;
    GameObject* root = scene.CreateGameObject("CityDressing");
    std::map<std::pair<int, int>, GameObject*> cells;
    auto cell = [&](int x, int z) {
        GameObject*& c = cells[{x, z}];
        if (!c) c = root->CreateChild("Cell" + std::to_string(x + 1) + "_" + std::to_string(z + 1));
        return c;
    };
    auto place = [&](GameObject* object, const CityMesh& mesh, Layer layer, const engine::Color* plain,
                     glm::vec4 square) {
        const bool switched = layer == Layer::Glow || layer == Layer::Pools;
        auto* renderer = object->AddComponent<engine::MeshRenderer>();
        renderer->shape.kind = engine::MeshShape::Kind::Mesh;
        if (switched) {
            object->transform()->SetPosition({0.0f, kSwitchDepth, 0.0f});
            renderer->shape.mesh = mesh.Build({0.0f, -kSwitchDepth, 0.0f});
            auto* light = object->AddComponent<engine::Light>();
            light->type = engine::LightType::Point;
            light->range = 0.01f;
            light->color = engine::Color(1.0f, 0.85f, 0.6f, 1.0f);
            light->SetEnabled(false);
            lights.push_back(object);
            object->SetActive(false);
        } else {
            renderer->shape.mesh = mesh.Build();
        }
        renderer->castShadows = layer == Layer::Solid || layer == Layer::Detail;
        if (layer == Layer::Detail) made.details.emplace_back(object, square);
        auto* material = renderer->material();
        if (plain) {
            // A piece all of one colour is drawn without the picture: a texture fetch a pixel saved.
            material->SetColor(*plain);
            return;
        }
        material->SetColor(layer == Layer::Pools ? engine::Color(1.0f, 1.0f, 1.0f, 0.35f)
                                                 : engine::Color::White());
        if (layer == Layer::Pools) material->shader = "Transparent";
        material->SetTexture("_MainTex", kAtlas);
    };
    for (const auto& [key, mesh] : meshes_) {
        if (mesh.empty()) continue;
        const auto& [x, z, piece, layer] = key;
        const int pieces = PiecesOf(layer);
        const float size = kCell / static_cast<float>(pieces);
        const float x0 = static_cast<float>(x) * kCell + kOrigin + static_cast<float>(piece % pieces) * size;
        const float z0 = static_cast<float>(z) * kCell + kOrigin + static_cast<float>(piece / pieces) * size;
        const glm::vec4 square(x0, z0, x0 + size, z0 + size);
        const std::string name = std::string(LayerName(layer)) + (pieces > 1 ? std::to_string(piece) : "");
        if (layer == Layer::Ground) {
            // The ground's flat pieces cover much of the screen: one plain mesh per colour.
            int n = 0;
            for (const auto& [uv, part] : mesh.SplitByPoint()) {
                const std::optional<engine::Color> colour = CubeColour(uv);
                place(cell(x, z)->CreateChild(name + std::to_string(n++)), part, layer,
                      colour ? &*colour : nullptr, square);
            }
            continue;
        }
        place(cell(x, z)->CreateChild(name), mesh, layer, nullptr, square);
    }
    std::map<std::pair<int, int>, GameObject*> holders;
    for (const auto& [lo, hi] : colliders_) {
        const glm::vec3 centre = (lo + hi) * 0.5f;
        GameObject*& holder = holders[{CellOf(centre.x), CellOf(centre.z)}];
        if (!holder) holder = cell(CellOf(centre.x), CellOf(centre.z))->CreateChild("Colliders");
        auto* box = holder->AddComponent<engine::BoxCollider>();
        box->center = centre;
        box->size = hi - lo;
    }
    GameObject* blocks = scene.Find("Blocks");
    if (!blocks) blocks = scene.CreateGameObject("Blocks");
    int n = 0;
    for (const auto& [lo, hi] : buildings_) {
        GameObject* building = blocks->CreateChild("Building" + std::to_string(n++));
        building->transform()->SetPosition((lo + hi) * 0.5f);
        building->AddComponent<engine::BoxCollider>()->size = hi - lo;
        // Drawn by its cell's merged meshes: this shape only gives the minimap its footprint.
        auto* footprint = building->AddComponent<engine::MeshRenderer>();
        footprint->shape.kind = engine::MeshShape::Kind::None;
        footprint->shape.size = hi - lo;
    }
    return made;
}

}  // namespace content::city
