#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"

namespace engine {

class CarController;
class TrafficSpawner;

/// Drives one traffic car along its lane (a loop of points): it steers for a point a little way
/// down the lane, keeps to `cruiseSpeed`, slows for bends, keeps a safe time gap to any car ahead
/// in its path (traffic, the player, any other car), stops at a junction's stop line on red (and on
/// amber when it can stop in time), and never drives into a junction that a crossing car holds or
/// whose far side has no room for it. A car that lies on its side or roof, that cannot move on for
/// a long time, or that stands in a junction knotted with others, asks its spawner to replace it
/// (`needsRespawn`), which happens out of the player's sight.
class TrafficDriver : public Component {
    VORNIK_COMPONENT(TrafficDriver)
public:
    std::vector<glm::vec3> lane;
    /// Index of the lane point the car drives towards.
    int nextPoint = 0;
    float cruiseSpeed = 50.0f;
    /// Seconds of gap kept to the car ahead, and the gap (m, bumper to bumper) kept at a standstill.
    float timeGap = 1.4f;
    float standstillGap = 4.0f;
    /// The spawner that owns the car (its junctions and the other cars); may be null.
    TrafficSpawner* spawner() const { return spawner_.get(); }
    void SetSpawner(TrafficSpawner* spawner) { spawner_ = Ref<TrafficSpawner>(spawner); }

    // ---- State (read-only) ----
    /// Speed (km/h) the driver aims for this step.
    float targetSpeed = 0.0f;
    /// Held at a junction's stop line (red, amber, a crossing car in it, no room beyond it).
    bool waitingAtJunction = false;
    /// Upset or stuck: the spawner replaces the car.
    bool needsRespawn = false;
    /// Seconds spent on the side or roof so far, and since the car asked to be replaced.
    float upsetTime = 0.0f;
    float respawnWait = 0.0f;

    /// Whether the car lies on its side or roof (its up axis more than 60° from vertical).
    bool IsUpset() const;

    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;
    static void Reflect(TypeBuilder<TrafficDriver>& type);

private:
    void Advance(const glm::vec3& here);
    glm::vec3 LaneHeading() const;
    glm::vec3 PointAlong(const glm::vec3& here, float metres) const;
    float BendAhead(float metres) const;
    struct Ahead {
        float gap = 1e9f;    // bumper to bumper (m)
        float speed = 0.0f;  // of that car (km/h)
    };
    /// The nearest car in the path within `range` metres (centre to centre).
    Ahead CarAhead(const CarController& car, float range) const;
    float JunctionLimit(const CarController& car);
    Ref<TrafficSpawner> spawner_;
    CarController* car_ = nullptr;
    float stuckTime_ = 0.0f;
    float knotTime_ = 0.0f;
    float steer_ = 0.0f;
    int junction_ = -1;
    // The junction whose amber (or red) this car decided to drive through, or to stop for.
    int amberGo_ = -1;
    int amberStop_ = -1;
};

}  // namespace engine
