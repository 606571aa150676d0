/*
 * Resolves the stored car index to a template, spawns that car at StartPos and tags its root.
 */
#include "game/drive/PlayerCarSpawn.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/PlayerVehicleManager.h"
#include "game/boot/DATA.h"
#include "game/boot/GameData.h"
#include "game/boot/StoreKeys.h"

namespace game {

void PlayerCarSpawn::Awake() {
    if (!StartPos) throw std::runtime_error("PlayerCarSpawn: StartPos is not set");
    const int32_t index = GameData::Of(engine()).GetInt(StoreKeys::CAR_Selected);
    const engine::Template* car = engine().FindTemplate(TemplateName(index));
    // With a stored 7 and no template "7", template "0" is tried; only when that is missing too
    // does Awake throw.
    if (!car) {
        engine().log().Write("PlayerCarSpawn: no car template for CAR_Selected = " + std::to_string(index) +
                             "; driving car 0");
        car = engine().FindTemplate(TemplateName(0));
    }
    if (!car) throw std::runtime_error("PlayerCarSpawn: no car templates are registered");
    spawned_ = engine::PlayerVehicleManager::Of(engine()).SpawnVehicle(
        *car, StartPos->transform()->position(), StartPos->transform()->rotation(), true, true, true);
    // MapExit::Capture collects objects by this tag, so the car must carry it before the capture
    // to be switched off on leaving.
    if (spawned_) spawned_->gameObject()->SetTag("Player");
}

}  // namespace game
