/*
 * Reads the flag once at start. Sun is required only when the flag is 1, so it may stay unset
 * otherwise.
 */
#include "game/drive/RealTimeObjectActivator.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "game/boot/DATA.h"
#include "game/boot/GameData.h"
#include "game/boot/StoreKeys.h"

namespace game {

void RealTimeObjectActivator::Start() {
    if (GameData::Of(engine()).GetInt(StoreKeys::LRealTime) != 1) return;
    if (!Sun) throw std::runtime_error("RealTimeObjectActivator: Sun is not set");
    Sun->SetActive(true);
}

}  // namespace game
