#include "engine/traffic/TrafficDriver.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/physics/Collision.h"
#include "engine/traffic/TrafficLights.h"
#include "engine/traffic/TrafficSpawner.h"
#include "engine/vehicle/CarController.h"

namespace engine {
namespace {

constexpr float kRadToDeg = 180.0f / 3.14159265f;
// Half the width of the path a car sweeps, and a car's length from its centre to a bumper.
constexpr float kPathHalfWidth = 2.8f;
constexpr float kHalfLength = 2.4f;
// How far ahead the driver looks for cars, at least, and for bends.
constexpr float kMinLookAhead = 25.0f;
constexpr float kBendLookAhead = 30.0f;
// Seconds without moving, wanting to, before the car is given up.
constexpr float kStuckSeconds = 12.0f;
constexpr float kUpsetSeconds = 1.5f;
// Relative speed (m/s) from which two cars touching is a crash.
constexpr float kCrashSpeed = 1.5f;
// How far ahead (m, to its centre) a junction is seen, a driver's reaction (s) and the braking
// (m/s²) that amber may ask for.
constexpr float kJunctionLookAhead = 60.0f;
constexpr float kReaction = 0.4f;
constexpr float kAmberBraking = 4.0f;
constexpr float kHardBraking = 6.0f;
// Seconds held inside a junction (a knot of cars that cannot clear) before the car is given up.
constexpr float kKnotSeconds = 25.0f;

glm::vec3 Flat(glm::vec3 v) {
    v.y = 0.0f;
    return v;
}

}  // namespace

bool TrafficDriver::IsUpset() const {
    return transform()->up().y < 0.5f;
}

void TrafficDriver::OnEnable() {
    car_ = GetComponent<CarController>();
    if (car_) {
        car_->externalController = true;
        if (!car_->engineRunning) car_->StartEngine();
    }
}

void TrafficDriver::OnDisable() {
    if (TrafficSpawner* spawner = spawner_.get(); spawner && junction_ >= 0)
        spawner->LeaveJunction(junction_, this);
    junction_ = -1;
    if (car_) {
        car_->externalController = false;
        car_->gasInput = car_->brakeInput = car_->steerInput = 0.0f;
    }
}

void TrafficDriver::Advance(const glm::vec3& here) {
    const int n = static_cast<int>(lane.size());
    // Past a point once the car is beyond the line through it across the lane, or close to it.
    for (int guard = 0; guard < n; ++guard) {
        const int prev = (nextPoint - 1 + n) % n;
        const glm::vec3 a = lane[static_cast<size_t>(prev)], b = lane[static_cast<size_t>(nextPoint)];
        const glm::vec3 ab = Flat(b - a);
        const float len2 = glm::dot(ab, ab);
        const bool past = len2 > 1e-4f && glm::dot(Flat(here - a), ab) / len2 >= 1.0f;
        if (!past && glm::length(Flat(b - here)) > 3.0f) break;
        nextPoint = (nextPoint + 1) % n;
    }
}

glm::vec3 TrafficDriver::LaneHeading() const {
    // The lane's own direction where the car is: a car knocked askew still means to go this way,
    // and sees the lane ahead of it, not the pavement its bonnet points at.
    const int n = static_cast<int>(lane.size());
    const glm::vec3 d =
        Flat(lane[static_cast<size_t>(nextPoint)] - lane[static_cast<size_t>((nextPoint - 1 + n) % n)]);
    const float l = glm::length(d);
    if (l > 1e-3f) return d / l;
    const glm::vec3 f = Flat(transform()->forward());
    const float lf = glm::length(f);
    return lf > 1e-3f ? f / lf : glm::vec3(0.0f, 0.0f, 1.0f);
}

glm::vec3 TrafficDriver::PointAlong(const glm::vec3& here, float metres) const {
    const int n = static_cast<int>(lane.size());
    glm::vec3 from = here;
    int i = nextPoint;
    for (int guard = 0; guard < n; ++guard) {
        const glm::vec3 to = lane[static_cast<size_t>(i)];
        const float d = glm::length(Flat(to - from));
        if (d >= metres) return from + (to - from) * (metres / std::max(d, 1e-3f));
        metres -= d;
        from = to;
        i = (i + 1) % n;
    }
    return from;
}

float TrafficDriver::BendAhead(float metres) const {
    // The largest change of heading over the next stretch of lane, in degrees.
    const int n = static_cast<int>(lane.size());
    const glm::vec3 heading = Flat(transform()->forward());
    float worst = 0.0f, travelled = 0.0f;
    for (int k = 0, i = nextPoint; k < n && travelled < metres; ++k, i = (i + 1) % n) {
        const glm::vec3 a = lane[static_cast<size_t>(i)], b = lane[static_cast<size_t>((i + 1) % n)];
        const glm::vec3 seg = Flat(b - a);
        const float len = glm::length(seg);
        if (len < 1e-3f) continue;
        const float c =
            std::clamp(glm::dot(seg / len, glm::normalize(heading + glm::vec3(0, 0, 1e-6f))), -1.0f, 1.0f);
        worst = std::max(worst, std::acos(c) * kRadToDeg);
        travelled += len;
    }
    return worst;
}

TrafficDriver::Ahead TrafficDriver::CarAhead(const CarController& car, float range) const {
    Ahead nearest;
    TrafficSpawner* spawner = spawner_.get();
    if (!spawner || lane.size() < 2) return nearest;
    // The car's own flat axes, once: every other car is measured along them.
    const glm::vec3 here = transform()->position();
    glm::vec3 f = Flat(transform()->forward());
    const float lf = std::sqrt(f.x * f.x + f.z * f.z);
    if (lf < 1e-3f) return nearest;
    f /= lf;
    // And along the lane: a car standing in the lane ahead is in the way even when this one points
    // a little aside (the nose swung by a bump), which its own axes would miss.
    const glm::vec3 g = LaneHeading();
    const int n = static_cast<int>(lane.size());
    const glm::vec3 laneFrom = lane[static_cast<size_t>((nextPoint - 1 + n) % n)];
    for (const Ref<CarController>& ref : spawner->NearbyCars()) {
        const CarController* other = ref.get();
        if (!other || other == &car) continue;
        const glm::vec3 at = other->transform()->position();
        const glm::vec3 d = at - here;
        float along = d.x * f.x + d.z * f.z;
        // In the path, or close across it (a car crossing in front).
        const float across = std::abs(d.x * f.z - d.z * f.x);
        const bool inPath = along > 0.0f && along <= range &&
                            (across <= kPathHalfWidth || (along <= 8.0f && across <= kPathHalfWidth + 0.8f));
        if (!inPath) {
            const glm::vec3 e = at - laneFrom;
            along = d.x * g.x + d.z * g.z;
            if (along <= 0.0f || along > range || std::abs(e.x * g.z - e.z * g.x) > kPathHalfWidth) continue;
        }
        const float gap = along - 2.0f * kHalfLength;
        if (gap < nearest.gap) nearest = Ahead{gap, other->speed};
    }
    return nearest;
}

float TrafficDriver::JunctionLimit(const CarController& car) {
    waitingAtJunction = false;
    TrafficSpawner* spawner = spawner_.get();
    if (!spawner) return 1e9f;
    const glm::vec3 here = transform()->position();
    const glm::vec3 heading = LaneHeading();
    float distance = 0.0f;
    const int ahead = spawner->JunctionAhead(here, heading, kJunctionLookAhead, distance);
    if (junction_ >= 0 && junction_ != ahead && !spawner->IsInsideJunction(junction_, here)) {
        spawner->LeaveJunction(junction_, this);
        junction_ = -1;
    }
    if (amberGo_ != ahead) amberGo_ = -1;
    if (amberStop_ != ahead) amberStop_ = -1;
    if (ahead < 0) return 1e9f;
    const float stopLine = distance - spawner->junctionRadius;
    const float v = car.speed / 3.6f;
    const TrafficSignal signal = spawner->SignalAt(ahead, heading);
    if (ahead == junction_) {
        // Let in on green but held up before the line (a slow queue, a bump) until the red: it
        // gives its place back and stops, unless it is too close to stop.
        if (signal != TrafficSignal::Red || stopLine < 0.5f + v * v / (2.0f * kHardBraking)) return 1e9f;
        spawner->LeaveJunction(ahead, this);
        junction_ = -1;
    }
    const float stopHere = std::max(stopLine - 1.0f, 0.0f);
    auto wait = [&] {
        waitingAtJunction = true;
        return stopHere;
    };
    // The lights first: red stops; amber stops a car that can still stop at the line.
    switch (signal) {
        case TrafficSignal::Red:
            // (Not waiting for the junction meanwhile: the lights keep the order.)
            spawner->LeaveJunction(ahead, this);
            amberGo_ = -1;
            amberStop_ = ahead;
            return wait();
        case TrafficSignal::Amber:
            // Decided once, when the amber is first seen: stopping it keeps stopping.
            if (amberStop_ == ahead ||
                (amberGo_ != ahead && stopLine > v * kReaction + v * v / (2.0f * kAmberBraking))) {
                amberStop_ = ahead;
                spawner->LeaveJunction(ahead, this);
                return wait();
            }
            amberGo_ = ahead;
            break;
        case TrafficSignal::Green:
            amberStop_ = -1;
            break;
    }
    // Asked for while there is still room to stop before it (braking at 2.5 m/s², half a second late).
    if (stopLine > 6.0f + v * 0.5f + v * v / (2.0f * 2.5f)) return 1e9f;
    // No room beyond the junction for the whole car behind a slow car: it waits here, out of the way
    // of the crossing traffic.
    const Ahead beyond =
        CarAhead(car, distance + spawner->junctionRadius + 2.0f * kHalfLength + standstillGap);
    if (beyond.speed < 10.0f && beyond.gap < distance + spawner->junctionRadius) return wait();
    if (spawner->RequestJunction(ahead, this, heading)) {
        if (junction_ >= 0 && junction_ != ahead) spawner->LeaveJunction(junction_, this);
        junction_ = ahead;
        return 1e9f;
    }
    return wait();
}

void TrafficDriver::FixedUpdate() {
    if (!car_) car_ = GetComponent<CarController>();
    CarController* car = car_;
    if (!car || lane.size() < 2) return;
    car->externalController = true;
    const float dt = engine().time().fixedDeltaTime();
    const glm::vec3 here = transform()->position();
    nextPoint = std::clamp(nextPoint, 0, static_cast<int>(lane.size()) - 1);
    Advance(here);

    if (needsRespawn) respawnWait += dt;
    if (IsUpset()) {
        upsetTime += dt;
        if (upsetTime > kUpsetSeconds) needsRespawn = true;
    } else {
        upsetTime = 0.0f;
    }

    // Steering: for a point down the lane, further at speed; gentle at speed so that it never rolls.
    const float speedMs = car->speed / 3.6f;
    const glm::vec3 aim = PointAlong(here, 6.0f + speedMs * 0.6f);
    const glm::vec3 local = transform()->InverseTransformPoint(aim);
    const float angle = std::atan2(-local.x, std::max(local.z, 0.1f)) * kRadToDeg;
    const float lock = std::max(car->steerAngle, 1.0f) * (speedMs > 12.0f ? 0.6f : 1.0f);
    const float wanted = std::clamp(angle / lock, -1.0f, 1.0f);
    const float rate = 3.0f * dt;
    steer_ += std::clamp(wanted - steer_, -rate, rate);

    // Speed: cruise, slower for bends, a safe gap to the car ahead, a stop before a held junction.
    float limit = cruiseSpeed * (1.0f - 0.7f * std::min(BendAhead(kBendLookAhead) / 90.0f, 1.0f));
    const float range = kMinLookAhead + speedMs * timeGap * 2.0f;
    const float gap = CarAhead(*car, range).gap;
    const float gapSpeed = std::max(gap - standstillGap, 0.0f) / std::max(timeGap, 0.1f) * 3.6f;
    limit = std::min(limit, gapSpeed);
    const float junction = JunctionLimit(*car);
    if (junction < 1e8f) limit = std::min(limit, std::sqrt(2.0f * 3.0f * junction) * 3.6f);
    targetSpeed = limit;

    const float error = limit - car->speed;
    car->steerInput = steer_;
    car->boostInput = 0.0f;
    if (limit < 1.0f && car->speed < 2.0f) {
        // Held: the hand brake keeps it still (the brake pedal would back it up).
        car->gasInput = 0.0f;
        car->brakeInput = 0.0f;
        car->handbrakeInput = 1.0f;
    } else {
        car->handbrakeInput = 0.0f;
        car->gasInput = error > 0.0f ? std::clamp(error / 12.0f, 0.15f, 1.0f) : 0.0f;
        car->brakeInput =
            error < -2.0f && car->forwardSpeed > 1.0f ? std::clamp(-error / 12.0f, 0.1f, 1.0f) : 0.0f;
        if (gap < standstillGap * 0.5f && car->forwardSpeed > 1.0f) car->brakeInput = 1.0f;
    }

    // Wanting to move and not moving (a wall, a pile-up): given up after a while.
    const bool held = limit < 3.0f;
    stuckTime_ = !held && car->speed < 1.0f ? stuckTime_ + dt : 0.0f;
    if (stuckTime_ > kStuckSeconds) needsRespawn = true;
    TrafficSpawner* owner = spawner_.get();
    const bool inKnot = held && car->speed < 1.0f && owner && owner->JunctionAt(here) >= 0;
    knotTime_ = inKnot ? knotTime_ + dt : 0.0f;
    if (knotTime_ > kKnotSeconds) needsRespawn = true;
}

void TrafficDriver::OnCollisionEnter(const Collision& collision) {
    TrafficSpawner* spawner = spawner_.get();
    if (!spawner || !collision.gameObject) return;
    GameObject* other = collision.gameObject;
    while (other && !other->GetComponent<TrafficDriver>() && other->transform()->parent())
        other = other->transform()->parent()->gameObject();
    const TrafficDriver* driver = other ? other->GetComponent<TrafficDriver>() : nullptr;
    // A crash is a hit (above walking pace), not the nudges of cars standing in a queue.
    const bool hit = glm::length(collision.relativeVelocity) > kCrashSpeed;
    if (driver && driver != this && driver->spawner() == spawner && hit) {
        spawner->CountCrash(this, driver);
    }
}

void TrafficDriver::Reflect(TypeBuilder<TrafficDriver>& t) {
    using D = TrafficDriver;
    t.Field("nextPoint", &D::nextPoint).Field("cruiseSpeed", &D::cruiseSpeed).Field("timeGap", &D::timeGap);
    t.Field("standstillGap", &D::standstillGap).Field("targetSpeed", &D::targetSpeed);
    t.Field("waitingAtJunction", &D::waitingAtJunction).Field("needsRespawn", &D::needsRespawn);
}

}  // namespace engine
