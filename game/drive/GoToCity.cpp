/*
 * Loads the scenes behind the garage's buttons through the loading screen that Start looks up.
 * Four of the buttons share Go, which hides the garage and then loads. LoadChalos takes its own
 * path because its map comes from a bundle that may fail to open, so there the hiding waits for
 * the success callback. Both paths throw when there is no loading screen.
 */
#include "game/drive/GoToCity.h"

#include <stdexcept>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "game/boot/DATA.h"
#include "game/boot/GameData.h"
#include "game/boot/LoadingScript.h"
#include "game/boot/SceneNames.h"
#include "game/content/AssetDownloader.h"
#include "game/content/BundlePaths.h"
#include "game/drive/MapExit.h"

namespace game {

void GoToCity::Start() {
    LoadingScript = FindLoader(engine());
}

void GoToCity::LoadCity() {
    if (!LoadingScript) throw std::runtime_error("GoToCity: no loading screen");
    // The visit is counted before the load begins: a stored 99 becomes 100, and a stored 100
    // stays.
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
    if (!LoadingScript) throw std::runtime_error("GoToCity: no loading screen");
    // The garage stays as it is until the bundle has opened; a missing or bad bundle brings the
    // download offer back instead.
    engine::Ref<GoToCity> self(this);
    // The callbacks hold a reference and test it, because this component may be gone by the time
    // the loader reports back.
    LoadingScript->LoadBundleLevel(
        MountainMapBundleName(engine()),
        [self] {
            if (self && self->GarageUI) self->GarageUI->SetActive(false);
        },
        [self](const std::string& why) {
            if (!self) return;
            // The reason goes only to offers saved under the mountain map's name; other offers are
            // left alone.
            for (AssetDownloader* offer : self->engine().FindObjectsOfType<AssetDownloader>(true))
                if (offer->AssetSaveName == SceneNames::MountainMap) offer->BundleRefused(why);
        });
}

void GoToCity::Go(std::string_view scene) {
    // Checked before the garage is hidden, so a failure leaves its interface on screen.
    if (!LoadingScript) throw std::runtime_error("GoToCity: no loading screen");
    if (GarageUI) GarageUI->SetActive(false);
    LoadingScript->LoadLevel(std::string(scene));
}

void GoToCity::Reflect(engine::TypeBuilder<GoToCity>& t) {
    VORNIK_FIELDS(t, GarageUI, LoadingScript);
    t.Op("LoadCity", &GoToCity::LoadCity)
        .Op("LoadCityLocalMulti", &GoToCity::LoadCityLocalMulti)
        .Op("LoadParking", &GoToCity::LoadParking)
        .Op("LoadVornikCloud", &GoToCity::LoadVornikCloud)
        .Op("LoadChalos", &GoToCity::LoadChalos);
}

}  // namespace game
