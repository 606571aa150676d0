#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"

namespace engine {
class AudioSource;
class Button;
class DrivingControls;
class Slider;
class Text;
}  // namespace engine

namespace game {

class SpawnCar;
class StopGame;

/// The parking ladder of the "Parking" map: activates the level "CurrentParkLevel" (its course,
/// time limit and start marker, where `Spawn` puts the player's car), counts the clock once the
/// driving controls are first used, takes a touch off per obstacle hit (three to spare), fills
/// the bay's progress bar while the car stands in the bay and wins at a full bar. The prize
/// panel pays the level's prize and advances the stored level by one, up to the last.
class ParkManager : public engine::Component {
    VORNIK_COMPONENT(ParkManager)
public:
    StopGame* LoadingScreen = nullptr;
    engine::AudioSource* Effects = nullptr;
    engine::AudioClip AcsidentClip;
    SpawnCar* Spawn = nullptr;
    /// Time limit of each level (seconds).
    std::vector<float> LevelsRemain;
    /// The level courses, all inactive in the scene.
    std::vector<engine::GameObject*> Levels;
    engine::GameObject* FaildPark = nullptr;
    engine::Text* FaildParkText = nullptr;
    engine::GameObject* PrizePark = nullptr;
    engine::Text* TimerTXT = nullptr;
    engine::Text* AccsidentTXT = nullptr;
    int Acsident = 3;
    engine::Button* PrizeNextBut = nullptr;
    engine::GameObject* LoadingPark = nullptr;
    engine::Slider* SliderPark = nullptr;
    /// The prize of the level being played, with thousands commas ("1,250").
    std::string RccPlayerName;
    bool isTimeRunning = false;
    float timeRemaining = 0.0f;
    bool timerIsRunning = false;
    bool faild = false;
    bool isParked = false;

    /// The prize of each level; when given, the activated level's entry becomes RccPlayerName.
    std::vector<std::string> LevelsPrize;
    /// Shows the level's prize on the prize panel.
    engine::Text* PrizeTXT = nullptr;
    /// The map's driving controls: their first use starts the clock (StartTimeWithEngineRunning).
    engine::DrivingControls* Controls = nullptr;

    /// The failure message when the clock runs out.
    static constexpr char OutOfTimeText[] = "! ﺪﯿﻨﮐ ﮎﺭﺎﭘ ﺪﯿﺘﺴﻧﺍﻮﺘﻧ ﻊﻗﻮﻣ ﻪﺑ";

    void Start() override;
    void Update() override;

    /// The level index being played.
    int level() const { return level_; }
    /// True once the bar was full: the prize panel is up.
    bool won() const { return won_; }

    /// Starts the clock, once.
    void StartTimeWithEngineRunning();
    /// Takes n touches off; at 0 the level is lost.
    void CheckAcsident(int n);
    void AcsidentPlay();
    void CheckingPark(bool parked) { isParked = parked; }
    void FaildRetry();
    void FaildGoToGarage();
    /// Pays the prize, advances the level and reloads "Parking" (or goes to the garage).
    void PrizeNext();
    void PrizeGarage();

    /// "mm:ss" of seconds left, as the timer shows them (59.3 shows 01:00, the last second 00:01).
    static std::string FormatTime(float seconds);

    static void Reflect(engine::TypeBuilder<ParkManager>& t);

private:
    engine::Routine TakeTheCar();
    bool PayAndAdvance();
    void Lose();
    int level_ = 0;
    bool won_ = false;
    bool paid_ = false;
};

}  // namespace game
