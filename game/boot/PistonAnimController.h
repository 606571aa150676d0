#pragma once

#include "engine/core/Routine.h"
#include "engine/reflect/Reflect.h"

namespace game {

/// The splash scene's engine-piston animation: when made, turns anti-aliasing and vertical sync
/// off and aims at 60 frames per second; 4 s after it starts, switches the animation on its
/// object off (the component named "PistonAnimation") and loads "Loading".
class PistonAnimController : public engine::Component {
    VORNIK_COMPONENT(PistonAnimController)
public:
    static constexpr float SplashSeconds = 4.0f;
    static constexpr char AnimationType[] = "PistonAnimation";

    void Awake() override;
    void Start() override;

    static void Reflect(engine::TypeBuilder<PistonAnimController>&) {}

private:
    engine::Routine ShowSplash();
};

}  // namespace game
