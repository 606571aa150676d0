#pragma once

#include <string_view>

namespace engine {
class CarController;
class Engine;
}  // namespace engine

namespace game {

class DATA;
class UpgradeSteps;

/// What a car brings onto a map from the store: the chosen car's upgrade levels and the damage
/// settings of the settings screen.
struct CarUpgrades {
    // The levels, one per UpgradeRow (its `carLevel`).
    int nitro = 0;
    int backFire = 0;
    int motor = 0;
    int gearbox = 0;
    int brake = 0;
    int damageState = 0;
    int damagePower = 0;
    int damageProxy = 0;
    int damageInterplate = 0;

    /// The chosen car's levels ("CAR_" + Car_Selected() + "_NL", ...) and the four damage keys.
    static CarUpgrades Read(const DATA& data);
};

/// The car creation step's upgrade: in any scene but "Garage", a car tagged "Player" gets the chosen
/// car's levels and the damage settings; anything else is left as its model has it.
void UpgradeCar(engine::CarController& car, std::string_view sceneName, const DATA& data,
                const UpgradeSteps& steps);
/// Puts the levels and damage settings on a car: each upgrade's flag on when installed (nitro,
/// exhaust flames), each stepped upgrade's value (top speed, engine torque, brake torque) changed
/// by its level's step; the damage switch, randomisation, radius and maximum for the settings.
/// Levels and settings outside their ranges leave the model's values.
void ApplyUpgrades(engine::CarController& car, const CarUpgrades& upgrades, const UpgradeSteps& steps);
/// Adds UpgradeCar with these steps to the vehicle package's car creation hooks of this engine
/// (once, however often it is called; a later call only replaces the steps). A car of a map that is
/// not tagged yet when it is created is looked at again on the next frame (the map's spawner tags
/// the player's car right after creating it). The game installs it at start (InstallGameRules).
void InstallUpgradeCar(engine::Engine& engine, UpgradeSteps steps);
/// The steps installed on this engine; null before InstallUpgradeCar.
const UpgradeSteps* InstalledUpgradeSteps(engine::Engine& engine);

}  // namespace game
