#pragma once

#include <cstddef>
#include <cstdint>
#include <glm/glm.hpp>
#include <unordered_map>
#include <vector>

#include "frontend/render/DrawList.h"

namespace engine {
class WheelCollider;
}  // namespace engine

namespace frontend {

/// Tyre marks on the ground: while a wheel reports a skid (WheelCollider::skidmarkActive, which the car
/// sets only when the skid-mark setting is on) a dark strip is laid from its last contact point to the
/// new one. Strips live in a ring buffer (the oldest is reused first) and fade out over `lifetime`.
class SkidMarks {
public:
    static constexpr std::size_t kCapacity = 1024;
    static constexpr float kLifetime = 25.0f;

    /// Extends the marks of the wheels found this frame and ages every mark by dt; `enabled` false
    /// (the setting is off) clears them all.
    void Update(const std::vector<const engine::WheelCollider*>& wheels, bool enabled, float dt);
    /// Appends one transparent ground quad per live mark.
    void Append(const glm::vec3& cameraPosition, const glm::vec3& viewForward,
                std::vector<MeshDraw>& out) const;
    std::size_t liveCount() const;

private:
    struct Mark {
        glm::vec3 from{0.0f}, to{0.0f}, normal{0.0f, 1.0f, 0.0f};
        float width = 0.2f;
        float age = kLifetime;  // dead at kLifetime
    };
    struct Track {
        glm::vec3 last{0.0f};
        bool marking = false;
        std::uint64_t frameSeen = 0;
    };
    void Lay(const glm::vec3& from, const glm::vec3& to, const glm::vec3& normal, float width);

    std::vector<Mark> marks_;
    std::size_t next_ = 0;
    std::unordered_map<const engine::WheelCollider*, Track> tracks_;
    std::uint64_t frame_ = 0;
};

}  // namespace frontend
