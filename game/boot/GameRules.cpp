#include "game/boot/GameRules.h"

#include <utility>

#include "game/challenges/CarDriftScene.h"
#include "game/garage/UpgradeCar.h"

namespace game {

void InstallGameRules(engine::Engine& engine, GameRuleData data) {
    InstallUpgradeCar(engine, std::move(data.upgradeSteps));
    InstallDriftScoring(engine);
}

}  // namespace game
