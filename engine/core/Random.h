#pragma once

#include <cstdint>
#include <random>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

/// The engine's one random source (std::mt19937), seeded once per run: the same seed and the
/// same inputs give the same run. Never use std::rand in game code.
class Random {
public:
    explicit Random(uint32_t seed = 1) { InitState(seed); }
    /// Restarts the sequence from this seed.
    void InitState(uint32_t seed);
    uint32_t seed() const { return seed_; }

    /// An int in [a, b) (half open); a when b <= a.
    int Range(int a, int b);
    /// A float in [a, b] (both ends included); works with b < a too.
    float Range(float a, float b);
    /// A float in [0, 1] (both ends included).
    float value();
    /// A point inside the unit circle / sphere.
    glm::vec2 insideUnitCircle();
    glm::vec3 insideUnitSphere();
    /// Raw 32 random bits.
    uint32_t NextBits() { return generator_(); }

private:
    uint32_t seed_ = 1;
    std::mt19937 generator_;
};

}  // namespace engine
