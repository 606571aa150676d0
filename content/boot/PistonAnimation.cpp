#include "content/boot/PistonAnimation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/vec3.hpp>

#include "engine/core/Engine.h"

namespace content {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kDegrees = 180.0f / kPi;
}  // namespace

float PistonAnimation::PinHeight(float angle, float throwRadius, float rodLength) {
    const float across = throwRadius * std::sin(angle);
    return throwRadius * std::cos(angle) + std::sqrt(std::max(rodLength * rodLength - across * across, 0.0f));
}

void PistonAnimation::Update() {
    engine::GameObject& self = *gameObject();
    const float throwRadius = 0.5f * stroke;
    const float angle = std::fmod(2.0f * kPi * speed * engine().time().time(), 4.0f * kPi);
    // Positions in the engine's own frame: the crank's axis below, the bore straight up from it. A
    // turn about +Z by `a` takes +Y to (-sin a, cos a), so the throw at (r sin θ, r cos θ) is a turn of -θ.
    const glm::vec3 crank{0.0f, -crankHeight, 0.0f};
    const glm::vec3 crankPin =
        crank + glm::vec3(throwRadius * std::sin(angle), throwRadius * std::cos(angle), 0.0f);
    const glm::vec3 wristPin = crank + glm::vec3(0.0f, PinHeight(angle, throwRadius, rodLength), 0.0f);

    if (engine::GameObject* part = self.Find("Crank")) {
        part->transform()->SetLocalPosition(crank);
        part->transform()->SetLocalEulerAngles({0.0f, 0.0f, -angle * kDegrees});
    }
    if (engine::GameObject* part = self.Find("Rod")) {
        const glm::vec3 along = wristPin - crankPin;
        part->transform()->SetLocalPosition(0.5f * (wristPin + crankPin));
        part->transform()->SetLocalEulerAngles({0.0f, 0.0f, std::atan2(-along.x, along.y) * kDegrees});
    }
    if (engine::GameObject* part = self.Find("Piston")) part->transform()->SetLocalPosition(wristPin);
    // The power stroke: just past the top of every second turn.
    if (engine::GameObject* part = self.Find("Flash")) part->SetActive(angle < 0.7f);
}

}  // namespace content
