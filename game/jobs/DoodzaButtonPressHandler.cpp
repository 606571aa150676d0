/*
 * Plays the car's smoke while a button is held. Start hides the object if the selected car has no
 * device; otherwise it begins the search for the player's car and ties press and release to Play
 * and Stop.
 */
#include "game/jobs/DoodzaButtonPressHandler.h"

#include "engine/core/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/vehicle/CarController.h"
#include "game/boot/DATA.h"
#include "game/boot/GameData.h"
#include "game/drive/FindPlayer.h"
#include "game/garage/Customizeation_V3.h"

namespace game {

void DoodzaButtonPressHandler::Start() {
    DATA& data = GameData::Of(engine());
    if (!data.GetBool(data.SelectedCarKey(DATA::Option_InstallDoodza, 0))) {
        gameObject()->SetActive(false);
        return;
    }
    StartCoroutine(FindPlayer(*this, PlayerCar));
    if (auto* button = GetComponent<engine::Button>()) {
        // The listeners hold a Ref, so a press after this component is gone does nothing.
        engine::Ref<DoodzaButtonPressHandler> self(this);
        button->onPress.AddListener([self] {
            if (self) self->Pressed();
        });
        button->onRelease.AddListener([self] {
            if (self) self->Released();
        });
    }
}

void DoodzaButtonPressHandler::Pressed() {
    // Looked up at each press, because PlayerCar may be filled after Start and a car may have no
    // smoke.
    if (auto* dress = PlayerCar ? PlayerCar->GetComponent<Customizeation_V3>() : nullptr;
        dress && dress->Doodza)
        dress->Doodza->Play();
}

void DoodzaButtonPressHandler::Released() {
    if (auto* dress = PlayerCar ? PlayerCar->GetComponent<Customizeation_V3>() : nullptr;
        dress && dress->Doodza)
        dress->Doodza->Stop();
}

}  // namespace game
