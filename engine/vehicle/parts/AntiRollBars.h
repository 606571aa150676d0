#pragma once

#include "engine/reflect/TypeBuilder.h"

namespace engine {

/// Anti-roll bars: across each axle they push the more compressed side down and lift the other;
/// the front-rear bar resists pitching under braking and acceleration. Stiffness in N per metre
/// of travel difference.
struct AntiRollBars {
    // ---- Description ----
    float antiRollFrontHorizontal = 8000.0f;
    float antiRollRearHorizontal = 6000.0f;
    float antiRollVertical = 0.0f;

    /// Force of a bar between two wheels with these suspension travels (m): pushes the first
    /// wheel's side down by the result and lifts the second's.
    static float BarForce(float travelA, float travelB, float stiffness) {
        return stiffness > 0.0f ? (travelA - travelB) * stiffness : 0.0f;
    }
    /// Force of the front-rear bar: pushes the front down by the result and lifts the rear.
    float PitchForce(float frontTravels, float rearTravels) const {
        return antiRollVertical > 0.0f ? (frontTravels - rearTravels) * 0.5f * antiRollVertical : 0.0f;
    }

    template <class T>
    static void ReflectFields(TypeBuilder<T>& t) {
        using A = AntiRollBars;
        t.Field("antiRollFrontHorizontal", &A::antiRollFrontHorizontal);
        t.Field("antiRollRearHorizontal", &A::antiRollRearHorizontal)
            .Field("antiRollVertical", &A::antiRollVertical);
    }
};

}  // namespace engine
