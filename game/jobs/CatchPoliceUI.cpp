/*
 * Runs a catch timer on the engine's clock: Active starts the bar and the flashing, Update moves
 * the bar with the clock, and the panel shows once the end is reached. Update and the Flash
 * coroutine both depend on isActive, so clearing it stops the two of them. Reset restarts the time
 * without touching the flashing.
 */
#include "game/jobs/CatchPoliceUI.h"

#include "engine/core/Engine.h"
#include "engine/ui/Slider.h"

namespace game {

namespace {
void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

void CatchPoliceUI::Active() {
    isActive = true;
    Show(Txt, true);
    if (CatchSlider) CatchSlider->gameObject()->SetActive(true);
    Reset();
    // One flashing cycle at a time.
    StopCoroutine(flashing_);
    flashing_ = StartCoroutine(Flash());
}

void CatchPoliceUI::Reset() {
    if (!CatchSlider) return;
    // At time 100 the bar runs from 100 to 115, so its value can be the clock itself.
    const float now = engine().time().time();
    // The end first: the new start may lie past the old end.
    CatchSlider->SetMaxValue(now + CatchSeconds);
    CatchSlider->SetMinValue(now);
    CatchSlider->SetValue(now);
}

void CatchPoliceUI::Update() {
    if (!isActive || !CatchSlider) return;
    CatchSlider->SetValue(engine().time().time());
    if (CatchSlider->value() >= CatchSlider->maxValue()) {
        Show(CatchedPolice, true);
        // Cleared so that the panel is shown once per run; Flash also ends at its next check.
        isActive = false;
    }
}

void CatchPoliceUI::DeActive() {
    isActive = false;
    Show(Txt, false);
    if (CatchSlider) CatchSlider->gameObject()->SetActive(false);
    Show(RedPolice, false);
    Show(BluePolice, false);
}

engine::Routine CatchPoliceUI::Flash() {
    for (;;) {
        co_await engine::WaitForSeconds(FlashSeconds);
        // Tested after each wait, since DeActive may have hidden the images meanwhile and they
        // would light up again.
        if (!isActive) co_return;
        Show(RedPolice, true);
        Show(BluePolice, false);
        co_await engine::WaitForSeconds(FlashSeconds);
        if (!isActive) co_return;
        Show(RedPolice, false);
        Show(BluePolice, true);
    }
}

void CatchPoliceUI::Reflect(engine::TypeBuilder<CatchPoliceUI>& t) {
    using C = CatchPoliceUI;
    t.Field("CatchSlider", &C::CatchSlider).Field("Txt", &C::Txt).Field("CatchedPolice", &C::CatchedPolice);
    t.Field("RedPolice", &C::RedPolice).Field("BluePolice", &C::BluePolice).Field("isActive", &C::isActive);
    t.Op("Active", &C::Active).Op("DeActive", &C::DeActive).Op("Reset", &C::Reset);
}

}  // namespace game
