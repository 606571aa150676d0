#pragma once

#include "game/garage/UpgradeRow.h"

namespace engine {
class Engine;
}

namespace game {

/// What the game's rules read from its data files at start (the content loads and checks them).
struct GameRuleData {
    /// What each upgrade level does to a car on a map.
    UpgradeSteps upgradeSteps;
};

/// The one place where the game adds its rules to the engine's packages, once at start before
/// any scene is loaded: a car created on a map takes the chosen car's upgrade levels and the
/// damage settings (UpgradeCar); the stored settings take effect on every scene (StoredSettings)
/// and on the driving controls of every map (DrivingSetup). Calling it again replaces the data and
/// adds no second hook.
void InstallGameRules(engine::Engine& engine, GameRuleData data);

}  // namespace game
