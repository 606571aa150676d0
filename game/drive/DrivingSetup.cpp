/*
 * Carries the stored control choices over to the driving controls when they start. Install
 * registers a hook in the engine's vehicle settings, and the hook calls Apply with the game data
 * of the controls' own engine. Apply writes both to the controls and to those shared vehicle
 * settings, and it settles the controller type before it shows or hides the steering widgets that
 * depend on it.
 */
#include "game/drive/DrivingSetup.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/vehicle/DrivingControls.h"
#include "engine/vehicle/VehicleSettings.h"
#include "game/boot/DATA.h"
#include "game/boot/GameData.h"
#include "game/boot/StoreKeys.h"
#include "game/drive/SteeringWheel.h"
#include "game/settings/StoredSettings.h"

namespace game {
namespace {

// Marks an engine whose controls already have the hook.
struct DrivingSetupInstalled : engine::EngineSystem {};

void Show(engine::Button* button, bool on) {
    if (button) button->gameObject()->SetActive(on);
}

}  // namespace

void DrivingSetup::Apply(engine::DrivingControls& controls, const DATA& data) {
    engine::Engine& engine = controls.engine();
    engine::VehicleSettings& vehicles = engine::VehicleSettings::Of(engine);

    controls.useGradualGasPedal = data.GetInt(StoreKeys::Pedal) == 1;
    const float sensor = data.GetFloat(StoreKeys::Sensor);
    // A zero, negative or non-finite stored value leaves the controls with the sensitivity they
    // already have.
    if (std::isfinite(sensor) && sensor > 0.0f) controls.tiltSensitivity = sensor;

    const int gearCar = data.GetInt(StoreKeys::GearCar);
    // A stored value that maps to no gearbox kind leaves the current setting alone.
    if (auto automatic = StoredSettings::AutomaticGearFor(gearCar)) vehicles.useAutomaticGear = *automatic;
    const bool gearButtons = data.GetInt(StoreKeys::Gear) == 1 || gearCar == 1;
    Show(controls.gearUpButton, gearButtons);
    Show(controls.gearDownButton, gearButtons);

    if (auto type = StoredSettings::ControllerTypeFor(data.GetInt(StoreKeys::ControlWith)))
        vehicles.controllerType = *type;
    // Tests the type now in force, so a tilt type that was already set is replaced as well. This
    // has to come before the visibility lines below, which read the final type.
    if (vehicles.controllerType == engine::ControllerType::Tilt &&
        !engine::Input::Of(engine).accelerometerSupported)
        vehicles.controllerType = engine::ControllerType::TouchButtons;
    const bool buttons = vehicles.controllerType == engine::ControllerType::TouchButtons;
    Show(controls.leftButton, buttons);
    Show(controls.rightButton, buttons);
    for (SteeringWheel* wheel : controls.gameObject()->GetComponentsInChildren<SteeringWheel>(true))
        wheel->gameObject()->SetActive(vehicles.controllerType == engine::ControllerType::SteeringWheel);
}

void DrivingSetup::Install(engine::Engine& engine) {
    // The marker belongs to the engine, so a second Install on the same engine adds no second
    // hook.
    if (engine.GetSystem<DrivingSetupInstalled>()) return;
    engine.AddSystem<DrivingSetupInstalled>();
    engine::VehicleSettings::Of(engine).controlsStartHooks.push_back(
        [](engine::DrivingControls& controls) { Apply(controls, GameData::Of(controls.engine())); });
}

}  // namespace game
