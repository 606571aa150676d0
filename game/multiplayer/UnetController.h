#pragma once

#include "engine/core/Component.h"
#include "engine/reflect/Reflect.h"

namespace game {

/// A component of the multiplayer scene: at start it checks whether the active scene is
/// "CityLocalMulti" and does nothing else.
class UnetController : public engine::Component {
    VORNIK_COMPONENT(UnetController)
public:
    /// What the start found.
    bool inMultiplayerScene = false;

    void Start() override;

    static void Reflect(engine::TypeBuilder<UnetController>& t) { VORNIK_FIELDS(t, inMultiplayerScene); }
};

}  // namespace game
