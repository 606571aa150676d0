/*
 * Setters that keep the fixed step and the frame-delta cap at 0.0001 s or more, and the time scale
 * at zero or more.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

void Time::SetFixedDeltaTime(float seconds) {
    fixedDeltaTime_ = std::max(0.0001f, seconds);
}

void Time::SetMaximumDeltaTime(float seconds) {
    maximumDeltaTime_ = std::max(0.0001f, seconds);
}

void Time::SetTimeScale(float scale) {
    timeScale_ = std::max(0.0f, scale);
}

}  // namespace engine
