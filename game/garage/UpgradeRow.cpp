/*
 * Holds the constant table that describes the five garage upgrades, with lookups over it and the
 * arithmetic of a level's step. A caller with an item number or a data file name gets the row from
 * Find, then reaches the panel's and the car's fields through the row's member pointers.
 * UpgradeSteps uses the same item numbers for its slots, so the item values, the order of All and
 * the slots must stay in line.
 */
#include "game/garage/UpgradeRow.h"

#include <cassert>

#include "engine/vehicle/CarController.h"
#include "game/boot/DATA.h"
#include "game/garage/UpgradeCar.h"
#include "game/garage/UpgradeHandler.h"
#include "game/settings/EffectSounds.h"

namespace game {

using C = engine::CarController;
using D = DATA;
using E = EffectSounds;
using H = UpgradeHandler;
using U = CarUpgrades;

// clang-format off
const UpgradeRow Upgrades::Nitro{
    1, "nitro", D::NitroLevel, 1, "؟ ﻦﯿﺷﺎﻣ ﯼﻭﺭ ﻭﺮﺘﯿﻧ ﺐﺼﻧ", &E::InstallNitroPlay,
    {&H::NitroLevel, nullptr, nullptr, nullptr}, &H::NitroPrice, nullptr, &H::CantUpgardeNitro, nullptr,
    &U::nitro, &C::useNOS, nullptr, "useNOS"};
const UpgradeRow Upgrades::Backfire{
    2, "backFire", D::BackFireLevel, 1, "؟ ﻦﯿﺷﺎﻣ ﯼﻭﺭ ﺮﯾﺎﻓ ﮏﺑ ﺐﺼﻧ", &E::InstallBackfirePlay,
    {&H::BackfireLevel, nullptr, nullptr, nullptr}, &H::BackfirePrice, nullptr, &H::CantUpgardeBackfire, nullptr,
    &U::backFire, &C::useExhaustFlame, nullptr, "useExhaustFlame"};
// A stepped row fills four images, the step prices and the next index, and leaves the single price
// and the switch null; the two installs above do the reverse.
const UpgradeRow Upgrades::Motor{
    3, "engine", D::MotorLevel, 4, "؟ ﯼﺪﻌﺑ ﺢﻄﺳ ﻪﺑ ﺭﻮﺗﻮﻣ ﺀﺎﻘﺗﺭﺍ", &E::UpgradeMotorPlay,
    {&H::MotorLevel1, &H::MotorLevel2, &H::MotorLevel3, &H::MotorLevel4}, nullptr, &H::MotorPrices, &H::CantUpgardeMotor, &H::motorINX,
    &U::motor, nullptr, &C::maxspeed, "maxspeed"};
const UpgradeRow Upgrades::Gearbox{
    4, "gearbox", D::GearboxLevel, 4, "؟ ﯼﺪﻌﺑ ﺢﻄﺳ ﻪﺑ ﻩﺪﻧﺩ ﻪﺒﻌﺟ ﺀﺎﻘﺗﺭﺍ", &E::UpgradeGearboxPlay,
    {&H::GearboxLevel1, &H::GearboxLevel2, &H::GearboxLevel3, &H::GearboxLevel4}, nullptr, &H::GearboxPrices, &H::CantUpgardeGearbox, &H::gearboxINX,
    &U::gearbox, nullptr, &C::engineTorque, "engineTorque"};
const UpgradeRow Upgrades::Brake{
    5, "brake", D::BrakeLevel, 4, "؟ ﯼﺪﻌﺑ ﺢﻄﺳ ﻪﺑ ﺰﻣﺮﺗ ﺀﺎﻘﺗﺭﺍ", &E::UpgradeBrakePlay,
    {&H::BrakeLevel1, &H::BrakeLevel2, &H::BrakeLevel3, &H::BrakeLevel4}, nullptr, &H::BrakePrices, &H::CantUpgardeBrake, &H::brakeINX,
    &U::brake, nullptr, &C::brakeTorque, "brakeTorque"};
// clang-format on

const std::array<const UpgradeRow*, 5> Upgrades::All = {&Nitro, &Backfire, &Motor, &Gearbox, &Brake};

// Item n sits at All[n - 1], so 5 gives the brake row, while 0 and 6 give null. The test against 1
// is what keeps item 0 from indexing with -1.
const UpgradeRow* Upgrades::Find(int item) {
    return item >= 1 && static_cast<size_t>(item) <= All.size() ? All[static_cast<size_t>(item - 1)]
                                                                : nullptr;
}

const UpgradeRow* Upgrades::Find(std::string_view name) {
    for (const UpgradeRow* row : All)
        if (row->name == name) return row;
    return nullptr;
}

// Replaces the row's whole list. Entry 0 belongs to level 0, so covering levels 0 to 4 of a
// stepped upgrade takes five entries.
void UpgradeSteps::Set(const UpgradeRow& row, std::vector<UpgradeStep> levels) {
    assert(row.item >= 1 && static_cast<size_t>(row.item) <= levels_.size());
    levels_[static_cast<size_t>(row.item - 1)] = std::move(levels);
}

// The reference points into this object, so a later Set for the same row changes what the caller
// sees.
const std::vector<UpgradeStep>& UpgradeSteps::Of(const UpgradeRow& row) const {
    assert(row.item >= 1 && static_cast<size_t>(row.item) <= levels_.size());
    return levels_[static_cast<size_t>(row.item - 1)];
}

// With a level 0 step of add -20 and times 1, a value of 180 becomes 160. A level that is negative
// or past the end of the list returns 180 unchanged.
float UpgradeSteps::Apply(const UpgradeRow& row, int level, float value) const {
    const std::vector<UpgradeStep>& steps = Of(row);
    return level >= 0 && static_cast<size_t>(level) < steps.size()
               ? steps[static_cast<size_t>(level)].Apply(value)
               : value;
}

}  // namespace game
