#pragma once

#include <glm/vec3.hpp>

#include "engine/reflect/TypeBuilder.h"

namespace engine {

struct BehaviorPreset;

/// The driving aids, each switched on here and by the behaviour preset: ABS eases a locking
/// wheel's brake, TCS cuts the drive while a driven wheel spins, ESP holds the yaw near what the
/// steering asks for, the steering helper pulls the velocity toward the heading, the traction
/// helper damps the yaw while sliding, and counter-steering turns the front wheels into a slide.
struct DrivingAids {
    // ---- Description ----
    bool ABS = true;
    bool TCS = true;
    bool ESP = true;
    bool steeringHelper = true;
    bool tractionHelper = true;
    bool applyCounterSteering = true;

    /// The factor of the pedal's brake torque that ABS leaves a wheel with this forward slip.
    float AntiLock(float forwardSlip, const BehaviorPreset& preset) const;
    /// The factor of the drive torque that TCS leaves while a driven wheel spins.
    float TractionControl(bool drivenWheelSpins, const BehaviorPreset& preset) const;
    /// Degrees of counter-steer for a slip angle (degrees) at a speed, driving forward.
    float CounterSteer(float slipAngle, float speedKmh, float forwardMs, const BehaviorPreset& preset) const;
    /// The velocity over the ground (up component removed) after one step of the steering
    /// helper, for the car's forward direction.
    glm::vec3 HelpSteering(const glm::vec3& flatVelocity, const glm::vec3& forward, float dt,
                           const BehaviorPreset& preset) const;
    /// The yaw rate (rad/s) after one step of damping, the traction helper (while `sliding`) and
    /// ESP, which trims it toward `expectedYaw` (the steering's yaw rate plus a margin; negative
    /// when unknown, which leaves ESP out).
    float CorrectYaw(float yaw, float dt, bool sliding, float speedKmh, float expectedYaw,
                     const BehaviorPreset& preset) const;

    template <class T>
    static void ReflectFields(TypeBuilder<T>& t) {
        using A = DrivingAids;
        t.Field("ABS", &A::ABS).Field("TCS", &A::TCS).Field("ESP", &A::ESP);
        t.Field("steeringHelper", &A::steeringHelper).Field("tractionHelper", &A::tractionHelper);
        t.Field("applyCounterSteering", &A::applyCounterSteering);
    }
};

}  // namespace engine
