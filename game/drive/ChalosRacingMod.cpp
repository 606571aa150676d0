/*
 * Shows the stored handling choice on two toggles and stores the player's new one. The listener
 * ids filled while enabled are what OnDisable hands back to unbind.
 */
#include "game/drive/ChalosRacingMod.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/ui/Toggle.h"
#include "game/boot/DATA.h"
#include "game/boot/GameData.h"
#include "game/drive/ChalosChangeRacingMod.h"
#include "game/drive/HandlingToggles.h"

namespace game {

void ChalosRacingMod::OnEnable() {
    BindHandlingToggles(*this, normalListener_, driftListener_);
    if (GameData::Of(engine()).GetInt(Key) != 0)
        Drift->SetIsOn(true);
    else
        Normal->SetIsOn(true);
}

void ChalosRacingMod::OnDisable() {
    UnbindHandlingToggles(*this, normalListener_, driftListener_);
}

void ChalosRacingMod::NormalClicked() {
    if (!Normal) throw std::runtime_error("ChalosRacingMod: Normal is not set");
    // Only Normal is read; Drift's own state does not affect what is stored.
    GameData::Of(engine()).SetInt(Key, Normal->isOn() ? 0 : 1);
    // Runs after the store, because Apply reads the choice from there.
    for (ChalosChangeRacingMod* preset : FindObjectsOfType<ChalosChangeRacingMod>()) preset->Apply();
}

void ChalosRacingMod::Reflect(engine::TypeBuilder<ChalosRacingMod>& t) {
    VORNIK_FIELDS(t, Normal, Drift);
    t.Op("NormalClicked", &ChalosRacingMod::NormalClicked);
}

}  // namespace game
