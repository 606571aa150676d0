#include "frontend/render/SkidMarks.h"

#include <algorithm>

#include "engine/vehicle/WheelCollider.h"

namespace frontend {
namespace {

constexpr float kMinStep = 0.15f;  // metres a wheel moves before its strip gets a new piece
constexpr float kMaxStep = 3.0f;   // a longer jump (a respawn, a teleport) starts a new strip
constexpr float kLift = 0.02f;     // above the ground, against depth fighting

}  // namespace

void SkidMarks::Update(const std::vector<const engine::WheelCollider*>& wheels, bool enabled, float dt) {
    ++frame_;
    if (!enabled) {
        marks_.clear();
        next_ = 0;
        tracks_.clear();
        return;
    }
    for (Mark& m : marks_) m.age = std::min(m.age + dt, kLifetime);
    for (const engine::WheelCollider* wheel : wheels) {
        Track& track = tracks_[wheel];
        track.frameSeen = frame_;
        const engine::WheelHit& hit = wheel->lastHit();
        if (!wheel->skidmarkActive || !wheel->isGrounded) {
            track.marking = false;
            continue;
        }
        // Under the wheel's centre on the ground (the contact point without the suspension's lag).
        const glm::vec3 at = wheel->worldPosition - hit.normal * (wheel->radius - kLift);
        if (!track.marking) {
            track.marking = true;
            track.last = at;
            continue;
        }
        const float step = glm::length(at - track.last);
        if (step < kMinStep) continue;
        if (step <= kMaxStep) Lay(track.last, at, hit.normal, std::max(0.12f, wheel->radius * 0.6f));
        track.last = at;
    }
    for (auto it = tracks_.begin(); it != tracks_.end();)
        it = it->second.frameSeen == frame_ ? std::next(it) : tracks_.erase(it);
}

void SkidMarks::Lay(const glm::vec3& from, const glm::vec3& to, const glm::vec3& normal, float width) {
    Mark mark{from, to, normal, width, 0.0f};
    if (marks_.size() < kCapacity) {
        marks_.push_back(mark);
    } else {
        marks_[next_] = mark;
        next_ = (next_ + 1) % kCapacity;
    }
}

void SkidMarks::Append(const glm::vec3& cameraPosition, const glm::vec3& viewForward,
                       std::vector<MeshDraw>& out) const {
    for (const Mark& m : marks_) {
        if (m.age >= kLifetime) continue;
        const glm::vec3 along = m.to - m.from;
        const float length = glm::length(along);
        if (length <= 0.0f) continue;
        const glm::vec3 n = glm::normalize(m.normal);
        const glm::vec3 side = glm::normalize(glm::cross(n, along));
        // The unit quad lies in XY facing +Z: X across the strip, Y along it, Z up from the ground.
        MeshDraw d;
        d.model = glm::mat4(glm::vec4(side * m.width, 0.0f), glm::vec4(along * 1.02f, 0.0f),
                            glm::vec4(n, 0.0f), glm::vec4((m.from + m.to) * 0.5f, 1.0f));
        d.kind = MeshKind::Quad;
        const float fade = 1.0f - m.age / kLifetime;
        d.color = {0.04f, 0.04f, 0.04f, 0.65f * std::min(1.0f, fade * 3.0f)};
        d.castsShadow = false;
        d.viewDepth = glm::dot((m.from + m.to) * 0.5f - cameraPosition, viewForward);
        out.push_back(d);
    }
}

std::size_t SkidMarks::liveCount() const {
    return static_cast<std::size_t>(
        std::count_if(marks_.begin(), marks_.end(), [](const Mark& m) { return m.age < kLifetime; }));
}

}  // namespace frontend
