#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/vehicle/CarInput.h"

namespace engine {

class CarController;

/// Drives the CarController on its object through its CarInput: along a route of waypoints, or
/// after a target that may move (the police chasing the player's car), aiming where the target is
/// heading. Enable it (with the car) when the car should start driving; while enabled the car is
/// externally controlled.
class AIDriver : public Component {
    VORNIK_COMPONENT(AIDriver)
public:
    enum Mode : int { kFollowWaypoints = 0, kChaseTarget = 1 };
    int mode = kFollowWaypoints;
    /// Waypoint objects in driving order; `points` is used when there are none.
    std::vector<GameObject*> waypoints;
    std::vector<glm::vec3> points;
    int currentWaypoint = 0;
    /// Start again from the first waypoint after the last (otherwise stop there).
    bool loop = true;
    /// Distance (m) at which a waypoint counts as passed.
    float nextWaypointPassRadius = 6.0f;
    /// The object chased in kChaseTarget (a destroyed one reads as none).
    GameObject* target = nullptr;
    /// Speed limits (km/h): on the route, and while chasing.
    float maximumSpeed = 60.0f;
    float chaseSpeed = 120.0f;
    /// Stops chasing within this distance (m) of the target.
    float stopDistance = 4.0f;
    /// True once a non-looping route is done.
    bool reachedEnd = false;

    /// The point the driver heads for now (its own position when it has none).
    glm::vec3 CurrentTargetPoint() const;
    int waypointCount() const;
    void SetCurrentWaypoint(int index);

    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    static void Reflect(TypeBuilder<AIDriver>& type);

    /// This step's commands for the car (the route or chase logic, without touching the car).
    CarInput Decide(const CarController& car, float dt);

private:
    CarController* Car();
    glm::vec3 WaypointAt(int index) const;
    // Watches the target so that a destroyed one reads as gone.
    GameObject* seenTarget_ = nullptr;
    Ref<GameObject> targetRef_;
    float stuckTime_ = 0.0f;
    float reverseTime_ = 0.0f;
    glm::vec3 lastTargetPosition_{0.0f};
    bool hasLastTargetPosition_ = false;
};

}  // namespace engine
