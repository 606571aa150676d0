#include "game/jobs/CityFuel.h"

#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Scene.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/VehicleSettings.h"
#include "game/boot/SceneNames.h"

namespace game {
namespace {

// Marks an engine whose creation hooks hold the rule already.
struct CityFuelInstalled : engine::EngineSystem {};

bool PlayerDrivable(const engine::GameObject& car) {
    for (size_t i = 0; i < car.childCount(); ++i)
        if (car.GetChild(i)->CompareTag("BodyCollider")) return true;
    return false;
}

}  // namespace

void CityFuel::Install(engine::Engine& engine) {
    if (engine.GetSystem<CityFuelInstalled>()) return;
    engine.AddSystem<CityFuelInstalled>();
    engine::VehicleSettings::Of(engine).carCreatedHooks.push_back([](engine::CarController& car) {
        // The scene the car is made in (a car of a map being loaded belongs to that map already).
        const engine::Scene* scene = car.gameObject()->scene();
        const bool city = scene && scene->name() == SceneNames::City;
        car.useFuelConsumption = city && PlayerDrivable(*car.gameObject());
    });
}

}  // namespace game
