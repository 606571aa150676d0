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
#include "game/garage/UpgradeProsess.h"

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
    u.nitro = data.GetInt(data.SelectedCarKey(DATA::NitroLevel));
    u.backFire = data.GetInt(data.SelectedCarKey(DATA::BackFireLevel));
    u.motor = data.GetInt(data.SelectedCarKey(DATA::MotorLevel));
    u.gearbox = data.GetInt(data.SelectedCarKey(DATA::GearboxLevel));
    u.brake = data.GetInt(data.SelectedCarKey(DATA::BrakeLevel));
    u.damageState = data.GetInt("DamageState");
    u.damagePower = data.GetInt("DamagePower");
    u.damageProxy = data.GetInt("DamageProxy");
    u.damageInterplate = data.GetInt("DamageInterplate");
    return u;
}

void ApplyUpgrades(engine::CarController& car, const CarUpgrades& u) {
    car.useNOS = u.nitro != 0;
    car.useExhaustFlame = u.backFire != 0;
    car.maxspeed += UpgradeProsess::SpeedStep(u.motor);
    car.engineTorque += UpgradeProsess::TorqueStep(u.gearbox);
    switch (u.brake) {
        case 0:
            car.brakeTorque -= 500.0f;
            break;
        case 2:
            car.brakeTorque += 500.0f;
            break;
        case 3:
            car.brakeTorque += 800.0f;
            break;
        case 4:
            car.brakeTorque *= 3.0f;
            break;
        default:
            break;
    }
    if (u.damageState == 0) car.useDamage = true;
    if (u.damageState == 1) car.useDamage = false;
    SetDamageLevel(car.damageRandomization, u.damagePower);
    SetDamageLevel(car.damageRadius, u.damageProxy);
    SetDamageLevel(car.maximumDamage, u.damageInterplate);
}

void UpgradeCar(engine::CarController& car, std::string_view sceneName, const DATA& data) {
    if (sceneName == SceneNames::Garage || !car.CompareTag(kPlayerTag)) return;
    ApplyUpgrades(car, CarUpgrades::Read(data));
}

namespace {

// Marks an engine whose car creation hooks hold UpgradeCar already.
struct UpgradeCarInstalled : engine::EngineSystem {};

// A map's spawner may tag its car only once the creation step is over (right after instantiating
// it); such a car is looked at again on the next frame, before anyone drives it.
engine::Routine UpgradeWhenTagged(engine::Ref<engine::CarController> car, std::string scene) {
    co_await engine::NextFrame();
    if (car) UpgradeCar(*car, scene, GameData::Of(car->engine()));
}

}  // namespace

void InstallUpgradeCar(engine::Engine& engine) {
    if (engine.GetSystem<UpgradeCarInstalled>()) return;
    engine.AddSystem<UpgradeCarInstalled>();
    engine::VehicleSettings::Of(engine).carCreatedHooks.push_back([](engine::CarController& car) {
        // The scene the car is made in (a car of a map being loaded belongs to that map already).
        const engine::Scene* scene = car.gameObject()->scene();
        const std::string name = scene ? scene->name() : std::string();
        if (name == SceneNames::Garage) return;
        if (car.CompareTag(kPlayerTag)) {
            UpgradeCar(car, name, GameData::Of(car.engine()));
        } else if (car.gameObject()->activeInHierarchy()) {
            car.StartCoroutine(UpgradeWhenTagged(engine::Ref<engine::CarController>(&car), name));
        }
    });
}

}  // namespace game
