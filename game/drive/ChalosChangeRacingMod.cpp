/*
 * Turns the stored handling choice into the vehicle settings' behaviour preset. ChalosRacingMod
 * calls Apply again after storing a new choice; the store must come first, since Apply reads it
 * back.
 */
#include "game/drive/ChalosChangeRacingMod.h"

#include "engine/core/Engine.h"
#include "game/boot/DATA.h"
#include "game/boot/GameData.h"
#include "game/drive/ChalosRacingMod.h"

namespace game {

void ChalosChangeRacingMod::Start() {
    Apply();
}

void ChalosChangeRacingMod::Apply() {
    settings_ = &engine::VehicleSettings::Of(engine());
    settings_->behaviorType = GameData::Of(engine()).GetInt(ChalosRacingMod::Key) != 0
                                  ? engine::BehaviorType::Drift
                                  : engine::BehaviorType::Simulation;
}

}  // namespace game
