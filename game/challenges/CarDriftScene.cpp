/*
 * Feeds the DriftManager from the player's car through three vehicle hooks. The creation hook
 * attaches a CarDriftScene and records whether the car's scene is the airport. The fixed-step and
 * per-frame hooks both ask Scoring first, which returns null for a car that must not report.
 */
#include "game/challenges/CarDriftScene.h"

#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Scene.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/PlayerVehicleManager.h"
#include "engine/vehicle/VehicleSettings.h"
#include "game/boot/SceneNames.h"
#include "game/challenges/DriftManager.h"

namespace game {

namespace {

// Marks an engine whose vehicle hooks hold the drift additions already.
struct DriftScoringInstalled : engine::EngineSystem {};

// The additions of a car that is the player's car in the drift scene, or null.
CarDriftScene* Scoring(engine::CarController& car) {
    // Tested on each call, so reporting follows a change of the active vehicle.
    if (engine::PlayerVehicleManager::Of(car.engine()).activePlayerVehicle() != &car) return nullptr;
    auto* drift = car.gameObject()->GetComponent<CarDriftScene>();
    if (!drift || !drift->isAirportSceneForDrifting) return nullptr;
    // A manager that did not exist when the car was made is searched for again here until one is
    // found.
    if (!drift->manager) drift->manager = car.engine().FindObjectOfType<DriftManager>();
    return drift->manager ? drift : nullptr;
}

}  // namespace

void InstallDriftScoring(engine::Engine& engine) {
    // Without this marker a second call would push the hooks again, and each step would be
    // reported twice.
    if (engine.GetSystem<DriftScoringInstalled>()) return;
    engine.AddSystem<DriftScoringInstalled>();
    engine::VehicleSettings& settings = engine::VehicleSettings::Of(engine);
    settings.carCreatedHooks.push_back([](engine::CarController& car) {
        const engine::Scene* scene = car.gameObject()->scene();
        auto* drift = car.gameObject()->GetComponent<CarDriftScene>();
        if (!drift) drift = car.gameObject()->AddComponent<CarDriftScene>();
        drift->isAirportSceneForDrifting = scene && scene->name() == SceneNames::Airport;
        if (drift->isAirportSceneForDrifting) drift->manager = car.engine().FindObjectOfType<DriftManager>();
    });
    settings.carFixedStepHooks.push_back([](engine::CarController& car) {
        CarDriftScene* drift = Scoring(car);
        if (!drift) return;
        // Sent on every physics step, not only on a change, so the manager gets the same call
        // repeatedly while the state lasts.
        if (car.driftingNow)
            drift->manager->StartDrift();
        else
            drift->manager->EndDrift();
    });
    settings.carUpdateHooks.push_back([](engine::CarController& car) {
        CarDriftScene* drift = Scoring(car);
        if (!drift) return;
        drift->manager->isDriftingTemp = car.driftingNow;
        drift->manager->speed = car.speed;
    });
}

}  // namespace game
