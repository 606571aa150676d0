/*
 * Switches the help box off at start when the stored flag is set; Ok_I_Agreed sets that flag
 * without hiding the box itself.
 */
#include "game/challenges/ParkingHelpBox.h"

#include "engine/core/GameObject.h"
#include "game/boot/DATA.h"
#include "game/boot/GameData.h"
#include "game/boot/StoreKeys.h"

namespace game {

void ParkingHelpBox::Start() {
    if (GameData::Of(engine()).GetBool(StoreKeys::ParkingHelpBox)) gameObject()->SetActive(false);
}

void ParkingHelpBox::Ok_I_Agreed() {
    GameData::Of(engine()).SetBool(StoreKeys::ParkingHelpBox, true);
}

}  // namespace game
