#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "game/drive/MapExit.h"

namespace engine {
class Button;
class CarController;
}  // namespace engine

namespace game {

class LoadingScript;

/// The pause menu of a map scene, and its ways out. At start it runs the player-car lookup,
/// captures the "Destroy" and "Player" objects, mutes the loader's menu music and binds its four
/// buttons. Pausing only blocks the player's input to the car; game time goes on.
class StopGame : public engine::Component {
    VORNIK_COMPONENT(StopGame)
public:
    engine::GameObject* StopGamePanel = nullptr;
    /// Filled by the player-car lookup 2 s after the start (empty when there was no player car).
    engine::Ref<engine::CarController> PlayerCar;
    /// The loading-screen component, found at start.
    game::LoadingScript* Loading = nullptr;
    engine::Button* StopGameButton = nullptr;
    engine::Button* ContinueGameButton = nullptr;
    engine::Button* RestartGameButton = nullptr;
    engine::Button* BackToGarageButton = nullptr;

    void Start() override;

    /// Shows the panel; the player's car stops accepting input (once the lookup found it).
    void PauseGame();
    /// Hides the panel; the car accepts input again.
    void Continuee();
    /// The restart button: reloads "City", "Parking" or "Airport" when that is the active scene;
    /// in any other scene nothing happens.
    void RestartGame();
    /// Back to "Garage"; from "CityLocalMulti" the multiplayer network is shut down first.
    void LoadGarage();
    void LoadCity();
    void LoadAirport();
    void LoadParking();
    void LoadChalosMap();

    /// The objects captured at start: tagged "Player", and tagged "Destroy" (still alive).
    std::vector<engine::GameObject*> Player() const { return exit_.players(); }
    std::vector<engine::GameObject*> gameObjects() const { return exit_.gameObjects(); }

    static void Reflect(engine::TypeBuilder<StopGame>& t);

private:
    void LeaveFor(std::string_view scene);
    MapExit exit_;
};

}  // namespace game
