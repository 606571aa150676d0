/*
 * Applies the stored flag through the same Bar method that the toggle operation uses.
 */
#include "game/jobs/TaqController.h"

#include "engine/core/Engine.h"
#include "game/boot/DATA.h"
#include "game/boot/GameData.h"

namespace game {

void TaqController::Start() {
    Bar(GameData::Of(engine()).GetBool(BarKey));
}

void TaqController::Bar(bool flag) {
    if (Taq) Taq->SetActive(flag);
}

}  // namespace game
