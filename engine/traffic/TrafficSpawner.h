#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/reflect/Reflect.h"

namespace engine {

class CarController;
class TrafficDriver;
class TrafficLights;
enum class TrafficSignal;

/// Keeps `numberOfCars` traffic cars (tagged "TrafficCar") driving the lanes around the player's car:
/// cars farther than `maximumSpawnDistance` are removed and new ones appear on a lane point between
/// `minimumSpawnDistance` and `maximumSpawnDistance`, out of the main camera's sight where possible.
/// Disabling the spawner removes its cars. A lane is an object whose children are its points in
/// driving order (or a list of points in `lanePoints`); the cars are CarController templates, driven
/// by a TrafficDriver the spawner adds, with a low centre of mass, stiff anti-roll bars and springs
/// for their weight so that they neither tip nor slew when they brake. Where lanes of different directions
/// cross there is a junction: cars along one direction may be in it together, a crossing car waits. A car
/// that is upset or stuck is replaced once the camera does not see it.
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
    /// The traffic lights of the junctions (each stands at its junction's centre); a junction
    /// without lights is shared by the cars of one direction at a time.
    std::vector<TrafficLights*> trafficLights;
    /// Centre of the traffic (null: the active player vehicle).
    GameObject* target = nullptr;
    float trafficSpeed = 50.0f;
    /// Seconds between two checks.
    float checkInterval = 0.5f;
    /// Spawned cars keep this far (m) from each other and from the player.
    float spacing = 12.0f;
    /// Metres round a junction's centre that a car in it holds.
    float junctionRadius = 12.0f;
    /// Centre of mass height (m above the car's origin) given to the traffic cars, at most, and the
    /// anti-roll stiffness of their front and rear axles, at least.
    float centreOfMassHeight = 0.25f;
    float antiRoll = 20000.0f;
    /// Metres the traffic cars' springs give under the car's weight, at most (stiffer springs are
    /// fitted to a car whose own would sag more).
    float suspensionSag = 0.05f;

    /// Crashes between two of the traffic cars since the start (touching at more than 1.5 m/s, once
    /// per pair within 5 s), and cars replaced for being upset
    /// or stuck.
    int carCollisions = 0;
    int respawnedCars = 0;

    /// The live traffic cars.
    std::vector<GameObject*> cars() const;
    /// Removes every traffic car now (they come back at the next check while enabled).
    void DespawnAll();
    /// Runs a check at once.
    void Refresh();
    /// What every spawned car gets: the centre of mass, anti-roll bars and springs above.
    void FitForTraffic(GameObject& car) const;

    /// Every car near the traffic (traffic, the player, other computer cars), as of the last check.
    const std::vector<Ref<CarController>>& NearbyCars() const { return nearby_; }
    /// The junctions found where lanes cross (centres).
    std::vector<glm::vec3> Junctions() const;
    /// The nearest junction ahead of `position` along `heading` within `maxDistance` (its index, and
    /// its distance in `distance`), or -1.
    int JunctionAhead(const glm::vec3& position, const glm::vec3& heading, float maxDistance,
                      float& distance) const;
    bool IsInsideJunction(int junction, const glm::vec3& position) const;
    /// What a car heading `heading` sees at the junction's lights (green where there are none).
    TrafficSignal SignalAt(int junction, const glm::vec3& heading) const;
    /// The junction's lights, or null.
    TrafficLights* LightsAt(int junction) const;
    /// The junction whose area holds `position`, or -1.
    int JunctionAt(const glm::vec3& position) const;
    /// Asks to drive into a junction heading `heading`: granted when nobody holds it or only cars
    /// along the same line do (and no crossing car has waited long); refused cars are remembered as
    /// waiting. The driver holds it until LeaveJunction.
    bool RequestJunction(int junction, const TrafficDriver* driver, const glm::vec3& heading);
    void LeaveJunction(int junction, const TrafficDriver* driver);
    /// Two of the traffic cars touched: a crash, unless they touched within the last seconds.
    void CountCrash(const TrafficDriver* a, const TrafficDriver* b);

    void OnDisable() override;
    void Update() override;
    static void Reflect(TypeBuilder<TrafficSpawner>& type);

private:
    struct Junction {
        glm::vec3 centre{0.0f};
        // Drivers by Ref: a car destroyed without leaving frees its place.
        std::vector<std::pair<Ref<const TrafficDriver>, glm::vec3>> holders;
        std::vector<std::pair<Ref<const TrafficDriver>, float>> waiting;  // since (game time)
        Ref<TrafficLights> lights;
    };
    void LinkLights();
    size_t linkedLights_ = 0;
    std::vector<std::vector<glm::vec3>> Lanes() const;
    void FindJunctions(const std::vector<std::vector<glm::vec3>>& lanes);
    bool InSight(const glm::vec3& point) const;
    struct Crash {
        const TrafficDriver* a;
        const TrafficDriver* b;
        float time;
    };
    std::vector<Crash> crashes_;
    std::vector<Junction> junctions_;
    size_t junctionLanes_ = 0;
    std::vector<Ref<CarController>> nearby_;
    const Template* TemplateAt(size_t index) const;
    bool SpawnOne(const glm::vec3& centre, const std::vector<std::vector<glm::vec3>>& lanes);
    std::vector<Ref<GameObject>> cars_;
    float timer_ = 0.0f;
    size_t nextTemplate_ = 0;
    bool warned_ = false;
};

}  // namespace engine
