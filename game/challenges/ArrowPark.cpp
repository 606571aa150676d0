#include "game/challenges/ArrowPark.h"

#include <cmath>

#include "engine/core/Engine.h"

namespace game {

void ArrowPark::Start() {
    const glm::vec3 at = transform()->position();
    Uper = at + glm::vec3(0.0f, 0.5f, 0.0f);
    Downer = at - glm::vec3(0.0f, 0.5f, 0.0f);
}

void ArrowPark::Update() {
    // Ping-pong of the game time with length 1: 0 → 1 in a second, back in the next.
    const float t = std::fmod(engine().time().time(), 2.0f);
    const float f = t <= 1.0f ? t : 2.0f - t;
    transform()->SetPosition(Uper + (Downer - Uper) * f);
}

}  // namespace game
