#include "engine/traffic/TrafficSpawner.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/vehicle/AIDriver.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/PlayerVehicleManager.h"

namespace engine {

namespace {
float FlatDistance(const glm::vec3& a, const glm::vec3& b) {
    glm::vec3 d = a - b;
    return std::sqrt(d.x * d.x + d.z * d.z);
}
}  // namespace

std::vector<GameObject*> TrafficSpawner::cars() const {
    std::vector<GameObject*> live;
    for (const auto& ref : cars_)
        if (GameObject* o = ref.get(); o && !o->destroyScheduled()) live.push_back(o);
    return live;
}

std::vector<std::vector<glm::vec3>> TrafficSpawner::Lanes() const {
    std::vector<std::vector<glm::vec3>> all = lanePoints;
    for (GameObject* lane : lanes) {
        if (!lane) continue;
        std::vector<glm::vec3> points;
        for (size_t i = 0; i < lane->childCount(); ++i)
            points.push_back(lane->GetChild(i)->transform()->position());
        if (points.size() >= 2) all.push_back(std::move(points));
    }
    std::erase_if(all, [](const auto& lane) { return lane.size() < 2; });
    return all;
}

const Template* TrafficSpawner::TemplateAt(size_t index) const {
    if (!trafficCarTemplates.empty())
        return engine().FindTemplate(trafficCarTemplates[index % trafficCarTemplates.size()]);
    if (!templates.empty()) return &templates[index % templates.size()];
    return nullptr;
}

void TrafficSpawner::DespawnAll() {
    for (auto& ref : cars_)
        if (GameObject* o = ref.get()) engine().Destroy(o);
    cars_.clear();
}

void TrafficSpawner::OnDisable() {
    DespawnAll();
}

void TrafficSpawner::Update() {
    timer_ -= engine().time().deltaTime();
    if (timer_ > 0.0f) return;
    timer_ = std::max(checkInterval, 0.05f);
    Refresh();
}

void TrafficSpawner::Refresh() {
    GameObject* centreObject = target;
    if (!centreObject)
        if (CarController* player = PlayerVehicleManager::Of(engine()).activePlayerVehicle())
            centreObject = player->gameObject();
    if (!centreObject) return;
    glm::vec3 centre = centreObject->transform()->position();
    // Cars that left the area, were switched off (a crash) or destroyed go; the rest stay.
    std::vector<Ref<GameObject>> kept;
    for (auto& ref : cars_) {
        GameObject* o = ref.get();
        if (!o || o->destroyScheduled()) continue;
        if (!o->activeSelf() || FlatDistance(o->transform()->position(), centre) > maximumSpawnDistance) {
            engine().Destroy(o);
            continue;
        }
        kept.push_back(ref);
    }
    cars_ = std::move(kept);
    int wanted = std::max(numberOfCars, 0);
    while (static_cast<int>(cars_.size()) > wanted) {
        if (GameObject* o = cars_.back().get()) engine().Destroy(o);
        cars_.pop_back();
    }
    auto lanes = Lanes();
    if (lanes.empty()) return;
    // A few spawns per check keep the frame short.
    for (int tries = 0; static_cast<int>(cars_.size()) < wanted && tries < 8; ++tries)
        if (!SpawnOne(centre, lanes)) break;
}

bool TrafficSpawner::SpawnOne(const glm::vec3& centre, const std::vector<std::vector<glm::vec3>>& lanes) {
    const Template* templ = TemplateAt(nextTemplate_);
    if (!templ) {
        if (!warned_) engine().log().Write("Traffic: no traffic car template to spawn");
        warned_ = true;
        return false;
    }
    // Candidate points in range, picked at random, away from the player and other cars.
    struct Candidate {
        size_t lane, point;
    };
    std::vector<Candidate> candidates;
    // A short maximum distance also shortens the minimum, so that some traffic still appears.
    float nearest = std::min(minimumSpawnDistance, maximumSpawnDistance * 0.5f);
    for (size_t l = 0; l < lanes.size(); ++l)
        for (size_t p = 0; p < lanes[l].size(); ++p) {
            float d = FlatDistance(lanes[l][p], centre);
            if (d >= nearest && d <= maximumSpawnDistance) candidates.push_back({l, p});
        }
    auto others = cars();
    while (!candidates.empty()) {
        size_t pick = static_cast<size_t>(engine().random().Range(0, static_cast<int>(candidates.size())));
        Candidate c = candidates[pick];
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
        const auto& lane = lanes[c.lane];
        glm::vec3 at = lane[c.point];
        bool free = std::none_of(others.begin(), others.end(), [&](GameObject* o) {
            return FlatDistance(o->transform()->position(), at) < spacing;
        });
        if (!free) continue;
        size_t next = (c.point + 1) % lane.size();
        glm::vec3 ahead = lane[next] - at;
        float yaw = std::atan2(ahead.x, ahead.z);
        GameObject* car = engine().Instantiate(*templ, at + glm::vec3(0.0f, 0.3f, 0.0f),
                                               glm::angleAxis(yaw, glm::vec3(0.0f, 1.0f, 0.0f)));
        if (!car) return false;
        ++nextTemplate_;
        // The car and its untagged colliders carry the tag that the game's collision rules look for.
        car->SetTag("TrafficCar");
        for (Collider* collider : car->GetComponentsInChildren<Collider>(true))
            if (collider->gameObject()->CompareTag("Untagged")) collider->gameObject()->SetTag("TrafficCar");
        auto* controller = car->GetComponent<CarController>();
        if (!controller) {
            engine().log().Write("Traffic: template " + templ->name + " has no CarController");
            engine().Destroy(car);
            return false;
        }
        auto* driver = car->GetComponent<AIDriver>();
        if (!driver) driver = car->AddComponent<AIDriver>();
        driver->points = lane;
        driver->waypoints.clear();
        driver->loop = true;
        driver->maximumSpeed = trafficSpeed;
        driver->SetCurrentWaypoint(static_cast<int>(next));
        driver->SetEnabled(true);
        controller->StartEngine();
        cars_.emplace_back(car);
        others.push_back(car);
        return true;
    }
    return false;
}

void TrafficSpawner::Reflect(TypeBuilder<TrafficSpawner>& t) {
    using T = TrafficSpawner;
    t.Field("numberOfCars", &T::numberOfCars).Field("maximumSpawnDistance", &T::maximumSpawnDistance);
    t.Field("minimumSpawnDistance", &T::minimumSpawnDistance)
        .Field("trafficCarTemplates", &T::trafficCarTemplates);
    t.Field("lanes", &T::lanes).Field("target", &T::target).Field("trafficSpeed", &T::trafficSpeed);
    t.Field("checkInterval", &T::checkInterval).Field("spacing", &T::spacing);
    t.Op("DespawnAll", &T::DespawnAll).Op("Refresh", &T::Refresh);
}

}  // namespace engine
