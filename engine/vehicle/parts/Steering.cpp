/*
 * Moves the front wheel angle toward a speed-dependent target at a limited rate.
 */
#include "engine/vehicle/parts/Steering.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Steering::LockAt(float speedKmh) const {
    // Halfway to the high speed the default lock is 40 + (15 - 40) × 0.5 = 27.5 degrees; negative
    // speeds count as standstill.
    float t = std::clamp(speedKmh / std::max(highspeedsteerAngleAtspeed, 1.0f), 0.0f, 1.0f);
    return steerAngle + (highspeedsteerAngle - steerAngle) * t;
}

void Steering::Step(float dt, float steer, float speedKmh, float correction, float lockScale) {
    // The absolute value keeps the clamp's bounds in order when an angle or scale is negative.
    float lock = std::abs(steerAngle * lockScale);
    float target = std::clamp(steer * LockAt(speedKmh) * lockScale + correction, -lock, lock);
    float step = steeringSpeed * dt;
    // min and max stop the step at the target, so the wheels do not swing past it.
    steerAngleNow = steerAngleNow < target ? std::min(steerAngleNow + step, target)
                                           : std::max(steerAngleNow - step, target);
}

}  // namespace engine
