/*
 * Derives one uniform scale from the screen size and the reference resolution, then divides by it
 * to turn screen pixels into reference pixels.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/Screen.h"

namespace engine {

float Canvas::ScaleFactor() const {
    const Screen& screen = engine::Screen::Of(engine());
    // An unusable reference side falls back to 1280 or 720 and an unknown screen side to the
    // reference, so neither logarithm below gets zero.
    float refW = referenceResolution.x > 0.0f ? referenceResolution.x : 1280.0f;
    float refH = referenceResolution.y > 0.0f ? referenceResolution.y : 720.0f;
    float w = screen.width > 0 ? static_cast<float>(screen.width) : refW;
    float h = screen.height > 0 ? static_cast<float>(screen.height) : refH;
    float match = std::clamp(std::isfinite(matchWidthOrHeight) ? matchWidthOrHeight : 0.5f, 0.0f, 1.0f);
    float logWidth = std::log2(w / refW);
    float logHeight = std::log2(h / refH);
    // Blending logarithms lets opposite ratios cancel: a 2560x360 screen on 1280x720 gives 1 and
    // -1, so a match of 0.5 yields scale 1, not the average 1.25.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

Rect Canvas::CanvasRect() const {
    const Screen& screen = engine::Screen::Of(engine());
    float scale = ScaleFactor();
    float w = screen.width > 0 ? static_cast<float>(screen.width) : referenceResolution.x;
    float h = screen.height > 0 ? static_cast<float>(screen.height) : referenceResolution.y;
    return Rect{0.0f, 0.0f, w / scale, h / scale};
}

glm::vec2 Canvas::ScreenToCanvas(glm::vec2 screenPoint) const {
    return screenPoint / ScaleFactor();
}

Canvas* Canvas::RootCanvasOf(const GameObject& object) {
    Canvas* found = nullptr;
    for (const GameObject* o = &object; o != nullptr; o = o->parent()) {
        // The walk continues after a hit, so an outer canvas replaces a nested one.
        if (auto* canvas = o->GetComponent<Canvas>()) found = canvas;
    }
    return found;
}

}  // namespace engine
