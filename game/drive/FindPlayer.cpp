/*
 * Waits out the delay, then fills the caller's reference once. The routine keeps `out` by
 * reference across the wait, so that variable must outlive it.
 */
#include "game/drive/FindPlayer.h"

#include "engine/core/Component.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/PlayerVehicleManager.h"

namespace game {

engine::Routine FindPlayer(engine::Component& self, engine::Ref<engine::CarController>& out) {
    co_await engine::WaitForSeconds(FindPlayerDelay);
    out = engine::PlayerVehicleManager::Of(self.engine()).activePlayerVehicle();
}

}  // namespace game
