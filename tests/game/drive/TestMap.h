#pragma once

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "game/drive/PlayerCarSpawn.h"
#include "game/drive/StopGame.h"
#include "tests/game/drive/DriveWorld.h"

namespace drivetest {

/// A map in a few objects: the chosen car spawned on a ground slab, a pause menu with its panel and
/// four buttons, and one object tagged "Destroy". Register with World::RegisterMap.
inline void BuildTestMap(engine::Scene& scene) {
    engine::GameObject* start = scene.CreateGameObject("StartPos");
    start->transform()->SetPosition({0.0f, 0.6f, 0.0f});
    scene.CreateGameObject("PlayerCarSpawn")->AddComponent<game::PlayerCarSpawn>()->StartPos = start;
    engine::GameObject* ground = scene.CreateGameObject("Ground");
    ground->transform()->SetPosition({0.0f, -0.5f, 0.0f});
    ground->AddComponent<engine::BoxCollider>()->size = {400.0f, 1.0f, 400.0f};
    scene.CreateGameObject("Hud")->SetTag("Destroy");

    engine::GameObject* menuObject = scene.CreateGameObject("StopGameCanvas");
    auto* menu = menuObject->AddComponent<game::StopGame>();
    auto button = [&](const char* name, engine::GameObject& parent) {
        return parent.CreateChild(name)->AddComponent<engine::Button>();
    };
    menu->StopGameButton = button("StopGameButton", *menuObject);
    menu->StopGamePanel = menuObject->CreateChild("StopGamePanel");
    menu->ContinueGameButton = button("ContinueGameButton", *menu->StopGamePanel);
    menu->RestartGameButton = button("RestartGameButton", *menu->StopGamePanel);
    menu->BackToGarageButton = button("BackToGarageButton", *menu->StopGamePanel);
    menu->StopGamePanel->SetActive(false);
}

/// A DriveWorld whose map scenes are test maps, booted to the garage.
struct MapWorld : DriveWorld {
    MapWorld() {
        engine.RegisterTemplate(engine::Template{game::PlayerCarSpawn::TemplateName(0), TestCar().build});
        for (std::string_view name :
             {game::SceneNames::City, game::SceneNames::Airport, game::SceneNames::Parking,
              game::SceneNames::CityLocalMulti, game::SceneNames::MountainMap})
            RegisterMap(name);
        Boot();
    }
    /// Registers a test map under `name` that counts how often it was built.
    void RegisterMap(std::string_view name) {
        engine.sceneManager().Register(std::string(name), [this](engine::Scene& s) {
            ++builds;
            BuildTestMap(s);
        });
    }
    game::StopGame* menu() { return engine.FindObjectOfType<game::StopGame>(); }
    engine::CarController* car() { return players().activePlayerVehicle(); }
    engine::AudioSource* music() { return loader()->Audio; }
    int builds = 0;
};

}  // namespace drivetest
