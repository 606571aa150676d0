#include "game/drive/GoToCity.h"

#include <stdexcept>
#include <string>

#include "engine/core/Engine.h"
#include "game/boot/DATA.h"
#include "game/boot/GameData.h"
#include "game/boot/LoadingScript.h"
#include "game/boot/SceneNames.h"
#include "game/drive/MapExit.h"

namespace game {

void GoToCity::Start() {
    LoadingScript = FindLoader(engine());
}

void GoToCity::LoadCity() {
    if (!LoadingScript) throw std::runtime_error("GoToCity: no loading screen");
    DATA& data = GameData::Of(engine());
    // Below the cap only: a stored count past it (an edited store) is not raised further.
    if (int32_t visits = data.GetInt(VisitKey); visits < VisitCap) data.SetInt(VisitKey, visits + 1);
    Go(SceneNames::City);
}

void GoToCity::LoadCityLocalMulti() {
    Go(SceneNames::CityLocalMulti);
}

void GoToCity::LoadParking() {
    Go(SceneNames::Parking);
}

void GoToCity::LoadVornikCloud() {
    Go(SceneNames::SaveAndLoad);
}

void GoToCity::LoadChalos() {
    Go(SceneNames::MountainMapBundle);
}

void GoToCity::Go(std::string_view scene) {
    if (!LoadingScript) throw std::runtime_error("GoToCity: no loading screen");
    if (GarageUI) GarageUI->SetActive(false);
    LoadingScript->LoadLevel(std::string(scene));
}

void GoToCity::Reflect(engine::TypeBuilder<GoToCity>& t) {
    t.Field("GarageUI", &GoToCity::GarageUI)
        .Field("LoadingScript", &GoToCity::LoadingScript)
        .Op("LoadCity", &GoToCity::LoadCity)
        .Op("LoadCityLocalMulti", &GoToCity::LoadCityLocalMulti)
        .Op("LoadParking", &GoToCity::LoadParking)
        .Op("LoadVornikCloud", &GoToCity::LoadVornikCloud)
        .Op("LoadChalos", &GoToCity::LoadChalos);
}

}  // namespace game
