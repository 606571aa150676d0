/*
 * Passes named input buttons on to the on-screen buttons each frame: Hold sends press and release
 * separately, while Click sends one click as the key goes down. The lights act on the car itself
 * and the engine key on Controls, so neither needs a button.
 */
#include "game/jobs/DrivingKeys.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/UI.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/DrivingControls.h"
#include "engine/vehicle/PlayerVehicleManager.h"
#include "game/garage/Customizeation_V3.h"

namespace game {

void DrivingKeys::Hold(const char* input, engine::Button* button) {
    const engine::Input& in = engine::Input::Of(engine());
    if (!button) return;
    if (in.GetButtonDown(input)) engine::UI::Press(*button);
    // A button that is not held gets no release, even when the key comes up.
    if (in.GetButtonUp(input) && button->isHeld()) engine::UI::Release(*button);
}

void DrivingKeys::Click(const char* input, engine::Button* button) {
    if (button && engine::Input::Of(engine()).GetButtonDown(input)) engine::UI::Click(*button);
}

void DrivingKeys::Update() {
    Click("peno", PenoButton);
    // Names and buttons pair by index: "rear_up" is index 2 and works PadButtons[2], so both
    // arrays must keep the same order.
    for (size_t i = 0; i < PadButtons.size(); ++i) Hold(PadInputs[i], PadButtons[i]);
    Hold("smoke", SmokeButton);
    Click("police", PoliceButton);
    Click("horn", HornButton);
    const engine::Input& in = engine::Input::Of(engine());
    if (in.GetButtonDown("lights")) ToggleLights();
    if (in.GetButtonDown("engine") && Controls) Controls->StartEngine();
}

void DrivingKeys::ToggleLights() {
    engine::CarController* car = engine::PlayerVehicleManager::Of(engine()).activePlayerVehicle();
    if (!car) return;
    car->ToggleLowBeam();
    // Copied from the car after the switch, so the flag agrees with the beam.
    if (auto* dress = car->GetComponent<Customizeation_V3>()) dress->isHeadLightOn = car->lowBeamHeadLightsOn;
}

}  // namespace game
