#pragma once

#include "engine/reflect/Reflect.h"

namespace content {

/// The splash's engine turning over: the crank ("Crank") turns, the connecting rod ("Rod") follows its
/// pin, the piston ("Piston") slides in its bore, and the charge ("Flash") burns at the top of every
/// second turn. Runs while enabled (`PistonAnimController` switches it off when the splash ends); a
/// missing part is skipped.
class PistonAnimation : public engine::Component {
    VORNIK_COMPONENT(PistonAnimation)
public:
    /// Crank turns per second, the piston's stroke (twice the crank's throw) and the rod's length
    /// between its pins.
    float speed = 1.2f;
    float stroke = 0.6f;
    float rodLength = 0.9f;
    /// Height of the crank's axis below the engine's origin.
    float crankHeight = 0.9f;

    void Update() override;

    /// Where the piston's pin stands above the crank's axis when the crank is at `angle` radians
    /// from the top: the throw's height plus the rod's upright part.
    static float PinHeight(float angle, float throwRadius, float rodLength);

    static void Reflect(engine::TypeBuilder<PistonAnimation>& t) {
        VORNIK_FIELDS(t, speed, stroke, rodLength, crankHeight);
    }
};

}  // namespace content
