/*
 * Runs the count as a coroutine started on each enable; switching its own object off at the end
 * lets the next enable start it afresh.
 */
#include "game/challenges/DragCountDown.h"

#include "engine/core/Engine.h"
#include "engine/ui/Text.h"

namespace game {

void DragCountDown::OnEnable() {
    StartCoroutine(Count());
}

engine::Routine DragCountDown::Count() {
    auto show = [this](const char* text) {
        if (Counter) Counter->text = text;
    };
    show("3");
    // The first pass writes "3" again, which holds it for two seconds: "2" comes at 2 s, "1" at 3
    // s.
    for (const char* step : {"3", "2", "1", "GO !"}) {
        co_await engine::WaitForSeconds(1.0f);
        show(step);
    }
    co_await engine::WaitForSeconds(0.5f);
    gameObject()->SetActive(false);
}

}  // namespace game
