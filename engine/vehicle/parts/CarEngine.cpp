/*
 * Simulates the engine one step at a time. Step moves the revs toward a target set by wheels,
 * throttle and clutch, then derives idle throttle, limiter cut, turbo and heat from the new revs,
 * and finally the torque. Engine braking reads the revs Step left behind, while the governor and
 * nitro give separate factors.
 */
#include "engine/vehicle/parts/CarEngine.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CarEngine::TorqueCurve(float rpmFraction) {
    float n = std::clamp(rpmFraction, 0.0f, 1.1f);
    // The parabola peaks just above 1 near n = 0.65 (0.55 + 0.91 - 0.456), so the clamp flattens
    // its top.
    return std::clamp(0.55f + 1.4f * n - 1.08f * n * n, 0.0f, 1.0f);
}

void CarEngine::StartEngine() {
    if (!engineRunning) engineRPM = std::max(engineRPM, minEngineRPM);
    engineRunning = true;
}

void CarEngine::KillEngine() {
    engineRunning = false;
    fuelInput = 0.0f;
}

float CarEngine::Step(float dt, float throttle, float coupledRpm, float clutch) {
    // Engaged, the wheels set the revs (never below idle); the open part of the clutch lets them
    // rise toward what the throttle alone would give.
    float freeRpm = minEngineRPM + (maxEngineRPM - minEngineRPM) * throttle;
    float coupled = std::max(coupledRpm, minEngineRPM);
    // With idle 1000 and maximum 7000, coupled revs of 6000, no throttle and an open clutch give
    // max(1000, 3000) = 3000.
    float target = engineRunning ? coupled + (std::max(freeRpm, coupled * 0.5f) - coupled) * clutch : 0.0f;
    // The exponential step cannot overshoot the target, however long dt is.
    engineRPM += (target - engineRPM) * (1.0f - std::exp(-dt / std::max(engineInertia, 0.01f)));
    engineRPM = std::clamp(engineRPM, 0.0f, maxEngineRPM * 1.1f);

    // Revs 10 % below idle ask for half throttle, 20 % or more for full.
    idleInput = engineRunning
                    ? std::clamp((minEngineRPM - engineRPM) / std::max(minEngineRPM, 1.0f) * 5.0f, 0.0f, 1.0f)
                    : 0.0f;
    bool cut = useRevLimiter && engineRPM >= maxEngineRPM * 0.99f;
    fuelInput = engineRunning && !cut ? std::max(throttle, idleInput) : 0.0f;

    float revs = std::clamp(engineRPM / std::max(maxEngineRPM, 1.0f), 0.0f, 1.0f);
    float turboTarget = useTurbo ? 30.0f * throttle * revs : 0.0f;
    turboBoost += (turboTarget - turboBoost) * std::min(1.0f, dt * 2.0f);
    float heatTarget = 15.0f + 85.0f * std::clamp(engineRPM / std::max(maxEngineRPM, 1.0f), 0.0f, 1.1f) *
                                   engineHeatMultiplier;
    engineHeat += (heatTarget - engineHeat) * std::min(1.0f, dt * 0.05f);

    if (!engineRunning || cut) return 0.0f;
    // The driver's throttle scales the torque, not fuelInput, so idle control alone yields none;
    // full boost of 30 multiplies it by 1.5.
    return engineTorque * TorqueCurve(engineRPM / std::max(maxEngineRPM, 1.0f)) * throttle *
           (1.0f + turboBoost / 60.0f);
}

float CarEngine::EngineBraking(float throttle) const {
    if (!engineRunning || throttle >= 0.05f) return 0.0f;
    return engineTorque * 0.04f * (engineRPM / std::max(maxEngineRPM, 1.0f));
}

float CarEngine::Governor(float speedKmh, bool reverse) const {
    float limit = reverse ? maxspeed / 3.0f : maxspeed;
    // At a limit of 220, a speed of 219 leaves half the drive.
    return std::clamp((limit - speedKmh) / 2.0f, 0.0f, 1.0f);
}

float CarEngine::Nitro(float boost, bool drivingForward) {
    nosActive = useNOS && boost > 0.5f && engineRunning && drivingForward;
    return nosActive ? 1.0f + 0.4f * std::min(boost, 2.5f) : 1.0f;
}

}  // namespace engine
