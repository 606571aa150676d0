/*
 * Collects the map's objects and the loading screen at start, then leaves through MapExit when
 * LoadGarage is called. Start must have run first, since it fills the lists that Leave switches
 * off.
 */
#include "game/drive/GoToGarage.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "game/boot/LoadingScript.h"
#include "game/boot/SceneNames.h"

namespace game {

void GoToGarage::Start() {
    exit_.Capture(engine());
    LoadingScript = FindLoader(engine());
}

void GoToGarage::LoadGarage() {
    if (!LoadingScript) throw std::runtime_error("GoToGarage: no loading screen to leave the map with");
    exit_.Leave(*LoadingScript, SceneNames::Garage);
}

void GoToGarage::Reflect(engine::TypeBuilder<GoToGarage>& t) {
    VORNIK_FIELDS(t, LoadingScript);
    t.Op("LoadGarage", &GoToGarage::LoadGarage);
}

}  // namespace game
