/*
 * Carries the player's stored choices into the engine after a scene has loaded. OnSceneLoaded
 * passes over the loading scene and hands the others to Apply, which reads the keys from DATA and
 * writes quality, resolution, vehicle settings and garage suns in that order. The static helpers
 * turn raw integers into engine values or reject them. Between calls only the last handled
 * resolution choice is remembered.
 */
#include "game/settings/StoredSettings.h"

#include "engine/core/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Screen.h"
#include "game/boot/DATA.h"
#include "game/boot/GameData.h"
#include "game/boot/SceneNames.h"
#include "game/boot/StoreKeys.h"
#include "game/settings/Settings.h"

namespace game {

StoredSettings& StoredSettings::Install(engine::Engine& engine) {
    if (auto* installed = engine.GetSystem<StoredSettings>()) return *installed;
    return engine.AddSystem<StoredSettings>();
}

std::optional<engine::ControllerType> StoredSettings::ControllerTypeFor(int controlWith) {
    switch (controlWith) {
        case 1:
            return engine::ControllerType::Tilt;
        case 2:
            return engine::ControllerType::TouchButtons;
        case 3:
            return engine::ControllerType::SteeringWheel;
        default:
            return std::nullopt;
    }
}

std::optional<bool> StoredSettings::AutomaticGearFor(int gearCar) {
    if (gearCar == 0) return true;
    if (gearCar == 1) return false;
    return std::nullopt;
}

bool StoredSettings::IsQualityChoice(int graphic) {
    return graphic == 0 || graphic == 2 || graphic == 5;
}

void StoredSettings::OnSceneLoaded(engine::Engine& engine, engine::Scene& scene) {
    // The loading scene writes the first-run values only when it starts: nothing to apply before.
    if (scene.name() == SceneNames::Loading) return;
    Apply(engine, &scene);
}

void StoredSettings::Apply(engine::Engine& engine, engine::Scene* scene) {
    DATA& data = GameData::Of(engine);
    if (const int graphic = data.GetInt(StoreKeys::Graphic);
        IsQualityChoice(graphic) && engine::QualitySettings::Of(engine).GetQualityLevel() != graphic)
        engine::QualitySettings::Of(engine).SetQualityLevel(graphic, true);

    const int reso = data.GetInt(StoreKeys::ScreenReso);
    // An empty optional differs from every int, so the first call gets past this check whatever
    // the stored choice is, even 0.
    if (appliedResolution_ != reso) {
        engine::PlayerPrefs& prefs = data.prefs();
        int width = prefs.GetInt(StoreKeys::OriginalX);
        int height = prefs.GetInt(StoreKeys::OriginalY);
        // Until a native size is stored, both the change and the record below are skipped, so the
        // next call tries again.
        if (width > 0 && height > 0) {
            if (auto size = Settings::ResolutionFor(reso, width, height))
                engine::Screen::Of(engine).SetResolution(size->first, size->second, true);
            // Recorded even when ResolutionFor gave nullopt: choice 9 resizes nothing, and later
            // calls with 9 stop at the outer check.
            appliedResolution_ = reso;
        }
    }

    engine::VehicleSettings& vehicles = engine::VehicleSettings::Of(engine);
    vehicles.useSkidmarks = data.GetBool(StoreKeys::SkidMark);
    if (auto type = ControllerTypeFor(data.GetInt(StoreKeys::ControlWith))) vehicles.controllerType = *type;
    if (auto automatic = AutomaticGearFor(data.GetInt(StoreKeys::GearCar)))
        vehicles.useAutomaticGear = *automatic;

    if (!scene) return;
    const int realTime = data.GetInt(StoreKeys::LRealTime);
    if (realTime != 0 && realTime != 1) return;
    // The scene argument only decides whether this step runs; the screens are looked up through
    // the engine.
    for (Settings* screen : engine.FindObjectsOfType<Settings>(true))
        if (screen->GarageSun) screen->GarageSun->SetActive(realTime == 1);
}

}  // namespace game
