/*
 * Moves the clutch one step toward the opening that gear state and wheel revs call for, and
 * records launch progress.
 */
#include "engine/vehicle/parts/Clutch.h"

#include <algorithm>

namespace engine {

void Clutch::Step(float dt, bool open, bool firstGear, float wheelRpm, float minEngineRPM) {
    float launchRpm = std::max(minEngineRPM * (useClutchMarginAtFirstGear && firstGear ? 1.8f : 1.2f), 1.0f);
    // In first gear with idle 1000 and the margin on, launch revs are 1800, so 900 from the wheels
    // leaves the clutch half open.
    float target = open ? 1.0f : firstGear ? std::clamp(1.0f - wheelRpm / launchRpm, 0.0f, 1.0f) : 0.0f;
    if (target > clutchInput)
        clutchInput = target;
    else
        clutchInput = std::max(clutchInput - dt / std::max(clutchInertia, 0.01f), target);
    launched = firstGear ? std::clamp(wheelRpm / launchRpm, 0.0f, 1.0f) : 1.0f;
}

}  // namespace engine
