#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class CarController;
class Component;
}  // namespace engine

namespace game {

/// Seconds of game time the player-car lookup waits after its component starts.
inline constexpr float FindPlayerDelay = 2.0f;

/// The player-car lookup every drive-scene component shares: waits FindPlayerDelay seconds of game
/// time, then stores the vehicle package's active player vehicle in `out` (its `PlayerCar`), once.
/// It does not retry: with no player vehicle at that moment `out` stays empty. Start it from the
/// component's Start: `StartCoroutine(FindPlayer(*this, PlayerCar));` (it stops with `self`).
engine::Routine FindPlayer(engine::Component& self, engine::Ref<engine::CarController>& out);

}  // namespace game
