#include "engine/traffic/TrafficSpawner.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/traffic/TrafficDriver.h"
#include "engine/traffic/TrafficLights.h"
#include "engine/vehicle/AIDriver.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/PlayerVehicleManager.h"
#include "engine/vehicle/WheelCollider.h"

namespace engine {

namespace {
float FlatDistance(const glm::vec3& a, const glm::vec3& b) {
    glm::vec3 d = a - b;
    return std::sqrt(d.x * d.x + d.z * d.z);
}

// Where two lane segments cross (flat), if they do.
bool Crossing(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3& at) {
    const glm::vec2 p{a.x, a.z}, r{b.x - a.x, b.z - a.z}, q{c.x, c.z}, s{d.x - c.x, d.z - c.z};
    const float denom = r.x * s.y - r.y * s.x;
    const float lr = std::sqrt(r.x * r.x + r.y * r.y), ls = std::sqrt(s.x * s.x + s.y * s.y);
    // Lanes that run alongside each other do not make a junction.
    if (lr < 1e-3f || ls < 1e-3f || std::abs(denom) < 0.5f * lr * ls) return false;
    const glm::vec2 qp = q - p;
    const float t = (qp.x * s.y - qp.y * s.x) / denom, u = (qp.x * r.y - qp.y * r.x) / denom;
    if (t < 0.0f || t > 1.0f || u < 0.0f || u > 1.0f) return false;
    at = {p.x + r.x * t, (a.y + c.y) * 0.5f, p.y + r.y * t};
    return true;
}

bool Parallel(const glm::vec3& a, const glm::vec3& b) {
    const float la = std::sqrt(a.x * a.x + a.z * a.z), lb = std::sqrt(b.x * b.x + b.z * b.z);
    if (la < 1e-3f || lb < 1e-3f) return true;
    return std::abs((a.x * b.x + a.z * b.z) / (la * lb)) > 0.7f;
}

// A crossing car that has waited this long (s) keeps others from entering the junction.
constexpr float kLongWait = 4.0f;
// Metres behind a new car that no car in its lane may be.
constexpr float kClearAtSpawn = 35.0f;
// Seconds an upset car waits to go out of sight before it goes anyway.
constexpr float kGiveUpInSight = 6.0f;
// Seconds within which two traffic cars touching again is the same crash.
constexpr float kSameCrash = 5.0f;
}  // namespace

std::vector<glm::vec3> TrafficSpawner::Junctions() const {
    std::vector<glm::vec3> centres;
    for (const Junction& j : junctions_) centres.push_back(j.centre);
    return centres;
}

void TrafficSpawner::FindJunctions(const std::vector<std::vector<glm::vec3>>& lanes) {
    junctions_.clear();
    junctionLanes_ = lanes.size();
    struct Segment {
        size_t lane;
        glm::vec3 a, b;
    };
    std::vector<Segment> segments;
    std::vector<size_t> counts;
    for (size_t l = 0; l < lanes.size(); ++l)
        for (size_t i = 0; i + 1 < lanes[l].size(); ++i)
            segments.push_back({l, lanes[l][i], lanes[l][i + 1]});
    for (size_t i = 0; i < segments.size(); ++i)
        for (size_t k = i + 1; k < segments.size(); ++k) {
            if (segments[i].lane == segments[k].lane) continue;
            glm::vec3 at;
            if (!Crossing(segments[i].a, segments[i].b, segments[k].a, segments[k].b, at)) continue;
            // Crossings of the lanes of two roads are one junction, centred among them.
            auto same = std::find_if(junctions_.begin(), junctions_.end(), [&](const Junction& j) {
                return FlatDistance(j.centre, at) < junctionRadius * 1.5f;
            });
            if (same == junctions_.end()) {
                junctions_.push_back(Junction{at, {}, {}, {}});
                counts.push_back(1);
            } else {
                const size_t n = ++counts[static_cast<size_t>(same - junctions_.begin())];
                same->centre += (at - same->centre) / static_cast<float>(n);
            }
        }
}

void TrafficSpawner::LinkLights() {
    linkedLights_ = trafficLights.size();
    for (Junction& j : junctions_) j.lights = {};
    for (TrafficLights* lights : trafficLights) {
        if (!lights) continue;
        const glm::vec3 at = lights->transform()->position();
        Junction* nearest = nullptr;
        for (Junction& j : junctions_)
            if (FlatDistance(j.centre, at) < junctionRadius &&
                (!nearest || FlatDistance(j.centre, at) < FlatDistance(nearest->centre, at)))
                nearest = &j;
        if (nearest) nearest->lights = Ref<TrafficLights>(lights);
    }
}

TrafficLights* TrafficSpawner::LightsAt(int junction) const {
    if (junction < 0 || static_cast<size_t>(junction) >= junctions_.size()) return nullptr;
    TrafficLights* lights = junctions_[static_cast<size_t>(junction)].lights.get();
    return lights && lights->isActiveAndEnabled() ? lights : nullptr;
}

TrafficSignal TrafficSpawner::SignalAt(int junction, const glm::vec3& heading) const {
    const TrafficLights* lights = LightsAt(junction);
    return lights ? lights->SignalFor(heading) : TrafficSignal::Green;
}

int TrafficSpawner::JunctionAhead(const glm::vec3& position, const glm::vec3& heading, float maxDistance,
                                  float& distance) const {
    int best = -1;
    const float lh = std::sqrt(heading.x * heading.x + heading.z * heading.z);
    if (lh < 1e-3f) return -1;
    const glm::vec2 f{heading.x / lh, heading.z / lh};
    for (size_t i = 0; i < junctions_.size(); ++i) {
        const glm::vec2 d{junctions_[i].centre.x - position.x, junctions_[i].centre.z - position.z};
        const float along = d.x * f.x + d.y * f.y, across = std::abs(d.x * f.y - d.y * f.x);
        if (along < -junctionRadius || along > maxDistance || across > junctionRadius) continue;
        if (best < 0 || along < distance) {
            best = static_cast<int>(i);
            distance = along;
        }
    }
    return best;
}

bool TrafficSpawner::IsInsideJunction(int junction, const glm::vec3& position) const {
    if (junction < 0 || static_cast<size_t>(junction) >= junctions_.size()) return false;
    return FlatDistance(junctions_[static_cast<size_t>(junction)].centre, position) < junctionRadius + 3.0f;
}

int TrafficSpawner::JunctionAt(const glm::vec3& position) const {
    for (size_t i = 0; i < junctions_.size(); ++i)
        if (FlatDistance(junctions_[i].centre, position) < junctionRadius) return static_cast<int>(i);
    return -1;
}

bool TrafficSpawner::RequestJunction(int junction, const TrafficDriver* driver, const glm::vec3& heading) {
    if (junction < 0 || static_cast<size_t>(junction) >= junctions_.size()) return true;
    Junction& j = junctions_[static_cast<size_t>(junction)];
    for (const auto& [holder, dir] : j.holders)
        if (holder.get() == driver) return true;
    const float now = static_cast<float>(engine().time().time());
    bool free = true;
    for (const auto& [holder, dir] : j.holders) free = free && Parallel(dir, heading);
    // A crossing car that has waited long goes first: no one else along the held line enters.
    float mySince = now;
    for (const auto& [waiter, since] : j.waiting)
        if (waiter.get() == driver) mySince = since;
    // (Where lights take turns they keep the order; elsewhere) a long wait of anyone else holds
    // everyone who came after it.
    for (const auto& [waiter, since] : j.waiting) {
        if (!j.lights && waiter.get() != driver && now - since > kLongWait && since < mySince) free = false;
    }
    if (!free) {
        if (std::none_of(j.waiting.begin(), j.waiting.end(),
                         [&](const auto& w) { return w.first.get() == driver; }))
            j.waiting.emplace_back(Ref<const TrafficDriver>(driver), now);
        return false;
    }
    std::erase_if(j.waiting, [&](const auto& w) { return w.first.get() == driver; });
    j.holders.emplace_back(Ref<const TrafficDriver>(driver), heading);
    return true;
}

void TrafficSpawner::CountCrash(const TrafficDriver* a, const TrafficDriver* b) {
    if (std::less<>()(b, a)) std::swap(a, b);
    const float now = static_cast<float>(engine().time().time());
    for (auto& crash : crashes_)
        if (crash.a == a && crash.b == b) {
            const bool again = now - crash.time < kSameCrash;
            crash.time = now;
            if (!again) ++carCollisions;
            return;
        }
    std::erase_if(crashes_, [&](const Crash& c) { return now - c.time > kSameCrash; });
    crashes_.push_back(Crash{a, b, now});
    ++carCollisions;
}

void TrafficSpawner::LeaveJunction(int junction, const TrafficDriver* driver) {
    if (junction < 0 || static_cast<size_t>(junction) >= junctions_.size()) return;
    Junction& j = junctions_[static_cast<size_t>(junction)];
    std::erase_if(j.holders, [&](const auto& h) { return h.first.get() == driver; });
    std::erase_if(j.waiting, [&](const auto& w) { return w.first.get() == driver; });
}

bool TrafficSpawner::InSight(const glm::vec3& point) const {
    const Camera* camera = Camera::main(engine());
    if (!camera) return false;
    const glm::vec3 eye = camera->transform()->position();
    const glm::vec3 to = point - eye;
    const float d = std::sqrt(to.x * to.x + to.z * to.z);
    if (d > 180.0f) return false;
    if (d < 15.0f) return true;
    glm::vec3 f = camera->transform()->forward();
    const float lf = std::sqrt(f.x * f.x + f.z * f.z);
    if (lf < 1e-3f) return true;
    return (to.x * f.x + to.z * f.z) / (d * lf) > 0.5f;  // within 60° of where it looks
}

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
    for (Junction& j : junctions_) j.holders.clear(), j.waiting.clear();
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
        const auto* driver = o->GetComponent<TrafficDriver>();
        // An upset or stuck car goes quietly, once the camera does not see it (or after a while).
        const bool giveUp = driver && driver->needsRespawn &&
                            (!InSight(o->transform()->position()) || driver->respawnWait > kGiveUpInSight);
        if (giveUp) ++respawnedCars;
        if (giveUp || !o->activeSelf() ||
            FlatDistance(o->transform()->position(), centre) > maximumSpawnDistance) {
            if (driver) const_cast<TrafficDriver*>(driver)->SetEnabled(false);
            engine().Destroy(o);
            continue;
        }
        kept.push_back(ref);
    }
    cars_ = std::move(kept);
    // Junction places of cars that are gone are freed.
    auto gone = [](const auto& entry) { return entry.first.get() == nullptr; };
    for (Junction& j : junctions_) {
        std::erase_if(j.holders, gone);
        std::erase_if(j.waiting, gone);
    }
    int wanted = std::max(numberOfCars, 0);
    while (static_cast<int>(cars_.size()) > wanted) {
        if (GameObject* o = cars_.back().get()) engine().Destroy(o);
        cars_.pop_back();
    }
    auto lanes = Lanes();
    if (lanes.size() != junctionLanes_) {
        FindJunctions(lanes);
        LinkLights();
    }
    if (trafficLights.size() != linkedLights_) LinkLights();
    // Every car the traffic must keep clear of, found once per check.
    nearby_.clear();
    for (CarController* car : engine().FindObjectsOfType<CarController>())
        if (FlatDistance(car->transform()->position(), centre) < maximumSpawnDistance + 50.0f)
            nearby_.emplace_back(car);
    if (lanes.empty()) return;
    // A few spawns per check keep the frame short.
    for (int tries = 0; static_cast<int>(cars_.size()) < wanted && tries < 8; ++tries)
        if (!SpawnOne(centre, lanes)) break;
}

void TrafficSpawner::FitForTraffic(GameObject& car) const {
    auto* controller = car.GetComponent<CarController>();
    auto* body = car.GetComponent<Rigidbody>();
    // Low and stiff: a traffic car that swerves does not roll over.
    if (body) body->centerOfMass.y = std::min(body->centerOfMass.y, centreOfMassHeight);
    if (controller) {
        controller->antiRollFrontHorizontal = std::max(controller->antiRollFrontHorizontal, antiRoll);
        controller->antiRollRearHorizontal = std::max(controller->antiRollRearHorizontal, antiRoll);
    }
    // Springs for the car's weight: a heavy van on a light car's springs sits on its bump stops,
    // dives under braking until its nose scrapes the road, and the scrape slews it across the lane.
    if (!body) return;
    const auto wheels = car.GetComponentsInChildren<WheelCollider>(true);
    const float corner = body->mass / static_cast<float>(std::max<size_t>(wheels.size(), 1));
    for (WheelCollider* wheel : wheels) {
        wheel->suspensionSpring =
            std::max(wheel->suspensionSpring, corner * 9.81f / std::max(suspensionSag, 0.01f));
        // About half the critical damping of that corner.
        wheel->suspensionDamper =
            std::max(wheel->suspensionDamper, std::sqrt(wheel->suspensionSpring * corner));
    }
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
        size_t next = (c.point + 1) % lane.size();
        const glm::vec3 laneAhead = lane[next] - at;
        const float laneLength = std::sqrt(laneAhead.x * laneAhead.x + laneAhead.z * laneAhead.z);
        // Apart from every car, and with room to stop for a car that comes up behind in the lane.
        bool free = std::none_of(others.begin(), others.end(), [&](GameObject* o) {
            const glm::vec3 d = o->transform()->position() - at;
            if (FlatDistance(o->transform()->position(), at) < spacing) return true;
            if (laneLength < 1e-3f) return false;
            const float along = (d.x * laneAhead.x + d.z * laneAhead.z) / laneLength;
            const float across = std::abs(d.x * laneAhead.z - d.z * laneAhead.x) / laneLength;
            return along < 0.0f && along > -kClearAtSpawn && across < 3.0f;
        });
        // Not in the middle of a junction, and out of sight while other places are left.
        for (const Junction& j : junctions_)
            free = free && FlatDistance(j.centre, at) > junctionRadius + spacing * 0.5f;
        if (free && InSight(at) && !candidates.empty()) free = false;
        if (!free) continue;
        glm::vec3 ahead = laneAhead;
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
        // A template's own computer driver gives way to the lane driver.
        if (auto* ai = car->GetComponent<AIDriver>()) ai->SetEnabled(false);
        FitForTraffic(*car);
        auto* driver = car->GetComponent<TrafficDriver>();
        if (!driver) driver = car->AddComponent<TrafficDriver>();
        driver->lane = lane;
        driver->nextPoint = static_cast<int>(next);
        driver->cruiseSpeed = trafficSpeed;
        driver->SetSpawner(this);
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
    t.Field("junctionRadius", &T::junctionRadius).Field("carCollisions", &T::carCollisions);
    t.Field("respawnedCars", &T::respawnedCars);
    t.Op("DespawnAll", &T::DespawnAll).Op("Refresh", &T::Refresh);
}

}  // namespace engine
