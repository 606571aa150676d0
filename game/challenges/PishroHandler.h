#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/reflect/Reflect.h"

namespace engine {
class Button;
class Slider;
}  // namespace engine

namespace game {

class Dollar;
class PishroHandler;

/// One reward goal: the counter key (encrypted store; the claimed flag is 1 under the same text in
/// the plain store), the count that reaches it, the reward and the goal's button and bar.
struct RewardGoal {
    std::string_view key;
    int32_t goal;
    std::string_view reward;
    engine::Button* PishroHandler::*button;
    engine::Slider* PishroHandler::*slider;
};

/// The rewards screen of the garage: ten one-time goals, each with a progress bar and a claim
/// button shown once its counter reaches the goal; the notification marker is lit while a reward
/// waits. A reward is paid once, ever: the claimed flag is written with the pay-out in the same
/// frame, and nothing clears it (a reload or a cloud load keeps it).
class PishroHandler : public engine::Component {
    VORNIK_COMPONENT(PishroHandler)
public:
    engine::GameObject* ClaimedPanel = nullptr;
    Dollar* Dollars = nullptr;
    engine::GameObject* Notif = nullptr;
    engine::Button* Drift_ClaimButton = nullptr;
    engine::Button* OpenCity_ClaimButton = nullptr;
    engine::Button* OpenAirport_ClaimButton = nullptr;
    engine::Button* SkipParking_ClaimButton = nullptr;
    engine::Button* TransferCargo_ClaimButton = nullptr;
    engine::Button* Handbrake_ClaimButton = nullptr;
    engine::Button* LostPolice_ClaimButton = nullptr;
    engine::Button* FixCar_ClaimButton = nullptr;
    engine::Button* NissanMaxima_ClaimButton = nullptr;
    engine::Button* UseNitro_ClaimButton = nullptr;
    engine::Slider* Drift_Progress = nullptr;
    engine::Slider* OpenCity_Progress = nullptr;
    engine::Slider* OpenAirport_Progress = nullptr;
    engine::Slider* SkipParking_Progress = nullptr;
    engine::Slider* TransferCargo_Progress = nullptr;
    engine::Slider* Handbrake_Progress = nullptr;
    engine::Slider* LostPolice_Progress = nullptr;
    engine::Slider* FixCar_Progress = nullptr;
    engine::Slider* NissanMaxima_Progress = nullptr;
    engine::Slider* UseNitro_Progress = nullptr;
    /// The screen's panel, shown by OpenPanel (the handler itself lives with the garage, so that
    /// the marker is lit before the screen is opened).
    engine::GameObject* Panel = nullptr;

    /// "Received", on a claim button whose reward was taken.
    static constexpr char ReceivedText[] = "ﻩﺪﺷ ﺖﻓﺎﯾﺭﺩ";
    /// The catalogue car whose ownership is the "ONMC" goal.
    static constexpr int GoalCar = 22;
    /// The parking level index that makes the "SPLC" goal.
    static constexpr int GoalParkLevel = 30;
    /// The ten goals, in the order of the screen.
    static const std::array<RewardGoal, 10>& Goals();

    void Start() override;
    /// Sets the two goals that are checked on the screen ("SPLC", "ONMC"), refreshes the goals and
    /// shows the panel.
    void OpenPanel();
    /// Refreshes the ten goals.
    void CheckClaims();
    void HandledClaims(std::string_view key, int32_t goal, engine::Button* button, engine::Slider* slider);
    /// Pays the reward of a goal once; true when it paid.
    bool ClaimReward(std::string_view key, int32_t reward);

    static void Reflect(engine::TypeBuilder<PishroHandler>& t);

private:
    void MarkScreenGoals();
    const RewardGoal* GoalOf(std::string_view key) const;
};

}  // namespace game
