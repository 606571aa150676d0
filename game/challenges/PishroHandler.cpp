/*
 * Shows progress towards the reward goals and pays each reward once. Two stores share a key: the
 * DATA value counts progress, and the plain PlayerPrefs value is 1 after the reward was claimed.
 * Start and OpenPanel run MarkScreenGoals, then CheckClaims, which passes every row of Goals to
 * HandledClaims to set its button, slider and notice. A press goes through ClaimReward, which
 * checks the counter and flag again, pays, and redraws all rows.
 */
#include "game/challenges/PishroHandler.h"

#include <stdexcept>
#include <string>

#include "engine/core/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/boot/DATA.h"
#include "game/boot/GameData.h"
#include "game/boot/Price.h"
#include "game/boot/Purchase.h"
#include "game/boot/StoreKeys.h"

namespace game {

using K = StoreKeys;
using P = PishroHandler;

// Each row names its button and slider as pointers to members, so one static table serves any
// instance and is read with this->*.
const std::array<RewardGoal, 10>& PishroHandler::Goals() {
    // clang-format off
    static const std::array<RewardGoal, 10> goals = {{
        {K::DRIC, 50,  "30,000",  &P::Drift_ClaimButton,         &P::Drift_Progress},
        {K::OCC,  100, "10,000",  &P::OpenCity_ClaimButton,      &P::OpenCity_Progress},
        {K::OAC,  100, "10,000",  &P::OpenAirport_ClaimButton,   &P::OpenAirport_Progress},
        {K::SPLC, 1,   "25,000",  &P::SkipParking_ClaimButton,   &P::SkipParking_Progress},
        {K::TCC,  20,  "40,000",  &P::TransferCargo_ClaimButton, &P::TransferCargo_Progress},
        {K::HANC, 50,  "35,000",  &P::Handbrake_ClaimButton,     &P::Handbrake_Progress},
        {K::LOPC, 80,  "20,000",  &P::LostPolice_ClaimButton,    &P::LostPolice_Progress},
        {K::FICC, 20,  "150,000", &P::FixCar_ClaimButton,        &P::FixCar_Progress},
        {K::ONMC, 1,   "50,000",  &P::NissanMaxima_ClaimButton,  &P::NissanMaxima_Progress},
        {K::USNC, 80,  "30,000",  &P::UseNitro_ClaimButton,      &P::UseNitro_Progress},
    }};
    // clang-format on
    return goals;
}

const RewardGoal* PishroHandler::GoalOf(std::string_view key) const {
    for (const RewardGoal& goal : Goals())
        if (goal.key == key) return &goal;
    return nullptr;
}

void PishroHandler::MarkScreenGoals() {
    DATA& data = GameData::Of(engine());
    // SPLC and ONMC have a goal of 1, so writing 1 completes them. Both are derived here from
    // other stored values and must be set before CheckClaims reads them.
    if (data.GetInt(K::CurrentParkLevel) >= GoalParkLevel) data.SetInt(K::SPLC, 1);
    if (data.GetBool(DATA::CarKey(GoalCar))) data.SetInt(K::ONMC, 1);
}

void PishroHandler::Start() {
    MarkScreenGoals();
    CheckClaims();
    for (const RewardGoal& goal : Goals()) {
        engine::Button* button = this->*goal.button;
        if (!button) continue;
        const std::string key(goal.key);
        // The reward text becomes a number once, "30,000" giving 30000; text that cannot be parsed
        // gives 0.
        const int32_t reward = ParsePrice(goal.reward).value_or(0);
        button->onClick.AddListener([this, key, reward] {
            ClaimReward(key, reward);
            if (ClaimedPanel) ClaimedPanel->SetActive(true);
        });
    }
}

void PishroHandler::OpenPanel() {
    MarkScreenGoals();
    CheckClaims();
    // Over the rest of the garage's interface while it is open.
    gameObject()->SetAsLastSibling();
    if (Panel) Panel->SetActive(true);
}

void PishroHandler::CheckClaims() {
    for (const RewardGoal& goal : Goals())
        HandledClaims(goal.key, goal.goal, this->*goal.button, this->*goal.slider);
}

void PishroHandler::HandledClaims(std::string_view key, int32_t goal, engine::Button* button,
                                  engine::Slider* slider) {
    const int32_t n = GameData::Of(engine()).GetInt(key);
    // For a goal of 50, a count of 49 hides the button and sets the slider to 49, while 50 offers
    // the claim.
    if (n == goal) {
        if (slider) slider->SetValue(static_cast<float>(goal));
        if (button) button->gameObject()->SetActive(true);
        // A goal reached but unclaimed lights the notice; a claimed one keeps its button visible
        // but disabled, with the caption changed.
        if (GameData::Of(engine()).prefs().GetInt(key) != 1) {
            if (Notif) Notif->SetActive(true);
        } else if (button) {
            if (auto* caption = button->GetComponentInChildren<engine::Text>(true))
                caption->text = ReceivedText;
            button->interactable = false;
        }
    } else {
        if (button) button->gameObject()->SetActive(false);
        if (slider) slider->SetValue(static_cast<float>(n));
    }
}

bool PishroHandler::ClaimReward(std::string_view key, int32_t reward) {
    engine::PlayerPrefs& plain = GameData::Of(engine()).prefs();
    // Only a goal of the table, and only once its counter is there (its button is hidden before).
    const RewardGoal* goal = GoalOf(key);
    if (!goal || GameData::Of(engine()).GetInt(key) != goal->goal) return false;
    const std::string flag(key);
    const PurchaseCheck paid = Purchase::PayOut(reward)
                                   .By("PishroHandler")
                                   .ClaimedWhen(plain.GetInt(flag) == 1)
                                   .Label(Dollars)
                                   .OnApply([&] { plain.SetInt(flag, 1); })
                                   .Run(engine());
    if (!paid.ok()) return false;
    // Put out before CheckClaims, which lights it again if another goal still waits but never
    // turns it off itself.
    if (Notif) Notif->SetActive(false);
    CheckClaims();
    return true;
}

void PishroHandler::Reflect(engine::TypeBuilder<PishroHandler>& t) {
    VORNIK_FIELDS(t, ClaimedPanel, Notif, Panel);
    t.Op("OpenPanel", &PishroHandler::OpenPanel).Op("CheckClaims", &PishroHandler::CheckClaims);
}

}  // namespace game
