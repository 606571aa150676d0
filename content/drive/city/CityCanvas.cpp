#include "content/drive/city/CityCanvas.h"

#include <cmath>

#include <glm/common.hpp>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"

namespace content::city {
namespace {

using engine::GameObject;

// Cells of 200 m whose edges are the road centre lines (-500, -300, ... 500); the outer ring falls in
// the cells past the last roads.
int CellOf(float v) {
    return static_cast<int>(std::floor((v + 500.0f) / 200.0f));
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
    return meshes_[{CellOf(at.x), CellOf(at.z), layer}];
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
    for (const auto& [key, mesh] : meshes_) {
        if (mesh.empty()) continue;
        const auto& [x, z, layer] = key;
        GameObject* object = cell(x, z)->CreateChild(LayerName(layer));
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
        if (layer == Layer::Detail) {
            const float x0 = static_cast<float>(x) * 200.0f - 500.0f,
                        z0 = static_cast<float>(z) * 200.0f - 500.0f;
            made.details.emplace_back(object, glm::vec4(x0, z0, x0 + 200.0f, z0 + 200.0f));
        }
        auto* material = renderer->material();
        material->SetColor(layer == Layer::Pools ? engine::Color(1.0f, 1.0f, 1.0f, 0.35f)
                                                 : engine::Color::White());
        if (layer == Layer::Pools) material->shader = "Transparent";
        material->SetTexture("_MainTex", kAtlas);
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
