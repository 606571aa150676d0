/*
 * Computes the brake torque of a wheel and its even share of the car's rolling resistance.
 */
#include "engine/vehicle/parts/Brakes.h"

#include <algorithm>

namespace engine {

float Brakes::WheelTorque(float pedal, float handbrake, bool front, float antiLock) const {
    float torque = pedal * brakeTorque * (front ? 1.0f : 0.7f) * antiLock;
    // Added after antiLock, so ABS never weakens the hand brake.
    if (!front) torque += handbrake * brakeTorque * 2.0f;
    return torque;
}

float Brakes::RollingResistance(float mass, size_t wheels) {
    return 0.015f * std::max(mass, 1.0f) * 9.81f / static_cast<float>(std::max<size_t>(wheels, 1));
}

}  // namespace engine
