#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class CarController;
class Image;
}  // namespace engine

namespace game {

class EffectSounds;
class UpgradeHandler;
struct CarUpgrades;

/// One level's change of a car value on a map: value × times + add.
struct UpgradeStep {
    float add = 0.0f;
    float times = 1.0f;

    float Apply(float value) const { return value * times + add; }
    bool operator==(const UpgradeStep&) const = default;
};

/// What makes one performance upgrade differ from the others: its level key and levels, the
/// question and sound of its purchase, its widgets on the garage's upgrade panel, and what its
/// level changes on the car of a map. The prices and what each level does (the steps) are data:
/// assets/prices/upgrades.json, entry `name`.
struct UpgradeRow {
    /// CallUpgrade's item number and ItemIndex (1-5).
    int item;
    /// Its entry in the data file ("nitro", "engine").
    std::string_view name;
    /// The per-car level key: "CAR_" + car + fragment (a missing key is level 0).
    std::string_view fragment;
    /// The highest level: 1 for a one-time install, 4 for an upgrade in four steps.
    int maxLevel;
    /// Asked before buying the next level.
    std::string_view question;
    /// Played after a purchase.
    void (EffectSounds::*sound)();

    /// The panel's level images, one per level (an install has one, the rest are null).
    std::array<engine::Image * UpgradeHandler::*, 4> images;
    /// The panel's price texts: one for an install (`price`), one per step otherwise (`stepPrices`,
    /// entry n the price from level n to n + 1); the other one is null.
    std::string UpgradeHandler::*price;
    std::vector<std::string> UpgradeHandler::*stepPrices;
    /// True while the upgrade is at its maximum.
    bool UpgradeHandler::*cantUpgrade;
    /// The index of the next step's price (stepped upgrades; null for an install).
    int UpgradeHandler::*nextIndex;

    /// The level as it is carried onto a map.
    int CarUpgrades::*carLevel;
    /// What the level changes on the car: an install switches a flag on when its level is not 0;
    /// a stepped upgrade changes a value by its level's step. The other one is null.
    bool engine::CarController::*switches;
    float engine::CarController::*changes;
    /// The name of that car value in the data file ("maxspeed").
    std::string_view changesName;

    bool install() const { return maxLevel == 1; }
};

/// The five upgrades, one row each (the table is in UpgradeRow.cpp: the rows point at private
/// fields of the panel, which befriends this struct).
struct Upgrades {
    static const UpgradeRow Nitro, Backfire, Motor, Gearbox, Brake;
    /// Every row, in item order (nitro, back-fire, engine, gearbox, brakes).
    static const std::array<const UpgradeRow*, 5> All;
    /// The row of item 1-5, or null.
    static const UpgradeRow* Find(int item);
    /// The row of a data file entry, or null.
    static const UpgradeRow* Find(std::string_view name);
};

/// What each level of each stepped upgrade does to the car, as the data file says: entry L of a
/// row is level L's step. A level without a step (an edited store, or an install) leaves the
/// car's value as its model has it.
class UpgradeSteps {
public:
    void Set(const UpgradeRow& row, std::vector<UpgradeStep> levels);
    const std::vector<UpgradeStep>& Of(const UpgradeRow& row) const;
    /// `value` changed by level `level` of `row`.
    float Apply(const UpgradeRow& row, int level, float value) const;

    bool operator==(const UpgradeSteps&) const = default;

private:
    std::array<std::vector<UpgradeStep>, 5> levels_;  // by item - 1
};

}  // namespace game
