#include "engine/vehicle/parts/ExhaustEffects.h"

#include <algorithm>

#include "engine/vehicle/parts/CarEngine.h"

namespace engine {

void ExhaustEffects::Backfire(float seconds) {
    if (useExhaustFlame) flameTimer_ = seconds;
}

void ExhaustEffects::Step(float dt, bool particles, const CarEngine& engine, float throttle) {
    // The throttle was open and the engine gets (almost) nothing now: lifted or cut at high revs.
    bool wasOpen = std::max(lastThrottle_, throttle) > 0.7f;
    if (engine.engineRunning && wasOpen && engine.fuelInput < 0.2f &&
        engine.engineRPM > engine.maxEngineRPM * 0.6f)
        Backfire(0.25f);
    lastThrottle_ = throttle;
    flameTimer_ = std::max(0.0f, flameTimer_ - dt);
    exhaustFlameActive = particles && useExhaustFlame && flameTimer_ > 0.0f;
    nosFlameActive = particles && engine.nosActive;
    exhaustSmoke =
        particles && engine.engineRunning ? std::clamp(0.2f + 0.8f * engine.fuelInput, 0.0f, 1.0f) : 0.0f;
}

}  // namespace engine
