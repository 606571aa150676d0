#pragma once

#include <string>

#include "engine/core/Routine.h"
#include "engine/reflect/Reflect.h"

namespace engine {
class Canvas;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

/// The frame-rate label in the lower right corner, over everything: "FPS : n" (n the frames per
/// second of the frame just ended, rounded to the nearest whole number, halves to the even one),
/// measured every 0.6 s or so, and "::PAUSE" while the game's time scale is not 1. Font size 25,
/// opaque black, its text's upper left corner at (screen width - 120, screen height - 50) counted
/// in screen pixels from the upper left. Its object gets the canvas it draws on.
class FPS_GUI : public engine::Component {
    VORNIK_COMPONENT(FPS_GUI)
public:
    /// The text drawn (empty at start) and the last measured frames per second.
    std::string label;
    float count = 0.0f;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    /// The measuring routine.
    engine::Routine FPS();

    /// "FPS : " + fps rounded half to even.
    static std::string FpsText(double fps);
    static long long RoundHalfToEven(double value);

    static void Reflect(engine::TypeBuilder<FPS_GUI>& t) {
        t.Field("label", &FPS_GUI::label).Field("count", &FPS_GUI::count);
    }

private:
    engine::Canvas* canvas_ = nullptr;
    engine::Text* text_ = nullptr;
};

}  // namespace game
