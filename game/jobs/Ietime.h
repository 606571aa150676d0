#pragma once

#include <string>

#include "engine/reflect/Reflect.h"

namespace engine {
class Text;
}

namespace game {

/// The clock of the timed cargo run: activating its object draws 40 to 49 whole seconds and
/// counts them down on timeText ("00:45:250"); at zero it shows the failure panel and switches
/// itself off. Sucss (the car reached the delivery point) stops it.
class Ietime : public engine::Component {
    VORNIK_COMPONENT(Ietime)
public:
    static constexpr int ShortestRun = 40;
    static constexpr int LongestRun = 49;

    float timeRemaining = 60.0f;
    bool timerIsRunning = false;
    engine::Text* timeText = nullptr;
    engine::GameObject* FaildTimeriPanel = nullptr;

    void OnEnable() override;
    void Update() override;
    void Sucss();

    /// "{0:00}:{1:00}:{2:000}": minutes, seconds and thousandths of t.
    static std::string Format(float t);

    static void Reflect(engine::TypeBuilder<Ietime>& t);

private:
    void Show();
};

}  // namespace game
