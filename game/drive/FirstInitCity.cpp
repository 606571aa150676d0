/*
 * Hands the wait to a routine, so Start returns at once and the object goes later.
 */
#include "game/drive/FirstInitCity.h"

#include "engine/core/Engine.h"

namespace game {

void FirstInitCity::Start() {
    StartCoroutine(RemoveLater());
}

engine::Routine FirstInitCity::RemoveLater() {
    co_await engine::WaitForSeconds(2.0f);
    Destroy(gameObject());
}

}  // namespace game
