/*
 * Stateless formulas for engine torque, gear ratios and engine speed, with inputs clamped so that
 * odd values still give finite results.
 */
#include "engine/vehicle/Drivetrain.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

float Drivetrain::TorqueCurve(float rpmFraction) {
    float n = std::clamp(rpmFraction, 0.0f, 1.1f);
    return std::clamp(0.55f + 1.4f * n - 1.08f * n * n, 0.0f, 1.0f);
}

std::vector<float> Drivetrain::GearRatios(int totalGears) {
    totalGears = std::clamp(totalGears, 1, 12);
    std::vector<float> ratios;
    // One gear returns here because the exponent below would divide by 0.
    if (totalGears == 1) return {1.6f};
    // Five gears give a step of about 0.687: 3.6, 2.47, 1.70, 1.17, 0.8.
    float step = std::pow(0.8f / 3.6f, 1.0f / static_cast<float>(totalGears - 1));
    float r = 3.6f;
    for (int i = 0; i < totalGears; ++i, r *= step) ratios.push_back(r);
    return ratios;
}

float Drivetrain::RpmAtSpeed(float speedMs, float wheelRadius, float overallRatio) {
    float wheelRadPerSec = std::abs(speedMs) / std::max(wheelRadius, 0.05f);
    return wheelRadPerSec * overallRatio * 60.0f / (2.0f * std::numbers::pi_v<float>);
}

}  // namespace engine
