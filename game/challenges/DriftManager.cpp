/*
 * Turns sliding into points and points into money, with TickDrift as a state machine run every
 * frame. While isDrifting holds, the bar fills until canDrift is set, after which points and the
 * multiplier clock run; once it drops, the idle branch resets the bar, pays out and closes the
 * panel. StartDrift and EndDrift only steer isDrifting, the latter after a delay that a newer
 * slide cancels. saved makes each drift pay once: scoring clears it and PayOut sets it.
 */
#include "game/challenges/DriftManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/boot/DATA.h"
#include "game/boot/Dollar.h"
#include "game/boot/GameData.h"
#include "game/boot/Purchase.h"
#include "game/boot/StoreKeys.h"

namespace game {

namespace {
void Say(engine::Text* text, std::string value) {
    if (text) text->text = std::move(value);
}
}  // namespace

engine::GameObject* DriftManager::WarmUpBar() const {
    return delaySliderImage ? delaySliderImage->gameObject() : nullptr;
}

void DriftManager::Start() {
    driftPayout = 0.0f;
    multiplier = 1.0f;
    GameData::Of(engine()).prefs().SetInt(StoreKeys::DR, 0);
    Say(Give, "0");
    if (engine::GameObject* bar = WarmUpBar()) bar->SetActive(true);
}

void DriftManager::StartDrift() {
    ++generation_;
    isDrifting = true;
}

void DriftManager::EndDrift() {
    // The wait carries the generation it was started in: begun at 4, it does nothing if StartDrift
    // has since moved generation_ to 5.
    StartCoroutine(DriftEndDelay(generation_));
}

engine::Routine DriftManager::DriftEndDelay(unsigned generation) {
    co_await engine::WaitForSeconds(EndDelay);
    if (generation != generation_) co_return;  // a slide came since: cancelled
    // A wheel still sliding at this moment keeps the drift going.
    if (!isDriftingTemp) isDrifting = false;
}

void DriftManager::TickDrift() {
    engine::GameObject* bar = WarmUpBar();
    if (isDrifting) {
        if (bar) bar->SetActive(true);
        if (canDrift) {
            // Per frame, not per second: 0.03 × speed points a second at 60 frames a second.
            if (isDriftingTemp) driftPoints += speed / 2000.0f;
            // The hidden panel marks the first scoring frame of a drift, so the clock starts once
            // and not every frame.
            if (driftPointsPanel && !driftPointsPanel->activeSelf()) {
                driftPointsPanel->SetActive(true);
                if (IsRunning(clock_)) StopCoroutine(clock_);
                clock_ = StartCoroutine(MultiplierClock());
            }
            Say(driftPointsText, "+" + std::to_string(static_cast<long long>(std::floor(driftPoints))));
            if (bar) bar->SetActive(false);
            saved = false;
        } else if (delaySliderImage) {
            const float dt = engine().time().deltaTime();
            // The fill per second is 0.6 × speed / 100: at speed 100 the bar needs about 1.7
            // seconds, at 50 about 3.3, and at rest it does not move.
            delaySliderImage->SetFillAmount(delaySliderImage->fillAmount() +
                                            dt * 0.1f * 3.0f * (speed / 100.0f) * 2.0f);
            if (delaySliderImage->fillAmount() >= 1.0f) canDrift = true;
        }
        return;
    }
    canDrift = false;
    if (delaySliderImage) delaySliderImage->SetFillAmount(0.0f);
    if (bar) bar->SetActive(false);
    // Has to come before the multiplier is reset below: 120.5 points at 3x make 361.5, paid as
    // 361.
    if (!saved) PayOut();
    if (driftPointsPanel && driftPointsPanel->activeSelf()) {
        driftPointsPanel->SetActive(false);
        if (IsRunning(clock_)) StopCoroutine(clock_);
        multiplier = 1.0f;
    }
}

void DriftManager::PayOut() {
    saved = true;
    driftPayout += driftPoints * multiplier;
    // A drift worth more than an int can hold is paid at the most "Bank" can take in one go.
    const double whole = std::floor(static_cast<double>(driftPayout));
    const int32_t amount = static_cast<int32_t>(
        std::clamp(whole, 0.0, static_cast<double>(std::numeric_limits<int32_t>::max())));
    engine::PlayerPrefs& plain = GameData::Of(engine()).prefs();
    // Less than one whole point makes no purchase.
    if (amount > 0) {
        Purchase::PayOut(amount)
            .By("DriftManager")
            .OnApply([&] {
                // Added in 64 bits so that the sum cannot wrap: 2,147,483,000 plus 1,000 is stored
                // as 2,147,483,647.
                const int64_t total = static_cast<int64_t>(plain.GetInt(StoreKeys::DR)) + amount;
                plain.SetInt(StoreKeys::DR, static_cast<int32_t>(std::min<int64_t>(
                                                total, std::numeric_limits<int32_t>::max())));
            })
            .Run(engine());
    }
    const int32_t total = plain.GetInt(StoreKeys::DR);
    Say(Give, total > 0 ? Dollar::Format(total) : "0");
    driftPoints = 0.0f;
    driftPayout = 0.0f;
}

engine::Routine DriftManager::MultiplierClock() {
    Say(multiplierText, std::to_string(static_cast<int>(multiplier)) + "x");
    // Runs until TickDrift stops it through clock_; the multiplier reads 2x after ten seconds and
    // 4x after thirty.
    for (;;) {
        co_await engine::WaitForSeconds(10.0f);
        multiplier += 1.0f;
        Say(multiplierText, std::to_string(static_cast<int>(multiplier)) + "x");
    }
}

void DriftManager::Reflect(engine::TypeBuilder<DriftManager>& t) {
    VORNIK_FIELDS(t, driftPoints, isDrifting, canDrift, isDriftingTemp, saved, speed, multiplier);
    t.Op("StartDrift", &DriftManager::StartDrift).Op("EndDrift", &DriftManager::EndDrift);
}

}  // namespace game
