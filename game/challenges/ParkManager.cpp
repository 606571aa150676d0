/*
 * Plays one parking level from choosing the course to paying its prize. Start picks the level,
 * sets the time limit and hands the spawner its start point; TakeTheCar registers the car once it
 * exists. Update runs the bar, which fills while isParked holds, and then the clock, and ends the
 * level through won_ or Lose. ParkCollider and IntersectObj feed in the parked state and the
 * touches. The panel buttons leave through LoadingScreen, the prize ones only after PayAndAdvance
 * succeeds.
 */
#include "game/challenges/ParkManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/DrivingControls.h"
#include "engine/vehicle/PlayerVehicleManager.h"
#include "game/boot/DATA.h"
#include "game/boot/GameData.h"
#include "game/boot/Purchase.h"
#include "game/boot/SpawnCar.h"
#include "game/boot/StoreKeys.h"
#include "game/challenges/SpawnChild.h"
#include "game/drive/StopGame.h"

namespace game {

namespace {
void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
void Say(engine::Text* text, std::string value) {
    if (text) text->text = std::move(value);
}
}  // namespace

std::string ParkManager::FormatTime(float seconds) {
    // One second is added and the result rounded down: 125.4 becomes 126.4 and shows as 02:06.
    const float t = seconds + 1.0f;
    const int minutes = static_cast<int>(std::floor(t / 60.0f));
    const int rest = static_cast<int>(std::floor(std::fmod(t, 60.0f)));
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d", std::max(0, minutes), std::max(0, rest));
    return buffer;
}

void ParkManager::Start() {
    // level_ indexes both lists, so each level needs a time limit; LevelsPrize may be shorter.
    if (Levels.empty() || LevelsRemain.size() < Levels.size())
        throw std::runtime_error("ParkManager: the levels or their time limits are not set");
    if (!Spawn) throw std::runtime_error("ParkManager: Spawn is not set");
    DATA& data = GameData::Of(engine());
    const int last = static_cast<int>(Levels.size()) - 1;
    // An edited store outside the ladder plays the nearest level rather than none.
    level_ = std::clamp(data.GetInt(StoreKeys::CurrentParkLevel), 0, last);
    // No level follows the last one, so Next is switched off there and the garage button is the
    // way on.
    if (level_ == last && PrizeNextBut) PrizeNextBut->interactable = false;
    if (Effects) Effects->volume = data.GetFloat(StoreKeys::EffectVol);
    Acsident = 3;
    Say(AccsidentTXT, std::to_string(Acsident));
    Say(TimerTXT, FormatTime(LevelsRemain[level_]));
    timeRemaining = LevelsRemain[level_];
    // Without an entry RccPlayerName keeps the value it already had, and that is what gets shown
    // and paid.
    if (static_cast<size_t>(level_) < LevelsPrize.size()) RccPlayerName = LevelsPrize[level_];
    Say(PrizeTXT, RccPlayerName);
    engine::GameObject* course = Levels[level_];
    if (!course) throw std::runtime_error("ParkManager: level " + std::to_string(level_) + " is not set");
    course->SetActive(true);
    SpawnChild* marker = course->GetComponentInChildren<SpawnChild>(true);
    if (!marker)
        throw std::runtime_error("ParkManager: level " + std::to_string(level_) + " has no SpawnChild");
    // The point has to be set before the spawner is switched on, since it makes the car in its own
    // Start.
    Spawn->Point = marker->gameObject();
    Spawn->gameObject()->SetActive(true);
    Spawn->SetEnabled(true);
    StartCoroutine(TakeTheCar());
}

// The spawner makes the car in its own Start; it becomes the player's car, driven by the controls.
engine::Routine ParkManager::TakeTheCar() {
    co_await engine::WaitUntil([this] { return Spawn && Spawn->spawned(); });
    engine::GameObject* made = Spawn->spawned();
    auto* car = made->GetComponent<engine::CarController>();
    if (!car) throw std::runtime_error("ParkManager: the spawned car has no CarController");
    made->SetTag("Player");
    engine::PlayerVehicleManager::Of(engine()).RegisterPlayerVehicle(*car, true, true);
}

void ParkManager::Update() {
    const float dt = engine().time().deltaTime();
    // isTimeRunning stays true once set, so input after a loss or a win cannot restart the clock.
    if (!isTimeRunning && Controls) {
        const engine::DrivingInputs& in = Controls->inputs;
        if (in.gas > 0.0f || in.brake > 0.0f || in.steer != 0.0f || in.handbrake > 0.0f)
            StartTimeWithEngineRunning();
    }
    // Once won the bar and the prize panel stay as they are until the scene is left.
    if (SliderPark && !won_) {
        // Leaving the bay, moving or failing empties the bar, so the stand must be unbroken.
        if (!isParked || faild) {
            SliderPark->SetValue(0.0f);
            Show(LoadingPark, false);
        } else {
            Show(LoadingPark, true);
            const float v = SliderPark->value();
            // Each frame closes a dt share of the gap to 1, so the bar slows as it fills: two
            // frames of 0.5 s give 0.5, then 0.75. Capping dt at 1 prevents overshoot.
            SliderPark->SetValue(v + (1.0f - v) * std::min(dt, 1.0f));
            // The fill only creeps towards 1, so 0.98 counts as full, reached after about 3.9
            // seconds at a high frame rate.
            if (SliderPark->value() > 0.98f) {
                won_ = true;
                // Stopped here so that the time running out cannot fail a won level.
                timerIsRunning = false;
                Show(PrizePark, true);
            }
        }
    }
    if (timerIsRunning) {
        // The frame that uses up the time only shows it; the loss follows on the next one, after
        // the bar has had its turn.
        if (timeRemaining > 0.0f) {
            timeRemaining -= dt;
            Say(TimerTXT, FormatTime(std::max(timeRemaining, 0.0f)));
        } else {
            Say(FaildParkText, OutOfTimeText);
            timeRemaining = 0.0f;
            Lose();
        }
    }
}

void ParkManager::StartTimeWithEngineRunning() {
    if (isTimeRunning) return;
    timerIsRunning = true;
    isTimeRunning = true;
}

void ParkManager::Lose() {
    timerIsRunning = false;
    // faild makes Update empty the bar and CheckAcsident ignore further touches.
    faild = true;
    Show(FaildPark, true);
}

void ParkManager::CheckAcsident(int n) {
    // A won level stays won: a bump after the full bar does not put the failure over the prize.
    if (won_ || faild) return;
    // With three touches, the first two single hits show 2 and 1, and the third loses the level.
    Acsident -= n;
    if (Acsident > 0) {
        Say(AccsidentTXT, std::to_string(Acsident));
        return;
    }
    Say(AccsidentTXT, "0");
    Lose();
}

void ParkManager::AcsidentPlay() {
    if (!Effects) return;
    Effects->clip = AcsidentClip;
    Effects->Play();
}

void ParkManager::FaildRetry() {
    if (!LoadingScreen) throw std::runtime_error("ParkManager: LoadingScreen is not set");
    LoadingScreen->LoadParking();
}

void ParkManager::FaildGoToGarage() {
    if (!LoadingScreen) throw std::runtime_error("ParkManager: LoadingScreen is not set");
    LoadingScreen->LoadGarage();
}

// Pays once per won level: a second press before the scene is gone pays and advances nothing.
bool ParkManager::PayAndAdvance() {
    if (!won_ || paid_) return false;
    DATA& data = GameData::Of(engine());
    const PurchaseCheck paid = Purchase::PayOut(std::string_view(RccPlayerName))
                                   .By("ParkManager")
                                   .ClaimedWhen(paid_)
                                   .OnApply([&] {
                                       paid_ = true;
                                       const int reached = data.GetInt(StoreKeys::CurrentParkLevel);
                                       // The stored level is read afresh and stops at 59: 58
                                       // becomes 59, and 59 stays.
                                       if (reached <= 58)
                                           data.SetInt(StoreKeys::CurrentParkLevel, reached + 1);
                                   })
                                   .Run(engine());
    return paid.ok();
}

void ParkManager::PrizeNext() {
    // A refused payout loads nothing, so the player stays at the prize panel.
    if (!PayAndAdvance()) return;
    if (!LoadingScreen) throw std::runtime_error("ParkManager: LoadingScreen is not set");
    LoadingScreen->LoadParking();
}

void ParkManager::PrizeGarage() {
    if (!PayAndAdvance()) return;
    if (!LoadingScreen) throw std::runtime_error("ParkManager: LoadingScreen is not set");
    LoadingScreen->LoadGarage();
}

void ParkManager::Reflect(engine::TypeBuilder<ParkManager>& t) {
    VORNIK_FIELDS(t, Acsident, RccPlayerName, isTimeRunning, timeRemaining, timerIsRunning, faild, isParked,
                  FaildPark, PrizePark, LoadingPark);
    t.Op("StartTimeWithEngineRunning", &ParkManager::StartTimeWithEngineRunning)
        .Op("CheckAcsident", &ParkManager::CheckAcsident)
        .Op("AcsidentPlay", &ParkManager::AcsidentPlay)
        .Op("CheckingPark", &ParkManager::CheckingPark)
        .Op("FaildRetry", &ParkManager::FaildRetry)
        .Op("FaildGoToGarage", &ParkManager::FaildGoToGarage)
        .Op("PrizeNext", &ParkManager::PrizeNext)
        .Op("PrizeGarage", &ParkManager::PrizeGarage);
}

}  // namespace game
