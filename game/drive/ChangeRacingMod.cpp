/*
 * Chooses a behaviour preset from the scene name and the stored race mode. PresetFor holds the
 * rule and reads no state; Apply looks up both inputs and writes the result.
 */
#include "game/drive/ChangeRacingMod.h"

#include "engine/core/Engine.h"
#include "game/boot/DATA.h"
#include "game/boot/GameData.h"
#include "game/boot/SceneNames.h"
#include "game/drive/RacingMod.h"

namespace game {

engine::BehaviorType ChangeRacingMod::PresetFor(std::string_view scene, int32_t raceMode) {
    if (scene == SceneNames::City)
        return raceMode == 1 ? engine::BehaviorType::Simulation : engine::BehaviorType::Drift;
    if (scene == SceneNames::Airport) return engine::BehaviorType::Drift;
    return engine::BehaviorType::Simulation;
}

void ChangeRacingMod::Start() {
    Apply();
}

void ChangeRacingMod::Apply() {
    // Fetched on each call, so Apply does not rely on Start having run.
    settings_ = &engine::VehicleSettings::Of(engine());
    settings_->behaviorType =
        PresetFor(engine().sceneManager().activeSceneName(), GameData::Of(engine()).GetInt(RacingMod::Key));
}

}  // namespace game
