#pragma once

#include "engine/reflect/Reflect.h"

namespace game {

/// The start marker of a parking level: the player's car is created at its position and rotation.
class SpawnChild : public engine::Component {
    VORNIK_COMPONENT(SpawnChild)
public:
    static void Reflect(engine::TypeBuilder<SpawnChild>&) {}
};

}  // namespace game
