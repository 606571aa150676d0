#include "content/drive/city/CityDressing.h"

#include <algorithm>
#include <cmath>

#include "content/drive/CityMap.h"
#include "content/drive/city/CityParts.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "game/boot/DATA.h"
#include "game/boot/GameData.h"
#include "game/boot/StoreKeys.h"

namespace content::city {

const std::vector<JobPlace>& JobPlaces() {
    // The cargo pickups (the timed ones too), the fuel stations and the repair point of the city's jobs.
    static const std::vector<JobPlace> places = {
        {JobPlace::Depot, -500.0f, -400.0f},     {JobPlace::Depot, -100.0f, -200.0f},
        {JobPlace::Depot, 300.0f, -400.0f},      {JobPlace::Depot, 500.0f, 0.0f},
        {JobPlace::Depot, -300.0f, 200.0f},      {JobPlace::Depot, 100.0f, 400.0f},
        {JobPlace::Depot, 500.0f, 400.0f},       {JobPlace::Depot, -500.0f, 400.0f},
        {JobPlace::Depot, 100.0f, -400.0f},      {JobPlace::Depot, -500.0f, -200.0f},
        {JobPlace::Depot, -300.0f, -400.0f},     {JobPlace::Depot, 300.0f, 0.0f},
        {JobPlace::FuelStation, 100.0f, 0.0f},   {JobPlace::FuelStation, -300.0f, -200.0f},
        {JobPlace::FuelStation, 300.0f, 200.0f}, {JobPlace::Garage, -100.0f, 200.0f},
    };
    return places;
}

namespace {

constexpr float kHalfRoad = CityMap::RoadWidth * 0.5f;
// The open blocks: the square in the middle of the map, the park west of it.
constexpr int kSquare[2] = {2, 2}, kPark[2] = {1, 2};

BlockSite SiteOf(int bx, int bz) {
    BlockSite s;
    s.bx = bx;
    s.bz = bz;
    s.x0 = CityMap::Roads[bx] + kHalfRoad;
    s.x1 = CityMap::Roads[bx + 1] - kHalfRoad;
    s.z0 = CityMap::Roads[bz] + kHalfRoad;
    s.z1 = CityMap::Roads[bz + 1] - kHalfRoad;
    return s;
}

// Which block a place on a north-south road is dressed in: the block east of its road (its west side),
// or west of it on the map's last road and for the garage (whose block east is the park's).
struct Spot {
    int bx, bz;
    Side side;
    float along;
    PlaceKind kind;
};
Spot SpotOf(const JobPlace& p) {
    const auto& roads = CityMap::Roads;
    const int n = static_cast<int>(roads.size());
    int road = 0, bz = 0;
    for (int i = 0; i < n; ++i)
        if (std::abs(roads[i] - p.x) < 1.0f) road = i;
    for (int i = 0; i + 1 < n; ++i)
        if (p.z > roads[i] && p.z < roads[i + 1]) bz = i;
    const PlaceKind kind = p.kind == JobPlace::Depot         ? PlaceKind::Depot
                           : p.kind == JobPlace::FuelStation ? PlaceKind::FuelStation
                                                             : PlaceKind::Garage;
    const bool west = road + 1 == n || kind == PlaceKind::Garage;
    return {west ? road - 1 : road, bz, west ? Side::East : Side::West, p.z - (roads[bz] + kHalfRoad), kind};
}

}  // namespace

void AddCityDressing(engine::Scene& scene) {
    CityCanvas canvas;
    RoadMarkings(canvas);
    std::vector<Spot> spots;
    for (const JobPlace& p : JobPlaces()) spots.push_back(SpotOf(p));
    for (int bx = 0; bx + 1 < static_cast<int>(CityMap::Roads.size()); ++bx)
        for (int bz = 0; bz + 1 < static_cast<int>(CityMap::Roads.size()); ++bz) {
            BlockSite site = SiteOf(bx, bz);
            for (const Spot& s : spots)
                if (s.bx == bx && s.bz == bz) site.reserved.push_back(PlaceReserve(s.kind, s.side, s.along));
            Pavement(canvas, site);
            if (bx == kSquare[0] && bz == kSquare[1])
                Square(canvas, site);
            else if (bx == kPark[0] && bz == kPark[1])
                Park(canvas, site);
            else
                TownBlock(canvas, site);
            for (const Spot& s : spots)
                if (s.bx == bx && s.bz == bz) Place(canvas, site, s.kind, s.side, s.along);
        }
    CityCanvas::Made made = canvas.Finish(scene);
    auto* lights = scene.CreateGameObject("CityLights")->AddComponent<CityLights>();
    lights->Sun = scene.Find("Sun");
    lights->night = std::move(made.night);
    auto* detail = scene.CreateGameObject("CityDetail")->AddComponent<CityDetail>();
    for (const auto& [object, square] : made.details) {
        detail->cells.push_back(object);
        detail->squares.push_back(square);
    }
}

namespace {
// (The night picture is darkened as much.)
constexpr float kNightShade = 0.42f;
}  // namespace

void CityLights::Start() {
    if (NightLamps::IsNight(game::GameData::Of(engine()).GetInt(game::StoreKeys::LRealTime), clockHour()))
        ShowNight();
}

void CityLights::ShowNight() {
    if (isNight) return;
    isNight = true;
    for (engine::GameObject* object : night) {
        if (!object) continue;
        object->SetActive(true);
        if (auto* light = object->GetComponent<engine::Light>()) light->SetEnabled(true);
    }
    // Under the moon the streets, walls and the ground go dark, so that what is lit stands out.
    for (const char* root : {"CityDressing", "Roads", "Ground"}) {
        engine::GameObject* group = engine().Find(root);
        if (!group) continue;
        for (engine::MeshRenderer* mesh : group->GetComponentsInChildren<engine::MeshRenderer>(true)) {
            if (std::find(night.begin(), night.end(), mesh->gameObject()) != night.end()) continue;
            engine::Material* material = mesh->material();
            if (material->GetTexture("_MainTex") == kAtlas) {
                material->SetTexture("_MainTex", kAtlasNight);
                continue;
            }
            const engine::Color c = material->color();
            material->SetColor(engine::Color(c.r * kNightShade, c.g * kNightShade, c.b * kNightShade, c.a));
        }
    }
    for (engine::GameObject* sun : {Sun, engine().FindIncludingInactive("RealTimeSun")})
        if (auto* moon = sun ? sun->GetComponent<engine::Light>() : nullptr) {
            moon->color = engine::Color(0.55f, 0.65f, 0.95f, 1.0f);
            moon->intensity = sun == Sun ? 0.3f : 0.0f;  // one moon is enough
        }
    if (engine::Camera* camera = engine::Camera::main(engine())) {
        camera->clearFlags = engine::Camera::ClearFlags::SolidColor;
        camera->backgroundColor = engine::Color(0.03f, 0.05f, 0.11f, 1.0f);
    }
}

void CityDetail::Update() {
    // A few times a second is enough for a car's view to move a block's worth, and finding the camera
    // walks the scene.
    if (frames_++ % kFramesBetweenLooks != 0) return;
    if (const engine::Camera* camera = engine::Camera::main(engine()))
        ShowAround(camera->transform()->position());
}

void CityDetail::ShowAround(glm::vec3 at) {
    for (std::size_t i = 0; i < cells.size() && i < squares.size(); ++i) {
        const glm::vec4& q = squares[i];
        const float dx = std::max({q.x - at.x, 0.0f, at.x - q.z});
        const float dz = std::max({q.y - at.z, 0.0f, at.z - q.w});
        const bool near = dx * dx + dz * dz < drawDistance * drawDistance;
        if (cells[i] && cells[i]->activeSelf() != near) cells[i]->SetActive(near);
    }
}

}  // namespace content::city
