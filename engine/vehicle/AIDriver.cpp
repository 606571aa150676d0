/*
 * Turns a goal point into pedal and steering commands for the CarController on the same object.
 * Every fixed step hands the car to Decide, which picks the current waypoint or a predicted chase
 * position and returns a CarInput that goes to SetInput. The goal's bearing in the car's local
 * space sets the steering and cuts the speed limit. Route progress, the target's last position and
 * the stuck and reverse timers carry over between calls, so Decide must run once per step with
 * that step's dt.
 */
#include "engine/vehicle/AIDriver.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/vehicle/CarController.h"

namespace engine {

CarController* AIDriver::Car() {
    return GetComponent<CarController>();
}

int AIDriver::waypointCount() const {
    return static_cast<int>(waypoints.empty() ? points.size() : waypoints.size());
}

// The index must already lie within waypointCount(); both callers clamp it first. A null entry
// gives the car's own position, so Decide sees distance zero and moves past it.
glm::vec3 AIDriver::WaypointAt(int index) const {
    if (!waypoints.empty()) {
        GameObject* w = waypoints[static_cast<size_t>(index)];
        return w ? w->transform()->position() : transform()->position();
    }
    return points[static_cast<size_t>(index)];
}

void AIDriver::SetCurrentWaypoint(int index) {
    int n = waypointCount();
    currentWaypoint = n > 0 ? std::clamp(index, 0, n - 1) : 0;
    reachedEnd = false;
}

glm::vec3 AIDriver::CurrentTargetPoint() const {
    if (mode == kChaseTarget) return target ? target->transform()->position() : transform()->position();
    int n = waypointCount();
    if (n == 0) return transform()->position();
    return WaypointAt(std::clamp(currentWaypoint, 0, n - 1));
}

void AIDriver::OnEnable() {
    if (CarController* car = Car()) {
        car->externalController = true;
        if (!car->engineRunning) car->StartEngine();
    }
}

void AIDriver::OnDisable() {
    if (CarController* car = Car()) {
        car->externalController = false;
        car->SetInput(CarInput{});
    }
}

void AIDriver::FixedUpdate() {
    CarController* car = Car();
    if (!car) return;
    // Set again every step, so a flag cleared elsewhere cannot leave the car ignoring these
    // commands.
    car->externalController = true;
    car->SetInput(Decide(*car, engine().time().fixedDeltaTime()));
}

CarInput AIDriver::Decide(const CarController& car, float dt) {
    if (target != seenTarget_) {
        seenTarget_ = target;
        targetRef_ = Ref<GameObject>(target);
    }
    // The reference tests false once the object is destroyed. Both pointers are cleared before
    // anything below can dereference the target.
    if (target && !targetRef_) target = seenTarget_ = nullptr;
    const Transform* t = transform();
    glm::vec3 here = t->position();
    CarInput in;

    int n = waypointCount();
    if (mode == kFollowWaypoints && n > 0) {
        currentWaypoint = std::clamp(currentWaypoint, 0, n - 1);
        glm::vec3 d = WaypointAt(currentWaypoint) - here;
        d.y = 0.0f;
        if (glm::length(d) < nextWaypointPassRadius) {
            if (currentWaypoint + 1 < n)
                ++currentWaypoint;
            else if (loop)
                currentWaypoint = 0;
            else
                reachedEnd = true;
        }
    }
    bool hasGoal = mode == kChaseTarget ? target != nullptr : (n > 0 && !reachedEnd);
    if (!hasGoal) {
        // Brakes to a crawl, then holds with the hand brake, because CarController uses the brake
        // pedal as throttle in reverse.
        in.brakeInput = car.speed > 1.0f ? 1.0f : 0.0f;
        in.handbrakeInput = car.speed < 1.0f ? 1.0f : 0.0f;
        return in;
    }
    glm::vec3 goal = CurrentTargetPoint();
    float limit = mode == kChaseTarget ? chaseSpeed : maximumSpeed;
    if (mode == kChaseTarget) {
        // Aim where a moving target will be by the time the car gets there (within two seconds).
        glm::vec3 targetPosition = goal;
        if (hasLastTargetPosition_ && dt > 0.0f) {
            glm::vec3 velocity = (targetPosition - lastTargetPosition_) / dt;
            velocity.y = 0.0f;
            // A jump (a reset, a teleport) is no speed.
            if (glm::length(velocity) > 70.0f) velocity = glm::vec3(0.0f);
            // The 5 m/s floor avoids dividing by zero at rest. At 72 km/h (20 m/s) and 30 m away,
            // eta is 1.5 s, so a target doing 10 m/s is led by 15 m.
            float eta = std::min(glm::length(targetPosition - here) / std::max(car.speed / 3.6f, 5.0f), 2.0f);
            goal += velocity * eta;
        }
        lastTargetPosition_ = targetPosition;
        hasLastTargetPosition_ = true;
    } else {
        // Forgotten on a route, so a later chase does not derive a velocity from an old position.
        hasLastTargetPosition_ = false;
    }
    glm::vec3 local = t->InverseTransformPoint(goal);
    // Measured to the target itself, not the led goal, so stopDistance means the real gap.
    glm::vec3 toTarget = t->InverseTransformPoint(CurrentTargetPoint());
    float distance = std::sqrt(toTarget.x * toTarget.x + toTarget.z * toTarget.z);
    // Local +X is the car's left: steering right is positive.
    float angle = std::atan2(-local.x, local.z) * 180.0f / 3.14159265f;
    float steer = std::clamp(angle / std::max(car.steerAngle, 1.0f), -1.0f, 1.0f);
    // A bearing of 45 degrees turns a limit of 60 into 37.5; 90 or more leaves 15.
    limit *= 1.0f - 0.75f * std::min(std::abs(angle) / 90.0f, 1.0f);  // slow down for sharp turns
    if (mode == kChaseTarget && distance < stopDistance) limit = 0.0f;

    // Stuck against something: back off for a moment.
    if (reverseTime_ > 0.0f) {
        reverseTime_ -= dt;
        in.brakeInput = 1.0f;
        in.steerInput = -steer;
        return in;
    }
    stuckTime_ = car.speed < 2.0f && limit > 5.0f ? stuckTime_ + dt : 0.0f;
    // After 2.5 s of wanting to move but staying below 2 km/h, the next 1.5 s reverse with
    // mirrored steering.
    if (stuckTime_ > 2.5f) {
        stuckTime_ = 0.0f;
        reverseTime_ = 1.5f;
    }
    float gap = limit - car.speed;
    in.steerInput = steer;
    // A gap of 4 km/h gives 0.4 gas, and a gap of 1 the minimum 0.2. Up to 5 km/h over the limit
    // the car coasts.
    in.gasInput = gap > 0.0f ? std::clamp(gap / 10.0f, 0.2f, 1.0f) : 0.0f;
    in.brakeInput = gap < -5.0f ? std::clamp(-gap / 20.0f, 0.0f, 1.0f) : 0.0f;
    in.handbrakeInput = limit == 0.0f && car.speed < 1.0f ? 1.0f : 0.0f;
    if (car.direction == -1 && in.gasInput > 0.0f) in.brakeInput = 0.0f;
    return in;
}

void AIDriver::Reflect(TypeBuilder<AIDriver>& t) {
    using A = AIDriver;
    t.Field("mode", &A::mode).Field("waypoints", &A::waypoints).Field("currentWaypoint", &A::currentWaypoint);
    t.Field("loop", &A::loop).Field("nextWaypointPassRadius", &A::nextWaypointPassRadius);
    t.Field("target", &A::target).Field("maximumSpeed", &A::maximumSpeed).Field("chaseSpeed", &A::chaseSpeed);
    t.Field("stopDistance", &A::stopDistance).Field("reachedEnd", &A::reachedEnd);
    t.Op("SetCurrentWaypoint", &A::SetCurrentWaypoint);
}

}  // namespace engine
