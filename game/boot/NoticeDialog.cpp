#include "game/boot/NoticeDialog.h"

#include <string>

#include "engine/core/Engine.h"

namespace game {

engine::Routine HideNoticeLater(engine::Engine& engine, std::string_view objectName, float seconds) {
    // Copied: the routine outlives the call that started it.
    const std::string name(objectName);
    co_await engine::WaitForSeconds(seconds);
    if (engine::GameObject* notice = engine.Find(name)) notice->SetActive(false);
}

}  // namespace game
