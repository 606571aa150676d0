#pragma once

#include <array>
#include <vector>

#include <glm/vec3.hpp>

namespace engine {

class Random;

/// Body deformation as the frontend draws it: an amount per zone of the body and the dents that
/// made it (local points), instead of moved vertices.
class CarDamage {
public:
    enum Zone { kFront = 0, kRear, kLeft, kRight, kTop, kZoneCount };
    struct Dent {
        glm::vec3 localPoint{0.0f};
        glm::vec3 localDirection{0.0f};  // the push into the body
        float depth = 0.0f;
        float radius = 0.0f;
    };
    static constexpr size_t kMaxDents = 32;

    /// Adds a hit at a local point with a pushing direction (local) and a strength (m/s of speed
    /// change). Zones within `radius` of the point deform in proportion; none beyond `maximum`.
    void Hit(const glm::vec3& localPoint, const glm::vec3& localDirection, float strength,
             float randomisation, float radius, float maximum, const glm::vec3& halfExtents, Random& random);
    /// Moves every amount toward 0 by `amount`; true once nothing is left.
    bool Repair(float amount);
    void Clear();

    float zone(Zone z) const { return zones_[z]; }
    const std::array<float, kZoneCount>& zones() const { return zones_; }
    const std::vector<Dent>& dents() const { return dents_; }
    float total() const;

private:
    std::array<float, kZoneCount> zones_{};
    std::vector<Dent> dents_;
};

}  // namespace engine
