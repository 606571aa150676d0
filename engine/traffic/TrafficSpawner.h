#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/reflect/Reflect.h"

namespace engine {

/// Keeps `numberOfCars` traffic cars (tagged "TrafficCar") driving the lanes around the player's car:
/// cars farther than `maximumSpawnDistance` are removed and new ones appear on a lane point between
/// `minimumSpawnDistance` and `maximumSpawnDistance`. Disabling the spawner removes its cars. A lane is
/// an object whose children are its points in driving order (or a list of points in `lanePoints`);
/// the cars are CarController templates, driven by an AIDriver the spawner adds.
class TrafficSpawner : public Component {
    VORNIK_COMPONENT(TrafficSpawner)
public:
    int numberOfCars = 5;
    float maximumSpawnDistance = 100.0f;
    float minimumSpawnDistance = 30.0f;
    /// Registered template names of the traffic cars (Engine::RegisterTemplate), used in turn.
    std::vector<std::string> trafficCarTemplates;
    /// Templates given directly (used when trafficCarTemplates is empty).
    std::vector<Template> templates;
    std::vector<GameObject*> lanes;
    std::vector<std::vector<glm::vec3>> lanePoints;
    /// Centre of the traffic (null: the active player vehicle).
    GameObject* target = nullptr;
    float trafficSpeed = 50.0f;
    /// Seconds between two checks.
    float checkInterval = 0.5f;
    /// Spawned cars keep this far (m) from each other and from the player.
    float spacing = 12.0f;

    /// The live traffic cars.
    std::vector<GameObject*> cars() const;
    /// Removes every traffic car now (they come back at the next check while enabled).
    void DespawnAll();
    /// Runs a check at once.
    void Refresh();

    void OnDisable() override;
    void Update() override;
    static void Reflect(TypeBuilder<TrafficSpawner>& type);

private:
    std::vector<std::vector<glm::vec3>> Lanes() const;
    const Template* TemplateAt(size_t index) const;
    bool SpawnOne(const glm::vec3& centre, const std::vector<std::vector<glm::vec3>>& lanes);
    std::vector<Ref<GameObject>> cars_;
    float timer_ = 0.0f;
    size_t nextTemplate_ = 0;
    bool warned_ = false;
};

}  // namespace engine
