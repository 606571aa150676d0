#pragma once

#include "engine/reflect/Reflect.h"

namespace content {

/// The splash's piston stroke: moves the object's child "Piston" up and down while enabled
/// (`PistonAnimController` switches it off when the splash ends).
class PistonAnimation : public engine::Component {
    VORNIK_COMPONENT(PistonAnimation)
public:
    /// Strokes per second and stroke height.
    float speed = 2.0f;
    float stroke = 0.6f;

    void Update() override;

    static void Reflect(engine::TypeBuilder<PistonAnimation>& t) { VORNIK_FIELDS(t, speed, stroke); }
};

}  // namespace content
