/*
 * Tests the mouse position first, then each touch in turn, and stops at the first one found over
 * the UI.
 */
#include "game/garage/PointerOverUI.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/UI.h"

namespace game {

bool PointerOverUI(engine::Engine& engine) {
    const engine::Input& input = engine::Input::Of(engine);
    if (engine::UI::IsPointerOverUI(engine, input.mousePosition())) return true;
    for (const engine::Touch& touch : input.touches())
        if (engine::UI::IsPointerOverUI(engine, touch.position)) return true;
    return false;
}

}  // namespace game
