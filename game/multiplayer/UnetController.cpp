/*
 * Compares the active scene's name once at start; later scene changes don't update the flag here.
 */
#include "game/multiplayer/UnetController.h"

#include "engine/core/Engine.h"
#include "game/boot/SceneNames.h"

namespace game {

void UnetController::Start() {
    inMultiplayerScene = engine().sceneManager().activeSceneName() == SceneNames::CityLocalMulti;
}

}  // namespace game
