#pragma once

#include <vector>

#include "engine/reflect/TypeBuilder.h"

namespace engine {

/// Which wheels the engine drives (wheelTypeChoise).
enum WheelType : int { kFWD = 0, kRWD = 1, kAWD = 2, kBIASED = 3 };

/// How the drive torque is split between the wheels: front, rear, half and half, or a chosen
/// front share; within an axle evenly. Rear wheels past the first two take drive only when asked.
struct Differential {
    // ---- Description ----
    int wheelTypeChoise = kRWD;
    /// Share of the torque to the front wheels for kBIASED (0..1).
    float biasedWheelTorque = 0.5f;
    /// Also drive rear wheels past the first two.
    bool applyEngineTorqueToExtraRearWheelColliders = true;

    /// Share of the drive torque of each wheel, given which wheels are front wheels (in the car's
    /// wheel order). The driven wheels' shares add up to 1; an axle that is missing hands its
    /// share to the other.
    void Split(const std::vector<bool>& front, std::vector<float>& shares) const;
    /// Whether the engine's revs follow the front wheels (front drive) or the rear ones.
    bool drivesFront() const { return wheelTypeChoise == kFWD; }
    bool operator==(const Differential&) const = default;

    template <class T>
    static void ReflectFields(TypeBuilder<T>& t) {
        using D = Differential;
        t.Field("wheelTypeChoise", &D::wheelTypeChoise).Field("biasedWheelTorque", &D::biasedWheelTorque);
        t.Field("applyEngineTorqueToExtraRearWheelColliders", &D::applyEngineTorqueToExtraRearWheelColliders);
    }
};

}  // namespace engine
