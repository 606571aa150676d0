/*
 * Keeps body damage as numbers: Hit adds depth to the five zone amounts and records a dent, Repair
 * wears both down together, and total sums the zones. Zones accumulate over hits and stay between
 * 0 and the maximum passed to the latest Hit, while dents are a bounded list.
 */
#include "engine/vehicle/CarDamage.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Random.h"

namespace engine {

void CarDamage::Hit(const glm::vec3& localPoint, const glm::vec3& localDirection, float strength,
                    float randomisation, float radius, float maximum, const glm::vec3& halfExtents,
                    Random& random) {
    // Written as negated comparisons so that NaN is rejected too; no random number is drawn for a
    // rejected hit.
    if (!(strength > 0.0f) || !(maximum > 0.0f)) return;
    radius = std::max(radius, 0.05f);
    // The depth grows with the speed change of the hit; randomisation varies it.
    float variation = 1.0f + random.Range(-1.0f, 1.0f) * std::clamp(randomisation, 0.0f, 2.0f) * 0.5f;
    // A strength of 10 without randomisation gives a depth of 0.2.
    float depth = std::min(strength * 0.02f * std::max(variation, 0.1f), maximum);
    const glm::vec3 centres[kZoneCount] = {{0, 0, halfExtents.z},
                                           {0, 0, -halfExtents.z},
                                           {halfExtents.x, 0, 0},
                                           {-halfExtents.x, 0, 0},
                                           {0, halfExtents.y, 0}};
    // The zone the point lies in gets the full depth, others by distance.
    glm::vec3 n = localPoint / glm::max(halfExtents, glm::vec3(0.01f));
    int main = kTop;
    float best = n.y;
    if (std::abs(n.z) > best) best = std::abs(n.z), main = n.z > 0 ? kFront : kRear;
    if (std::abs(n.x) > best) main = n.x > 0 ? kLeft : kRight;
    for (int z = 0; z < kZoneCount; ++z) {
        float share =
            z == main ? 1.0f : std::max(0.0f, 1.0f - glm::length(centres[z] - localPoint) / (radius * 4.0f));
        // With a radius of 0.5 the share fades to 0 at 2 m, so a zone centre 1 m away takes half
        // the depth.
        zones_[z] = std::min(zones_[z] + depth * share, maximum);
    }
    // The oldest dent makes room, but its depth stays in the zones.
    if (dents_.size() == kMaxDents) dents_.erase(dents_.begin());
    float len = glm::length(localDirection);
    dents_.push_back({localPoint, len > 0 ? localDirection / len : glm::vec3(0.0f), depth, radius});
}

bool CarDamage::Repair(float amount) {
    bool done = true;
    for (float& z : zones_) {
        z = std::max(0.0f, z - amount);
        done = done && z == 0.0f;
    }
    // Dents worn down to 0 stay listed until all zones reach 0.
    for (auto& d : dents_) d.depth = std::max(0.0f, d.depth - amount);
    if (done) dents_.clear();
    return done;
}

void CarDamage::Clear() {
    zones_.fill(0.0f);
    dents_.clear();
}

float CarDamage::total() const {
    float sum = 0.0f;
    for (float z : zones_) sum += z;
    return sum;
}

}  // namespace engine
