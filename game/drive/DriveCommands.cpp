/*
 * Hooks a speed query into the automation driver. The car is looked up on every call, so the
 * answer follows whichever vehicle is active at that moment.
 */
#include "game/drive/DriveCommands.h"

#include "engine/automation/ScriptDriver.h"
#include "engine/core/Engine.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/PlayerVehicleManager.h"

namespace game {

void RegisterDriveCommands(engine::ScriptDriver& driver) {
    driver.AddCommand("speed", "", 0, 0, [](engine::ScriptCommand& c) {
        engine::CarController* car = engine::PlayerVehicleManager::Of(c.engine()).activePlayerVehicle();
        if (!car) return engine::CommandResult::Fail("speed: no player car");
        c.Print(engine::FormatNumber(car->speed));
        return engine::CommandResult::Ok();
    });
}

}  // namespace game
