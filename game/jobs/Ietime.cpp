/*
 * Runs a countdown tied to the active state of its object: each activation draws a new length,
 * each Update takes off the frame time and redraws the label, and the first Update that finds
 * nothing left shows the failure panel and deactivates the object.
 */
#include "game/jobs/Ietime.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/ui/Text.h"

namespace game {

// 75.5 gives 1 minute, 15 seconds and 500 thousandths, so "01:15:500".
std::string Ietime::Format(float t) {
    const int minutes = static_cast<int>(std::floor(t / 60.0f));
    const int seconds = static_cast<int>(std::floor(std::fmod(t, 60.0f)));
    const int thousandths = static_cast<int>(std::fmod(t, 1.0f) * 1000.0f);
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%03d", minutes, seconds, thousandths);
    return text;
}

void Ietime::OnEnable() {
    // The integer Range leaves out its upper bound, so the + 1 is what lets 49 be drawn.
    timeRemaining = static_cast<float>(engine().random().Range(ShortestRun, LongestRun + 1));
    timerIsRunning = true;
    Show();
}

void Ietime::Show() {
    // The last step can overshoot, for example 0.01 - 0.016 = -0.006; the clamp shows that as
    // zero.
    if (timeText) timeText->text = Format(timeRemaining > 0.0f ? timeRemaining : 0.0f);
}

void Ietime::Update() {
    if (!timerIsRunning) return;
    if (timeRemaining > 0.0f) {
        timeRemaining -= engine().time().deltaTime();
        Show();
        return;
    }
    if (FaildTimeriPanel) FaildTimeriPanel->SetActive(true);
    gameObject()->SetActive(false);
    if (timeText) timeText->text = "00:00:00";
    timeRemaining = 0.0f;
    timerIsRunning = false;
}

void Ietime::Sucss() {
    gameObject()->SetActive(false);
}

void Ietime::Reflect(engine::TypeBuilder<Ietime>& t) {
    t.Field("timeRemaining", &Ietime::timeRemaining).Field("timerIsRunning", &Ietime::timerIsRunning);
    t.Field("timeText", &Ietime::timeText).Field("FaildTimeriPanel", &Ietime::FaildTimeriPanel);
    t.Op("Sucss", &Ietime::Sucss);
}

}  // namespace game
