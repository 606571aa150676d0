#pragma once

#include "engine/reflect/TypeBuilder.h"

namespace engine {

/// The steering: the lock narrows from steerAngle at a standstill to highspeedsteerAngle at
/// highspeedsteerAngleAtspeed, and the front wheels turn toward the asked angle at steeringSpeed
/// degrees per second. Angles are degrees, positive to the right.
struct Steering {
    // ---- Description ----
    float steerAngle = 40.0f;
    float highspeedsteerAngle = 15.0f;
    float highspeedsteerAngleAtspeed = 100.0f;
    /// Degrees per second the front wheels turn.
    float steeringSpeed = 240.0f;

    // ---- State ----
    /// Current front steering angle.
    float steerAngleNow = 0.0f;

    /// The lock at a speed (km/h).
    float LockAt(float speedKmh) const;
    /// One step toward `steer` (-1..1) of the lock at this speed plus `correction` degrees (the
    /// counter-steer of the driving aids), never past the standstill lock; `lockScale` is the
    /// behaviour preset's steering multiplier.
    void Step(float dt, float steer, float speedKmh, float correction, float lockScale);

    template <class T>
    static void ReflectFields(TypeBuilder<T>& t) {
        using S = Steering;
        t.Field("steerAngle", &S::steerAngle).Field("highspeedsteerAngle", &S::highspeedsteerAngle);
        t.Field("highspeedsteerAngleAtspeed", &S::highspeedsteerAngleAtspeed);
        t.Field("steeringSpeed", &S::steeringSpeed).Field("steerAngleNow", &S::steerAngleNow);
    }
};

}  // namespace engine
