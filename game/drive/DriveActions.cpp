/*
 * Routes named input buttons and on-screen buttons to the same methods, so both behave alike.
 * Start binds the on-screen ones and decides who handles engine and lights; Update polls the named
 * ones. The car, camera and pause menu are looked up at the time of each action, so a replaced car
 * needs no rebinding.
 */
#include "game/drive/DriveActions.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/PlayerVehicleManager.h"
#include "game/drive/ChaseCamera.h"
#include "game/drive/StopGame.h"
#include "game/garage/Customizeation_V3.h"
#include "game/jobs/DrivingKeys.h"

namespace game {

void DriveActions::Start() {
    // Decided once at start. If this class and DrivingKeys both toggled on one press, the second
    // toggle would undo the first.
    ownEngineAndLights_ = FindObjectOfType<DrivingKeys>(true) == nullptr;
    engine::Ref<DriveActions> self(this);
    auto bind = [&](engine::Button* button, void (DriveActions::*op)()) {
        if (!button) return;
        // Captures copies, because the listener outlives this call; the Ref makes a click do
        // nothing once the component is gone.
        button->onClick.AddListener([self, op] {
            if (self) (self.get()->*op)();
        });
    };
    bind(CameraButton, &DriveActions::NextCamera);
    bind(IndicatorLeftButton, &DriveActions::IndicatorLeft);
    bind(IndicatorRightButton, &DriveActions::IndicatorRight);
    bind(HazardButton, &DriveActions::Hazard);
    bind(HighBeamButton, &DriveActions::ToggleHighBeam);
}

bool DriveActions::Pressed(std::string_view button) const {
    return engine::Input::Of(engine()).GetButtonDown(button);
}

engine::CarController* DriveActions::Car() {
    return engine::PlayerVehicleManager::Of(engine()).activePlayerVehicle();
}

void DriveActions::Update() {
    const engine::Input& in = engine::Input::Of(engine());
    // Joined in one condition, so a press that arrives both ways toggles the pause once instead of
    // pausing and resuming in the same frame.
    if (Pressed("escape") || in.GetKeyDown(engine::KeyCode::Escape)) TogglePause();
    if (Pressed("camera")) NextCamera();
    if (Pressed("indicator_left")) IndicatorLeft();
    if (Pressed("indicator_right")) IndicatorRight();
    if (Pressed("hazard")) Hazard();
    if (Pressed("high_beam")) ToggleHighBeam();
    // Actions above this line work on every map; engine and lights below only where no DrivingKeys
    // was found.
    if (!ownEngineAndLights_) return;
    engine::CarController* car = Car();
    if (!car) return;
    if (Pressed("engine")) car->KillOrStartEngine();
    if (Pressed("lights")) {
        car->ToggleLowBeam();
        // Copied after the toggle, so the flag matches the lights' new state.
        if (auto* dress = car->GetComponent<Customizeation_V3>())
            dress->isHeadLightOn = car->lowBeamHeadLightsOn;
    }
}

void DriveActions::NextCamera() {
    if (ChaseCamera* camera = FindObjectOfType<ChaseCamera>()) camera->NextView();
}

void DriveActions::TogglePause() {
    StopGame* menu = FindObjectOfType<StopGame>();
    if (!menu || !menu->StopGamePanel) return;
    // The panel's visibility serves as the paused state; no separate flag is kept here.
    if (menu->StopGamePanel->activeSelf())
        menu->Continuee();
    else
        menu->PauseGame();
}

void DriveActions::Indicate(int which) {
    using engine::IndicatorsOn;
    // The order must match the indices passed by IndicatorRight (0), IndicatorLeft (1) and Hazard
    // (2); the index is not checked.
    static constexpr IndicatorsOn kStates[] = {IndicatorsOn::Right, IndicatorsOn::Left, IndicatorsOn::All};
    engine::CarController* car = Car();
    if (!car) return;
    const int wanted = static_cast<int>(kStates[which]);
    // With left on, Hazard switches to all, and Hazard again switches off; left is not restored.
    car->SetIndicators(car->indicatorsOn == wanted ? static_cast<int>(IndicatorsOn::Off) : wanted);
}

void DriveActions::ToggleHighBeam() {
    if (engine::CarController* car = Car()) car->ToggleHighBeam();
}

void DriveActions::Reflect(engine::TypeBuilder<DriveActions>& t) {
    using D = DriveActions;
    VORNIK_FIELDS(t, CameraButton, HighBeamButton, IndicatorLeftButton, IndicatorRightButton, HazardButton);
    t.Op("NextCamera", &D::NextCamera).Op("TogglePause", &D::TogglePause);
    t.Op("IndicatorLeft", &D::IndicatorLeft)
        .Op("IndicatorRight", &D::IndicatorRight)
        .Op("Hazard", &D::Hazard);
    t.Op("ToggleHighBeam", &D::ToggleHighBeam);
}

}  // namespace game
