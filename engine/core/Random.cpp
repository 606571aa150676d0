#include "engine/core/Random.h"

#include <cmath>

namespace engine {

void Random::InitState(uint32_t seed) {
    seed_ = seed;
    generator_.seed(seed);
}

int Random::Range(int a, int b) {
    if (b <= a) return a;
    // Unbiased: reject the top values that would make some results more likely.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
    uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
    uint64_t x;
    do {
        x = generator_();
    } while (x >= limit);
    return static_cast<int>(a + static_cast<int64_t>(x % span));
}

float Random::value() {
    // 24 random bits over 2^24 - 1 steps, so that both 0 and 1 can come out.
    return static_cast<float>(generator_() >> 8) / 16777215.0f;
}

float Random::Range(float a, float b) {
    float t = value();
    float v = a + (b - a) * t;
    // Rounding must not leave [a, b].
    float lo = std::fmin(a, b), hi = std::fmax(a, b);
    return std::fmin(hi, std::fmax(lo, v));
}

glm::vec2 Random::insideUnitCircle() {
    while (true) {
        glm::vec2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (p.x * p.x + p.y * p.y <= 1.0f) return p;
    }
}

glm::vec3 Random::insideUnitSphere() {
    while (true) {
        glm::vec3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) return p;
    }
}

}  // namespace engine
