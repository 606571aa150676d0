#pragma once

#include <cstddef>

#include "engine/reflect/TypeBuilder.h"

namespace engine {

/// The brakes: the pedal brakes the front wheels fully and the rear ones at 70 %, the hand brake
/// locks the rear wheels with twice the brake torque, and the tyres always roll with a little
/// resistance.
struct Brakes {
    // ---- Description ----
    /// Brake torque per wheel at full brake.
    float brakeTorque = 2000.0f;

    /// Brake torque of one wheel for the pedal and the hand brake; `antiLock` is the factor the
    /// ABS leaves of the pedal's part (1 without it).
    float WheelTorque(float pedal, float handbrake, bool front, float antiLock) const;
    /// Rolling resistance of one of `wheels` wheels of a car of `mass` kg (N).
    static float RollingResistance(float mass, size_t wheels);

    template <class T>
    static void ReflectFields(TypeBuilder<T>& t) {
        t.Field("brakeTorque", &Brakes::brakeTorque);
    }
};

}  // namespace engine
