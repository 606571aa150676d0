/*
 * Moves the upgrade table into the car upgrades, then installs drift scoring, the stored settings
 * and the driving setup on the same engine.
 */
#include "game/boot/GameRules.h"

#include <utility>

#include "game/challenges/CarDriftScene.h"
#include "game/drive/DrivingSetup.h"
#include "game/garage/UpgradeCar.h"
#include "game/settings/StoredSettings.h"

namespace game {

void InstallGameRules(engine::Engine& engine, GameRuleData data) {
    InstallUpgradeCar(engine, std::move(data.upgradeSteps));
    InstallDriftScoring(engine);
    StoredSettings::Install(engine);
    DrivingSetup::Install(engine);
}

}  // namespace game
