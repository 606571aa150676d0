#include "game/extras/FPS_GUI.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

long long FPS_GUI::RoundHalfToEven(double value) {
    const double lower = std::floor(value);
    const double fraction = value - lower;
    auto down = static_cast<long long>(lower);
    if (fraction > 0.5) return down + 1;
    if (fraction < 0.5) return down;
    return down % 2 == 0 ? down : down + 1;
}

std::string FPS_GUI::FpsText(double fps) {
    return "FPS : " + std::to_string(RoundHalfToEven(fps));
}

void FPS_GUI::Awake() {
    canvas_ = gameObject()->GetComponent<engine::Canvas>();
    if (!canvas_) canvas_ = gameObject()->AddComponent<engine::Canvas>();
    canvas_->sortOrder = 1000;  // an overlay over every interface
    engine::GameObject* labelObject = gameObject()->CreateChild("Label");
    auto& rect = engine::RectTransform::Ensure(*labelObject);
    rect.anchorMin = rect.anchorMax = {0.0f, 0.0f};
    rect.pivot = {0.0f, 1.0f};  // placed by its upper left corner
    text_ = labelObject->AddComponent<engine::Text>();
    text_->fontSize = 25;
    text_->color = engine::Color(0.0f, 0.0f, 0.0f, 1.0f);
    text_->alignment = engine::TextAnchor::UpperLeft;
    text_->raycastTarget = false;
    LateUpdate();
}

void FPS_GUI::Start() {
    StartCoroutine(FPS());
}

void FPS_GUI::LateUpdate() {
    // Reference pixels equal to screen pixels: the canvas is as large as the screen.
    const auto width = static_cast<float>(engine::Screen::Of(engine()).width);
    const auto height = static_cast<float>(engine::Screen::Of(engine()).height);
    canvas_->referenceResolution = {width, height};
    auto& rect = engine::RectTransform::Ensure(*text_->gameObject());
    // 50 pixels below the top counted from the top is 50 above the bottom, y up; the rectangle
    // reaches a screen's width and height beyond its corner.
    rect.anchoredPosition = {width - 120.0f, 50.0f};
    rect.sizeDelta = {width, height};
    text_->text = label;
}

engine::Routine FPS_GUI::FPS() {
    // Real-time waits: a pause (time scale 0) must not hold the label on its last count.
    while (true) {
        while (engine().time().timeScale() != 1.0f) {
            label = "::PAUSE";
            co_await engine::WaitForSecondsRealtime(0.5f);
        }
        co_await engine::WaitForSecondsRealtime(0.1f);
        const float frame = engine().time().unscaledDeltaTime();
        if (frame > 0.0f) {
            count = 1.0f / frame;
            label = FpsText(count);
        }
        co_await engine::WaitForSecondsRealtime(0.5f);
    }
}

}  // namespace game
