#include "game/drive/StopGame.h"

#include <stdexcept>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/vehicle/CarController.h"
#include "game/boot/LoadingScript.h"
#include "game/boot/SceneNames.h"
#include "game/content/BundlePaths.h"
#include "game/drive/FindPlayer.h"
#include "game/drive/NetworkShutdown.h"

namespace game {

void StopGame::Start() {
    StartCoroutine(FindPlayer(*this, PlayerCar));
    exit_.Capture(engine());
    Loading = FindLoader(engine());
    if (Loading && Loading->Audio) Loading->Audio->mute = true;
    engine::Ref<StopGame> self(this);
    auto bind = [&](engine::Button* button, void (StopGame::*operation)()) {
        if (!button) return;
        button->onClick.AddListener([self, operation] {
            if (self) (self.get()->*operation)();
        });
    };
    bind(StopGameButton, &StopGame::PauseGame);
    bind(ContinueGameButton, &StopGame::Continuee);
    bind(RestartGameButton, &StopGame::RestartGame);
    bind(BackToGarageButton, &StopGame::LoadGarage);
}

void StopGame::PauseGame() {
    if (!StopGamePanel) throw std::runtime_error("StopGame: StopGamePanel is not set");
    StopGamePanel->SetActive(true);
    if (PlayerCar) PlayerCar->canControl = false;
}

void StopGame::Continuee() {
    if (!StopGamePanel) throw std::runtime_error("StopGame: StopGamePanel is not set");
    StopGamePanel->SetActive(false);
    if (PlayerCar) PlayerCar->canControl = true;
}

void StopGame::RestartGame() {
    const std::string& active = engine().sceneManager().activeSceneName();
    if (active == SceneNames::City)
        LoadCity();
    else if (active == SceneNames::Parking)
        LoadParking();
    else if (active == SceneNames::Airport)
        LoadAirport();
}

void StopGame::LoadGarage() {
    if (!Loading) throw std::runtime_error("StopGame: no loading screen to leave the map with");
    if (engine().sceneManager().activeSceneName() == SceneNames::CityLocalMulti) {
        NetworkShutdown* network = nullptr;
        for (const auto& component : gameObject()->components())
            if ((network = dynamic_cast<NetworkShutdown*>(component.get()))) break;
        if (network) network->ShotdownVornikNetwork();
    }
    LeaveFor(SceneNames::Garage);
}

void StopGame::LoadCity() {
    LeaveFor(SceneNames::City);
}

void StopGame::LoadAirport() {
    LeaveFor(SceneNames::Airport);
}

void StopGame::LoadParking() {
    LeaveFor(SceneNames::Parking);
}

void StopGame::LoadChalosMap() {
    if (!Loading) throw std::runtime_error("StopGame: no loading screen to leave the map with");
    // The car is switched off only once the bundle has opened: a missing or bad bundle leaves the
    // player driving this map.
    engine::Ref<StopGame> self(this);
    Loading->LoadBundleLevel(
        MountainMapBundleName(engine()),
        [self] {
            if (!self) return;
            for (engine::GameObject* object : self->exit_.gameObjects()) object->SetActive(false);
            for (engine::GameObject* object : self->exit_.players()) object->SetActive(false);
            if (self->Loading && self->Loading->Audio) self->Loading->Audio->mute = false;
        },
        nullptr);
}

void StopGame::LeaveFor(std::string_view scene) {
    // Checked before anything is switched off, so that a map without a loader stays playable.
    if (!Loading) throw std::runtime_error("StopGame: no loading screen to leave the map with");
    exit_.Leave(*Loading, scene);
}

void StopGame::Reflect(engine::TypeBuilder<StopGame>& t) {
    VORNIK_FIELDS(t, StopGamePanel, Loading, StopGameButton, ContinueGameButton, RestartGameButton,
                  BackToGarageButton);
    t.Op("PauseGame", &StopGame::PauseGame)
        .Op("Continuee", &StopGame::Continuee)
        .Op("RestartGame", &StopGame::RestartGame)
        .Op("LoadGarage", &StopGame::LoadGarage)
        .Op("LoadCity", &StopGame::LoadCity)
        .Op("LoadAirport", &StopGame::LoadAirport)
        .Op("LoadParking", &StopGame::LoadParking)
        .Op("LoadChalosMap", &StopGame::LoadChalosMap);
}

}  // namespace game
