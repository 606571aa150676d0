#include "content/boot/PistonAnimation.h"

#include <cmath>
#include <numbers>

#include "engine/core/Engine.h"

namespace content {

void PistonAnimation::Update() {
    engine::GameObject* piston = gameObject()->Find("Piston");
    if (!piston) return;
    const float phase = 2.0f * std::numbers::pi_v<float> * speed * engine().time().time();
    piston->transform()->SetLocalPosition({0.0f, 0.5f * stroke * (1.0f + std::sin(phase)), 0.0f});
}

}  // namespace content
