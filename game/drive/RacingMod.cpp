/*
 * Keeps two toggles and the stored handling choice in step while the control is enabled. OnEnable
 * binds the listeners and switches on the stored choice, a change runs NormalClicked, which stores
 * the value and applies the presets, and OnDisable takes the listeners off again.
 */
#include "game/drive/RacingMod.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/ui/Toggle.h"
#include "game/boot/DATA.h"
#include "game/boot/GameData.h"
#include "game/drive/ChangeRacingMod.h"
#include "game/drive/HandlingToggles.h"

namespace game {

void RacingMod::OnEnable() {
    BindHandlingToggles(*this, normalListener_, driftListener_);
    // A stored value other than 1 selects Drift.
    if (GameData::Of(engine()).GetInt(Key) == 1)
        Normal->SetIsOn(true);
    else
        Drift->SetIsOn(true);
}

void RacingMod::OnDisable() {
    UnbindHandlingToggles(*this, normalListener_, driftListener_);
}

void RacingMod::NormalClicked() {
    if (!Normal) throw std::runtime_error("RacingMod: Normal is not set");
    GameData::Of(engine()).SetInt(Key, Normal->isOn() ? 1 : 2);
    for (ChangeRacingMod* preset : FindObjectsOfType<ChangeRacingMod>()) preset->Apply();
}

void RacingMod::Reflect(engine::TypeBuilder<RacingMod>& t) {
    VORNIK_FIELDS(t, Normal, Drift);
    t.Op("NormalClicked", &RacingMod::NormalClicked);
}

}  // namespace game
