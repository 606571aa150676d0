#include "game/garage/UpgradeCar.h"

#include <array>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/VehicleSettings.h"
#include "game/boot/DATA.h"
#include "game/boot/GameData.h"
#include "game/boot/SceneNames.h"
#include "game/boot/StoreKeys.h"
#include "game/garage/UpgradeRow.h"

namespace game {
namespace {

constexpr char kPlayerTag[] = "Player";
constexpr std::array<float, 3> kDamageLevels{0.4f, 0.9f, 1.2f};

// Sets `value` to the damage level of `setting` (0-2); another setting leaves it.
void SetDamageLevel(float& value, int setting) {
    if (setting >= 0 && static_cast<size_t>(setting) < kDamageLevels.size())
        value = kDamageLevels[static_cast<size_t>(setting)];
}

}  // namespace

CarUpgrades CarUpgrades::Read(const DATA& data) {
    CarUpgrades u;
    for (const UpgradeRow* row : Upgrades::All)
        u.*row->carLevel = data.GetInt(data.SelectedCarKey(row->fragment));
    u.damageState = data.GetInt(StoreKeys::DamageState);
    u.damagePower = data.GetInt(StoreKeys::DamagePower);
    u.damageProxy = data.GetInt(StoreKeys::DamageProxy);
    u.damageInterplate = data.GetInt(StoreKeys::DamageInterplate);
    return u;
}

void ApplyUpgrades(engine::CarController& car, const CarUpgrades& u, const UpgradeSteps& steps) {
    for (const UpgradeRow* row : Upgrades::All) {
        const int level = u.*row->carLevel;
        if (row->switches) car.*row->switches = level != 0;
        if (row->changes) car.*row->changes = steps.Apply(*row, level, car.*row->changes);
    }
    if (u.damageState == 0) car.useDamage = true;
    if (u.damageState == 1) car.useDamage = false;
    SetDamageLevel(car.damageRandomization, u.damagePower);
    SetDamageLevel(car.damageRadius, u.damageProxy);
    SetDamageLevel(car.maximumDamage, u.damageInterplate);
}

void UpgradeCar(engine::CarController& car, std::string_view sceneName, const DATA& data,
                const UpgradeSteps& steps) {
    if (sceneName == SceneNames::Garage || !car.CompareTag(kPlayerTag)) return;
    ApplyUpgrades(car, CarUpgrades::Read(data), steps);
}

namespace {

// Holds the steps of an engine whose car creation hooks hold UpgradeCar already.
struct UpgradeCarInstalled : engine::EngineSystem {
    UpgradeSteps steps;
};

// A map's spawner may tag its car only once the creation step is over (right after instantiating
// it); such a car is looked at again on the next frame, before anyone drives it.
engine::Routine UpgradeWhenTagged(engine::Ref<engine::CarController> car, std::string scene) {
    co_await engine::NextFrame();
    if (!car) co_return;
    if (const UpgradeSteps* steps = InstalledUpgradeSteps(car->engine()))
        UpgradeCar(*car, scene, GameData::Of(car->engine()), *steps);
}

}  // namespace

const UpgradeSteps* InstalledUpgradeSteps(engine::Engine& engine) {
    auto* installed = engine.GetSystem<UpgradeCarInstalled>();
    return installed ? &installed->steps : nullptr;
}

void InstallUpgradeCar(engine::Engine& engine, UpgradeSteps steps) {
    if (auto* installed = engine.GetSystem<UpgradeCarInstalled>()) {
        installed->steps = std::move(steps);
        return;
    }
    engine.AddSystem<UpgradeCarInstalled>().steps = std::move(steps);
    engine::VehicleSettings::Of(engine).carCreatedHooks.push_back([](engine::CarController& car) {
        // The scene the car is made in (a car of a map being loaded belongs to that map already).
        const engine::Scene* scene = car.gameObject()->scene();
        const std::string name = scene ? scene->name() : std::string();
        if (name == SceneNames::Garage) return;
        if (car.CompareTag(kPlayerTag)) {
            if (const UpgradeSteps* steps = InstalledUpgradeSteps(car.engine()))
                UpgradeCar(car, name, GameData::Of(car.engine()), *steps);
        } else if (car.gameObject()->activeInHierarchy()) {
            car.StartCoroutine(UpgradeWhenTagged(engine::Ref<engine::CarController>(&car), name));
        }
    });
}

}  // namespace game
