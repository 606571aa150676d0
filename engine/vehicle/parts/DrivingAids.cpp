/*
 * Turns slip, speed and yaw into corrections for one step: factors for brake and drive torque, a
 * steering angle, and a new velocity and yaw rate. Nothing is stored here, so the caller applies
 * each result. The switches here and the preset's values both have a say in each aid.
 */
#include "engine/vehicle/parts/DrivingAids.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/vehicle/VehicleSettings.h"

namespace engine {

float DrivingAids::AntiLock(float forwardSlip, const BehaviorPreset& preset) const {
    return ABS && preset.abs && forwardSlip < -0.2f ? 0.4f : 1.0f;
}

float DrivingAids::TractionControl(bool drivenWheelSpins, const BehaviorPreset& preset) const {
    return TCS && preset.tcs && drivenWheelSpins ? 0.6f : 1.0f;
}

float DrivingAids::CounterSteer(float slipAngle, float speedKmh, float forwardMs,
                                const BehaviorPreset& preset) const {
    if (!applyCounterSteering || speedKmh <= 10.0f || forwardMs <= 0.0f) return 0.0f;
    return slipAngle * preset.counterSteerFactor;
}

glm::vec3 DrivingAids::HelpSteering(const glm::vec3& flatVelocity, const glm::vec3& forward, float dt,
                                    const BehaviorPreset& preset) const {
    float speed = glm::length(flatVelocity);
    if (!steeringHelper || preset.steeringHelper <= 0.0f || speed <= 1.5f) return flatVelocity;
    // The heading keeps the full speed and the sign of travel, so a reversing car is pulled toward
    // its tail, not forward.
    glm::vec3 heading = forward * (glm::dot(flatVelocity, forward) >= 0.0f ? speed : -speed);
    // Capped at 1 so a long step cannot swing the velocity past the heading.
    float k = std::min(1.0f, preset.steeringHelper * dt * 2.0f);
    return flatVelocity + (heading - flatVelocity) * k;
}

float DrivingAids::CorrectYaw(float yaw, float dt, bool sliding, float speedKmh, float expectedYaw,
                              const BehaviorPreset& preset) const {
    float out = yaw * (1.0f - std::min(1.0f, preset.angularDamping * dt));
    if (tractionHelper && sliding) out *= 1.0f - std::min(1.0f, preset.tractionHelper * dt * 10.0f);
    if (ESP && preset.esp && speedKmh > 20.0f && expectedYaw >= 0.0f) {
        // Only the part beyond the expected yaw is trimmed: 1.0 rad/s against 0.6 at dt 0.02 loses
        // 0.4 × 0.08, leaving 0.968.
        float excess = out - std::clamp(out, -expectedYaw, expectedYaw);
        out -= excess * std::min(1.0f, dt * 4.0f);
    }
    return out;
}

}  // namespace engine
