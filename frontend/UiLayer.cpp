/*
 * Fits the 1280×720 reference area into the window with one uniform scale and a centring offset,
 * which SetViewport stores and both conversions read.
 */
#include "frontend/UiLayer.h"

#include <imgui.h>

#include <algorithm>

namespace frontend {

// A 1920×1200 window gives scale 1.5 and offset (0, 60).
void UiLayer::SetViewport(int width, int height) {
    scale_ = std::min(width / kReferenceWidth, height / kReferenceHeight);
    offset_ = {(width - kReferenceWidth * scale_) * 0.5f, (height - kReferenceHeight * scale_) * 0.5f};
}

glm::vec2 UiLayer::ToWindow(glm::vec2 reference) const {
    return reference * scale_ + offset_;
}

glm::vec2 UiLayer::ToReference(glm::vec2 window) const {
    return (window - offset_) / scale_;
}

bool UiLayer::HandleEvent(const SDL_Event& event, engine::Engine& engine) {
    return false;
}

void UiLayer::Draw(engine::Engine& engine, ImDrawList& drawList) {}

}  // namespace frontend
