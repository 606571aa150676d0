#pragma once

#include <algorithm>

#include "engine/core/Color.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

/// Indicator lamps (indicatorsOn).
enum class IndicatorsOn : int { Off = 0, Right = 1, Left = 2, All = 3 };

/// The car's lamps: head lights and indicators as the driver sets them, brake and reverse lights
/// as the car drives.
struct CarLights {
    bool lowBeamHeadLightsOn = false;
    bool highBeamHeadLightsOn = false;
    int indicatorsOn = static_cast<int>(IndicatorsOn::Off);
    Color headLightColor{1.0f, 1.0f, 1.0f, 1.0f};
    bool brakeLightsOn = false;
    bool reverseLightsOn = false;

    void ToggleLowBeam() { lowBeamHeadLightsOn = !lowBeamHeadLightsOn; }
    void ToggleHighBeam() { highBeamHeadLightsOn = !highBeamHeadLightsOn; }
    /// An IndicatorsOn value (clamped).
    void SetIndicators(int state) { indicatorsOn = std::clamp(state, 0, 3); }

    template <class T>
    static void ReflectFields(TypeBuilder<T>& t) {
        using L = CarLights;
        t.Field("lowBeamHeadLightsOn", &L::lowBeamHeadLightsOn)
            .Field("highBeamHeadLightsOn", &L::highBeamHeadLightsOn);
        t.Field("indicatorsOn", &L::indicatorsOn).Field("headLightColor", &L::headLightColor);
        t.Field("brakeLightsOn", &L::brakeLightsOn).Field("reverseLightsOn", &L::reverseLightsOn);
        t.Op("ToggleLowBeam", &L::ToggleLowBeam).Op("ToggleHighBeam", &L::ToggleHighBeam);
        t.Op("SetIndicators", &L::SetIndicators);
    }
};

}  // namespace engine
