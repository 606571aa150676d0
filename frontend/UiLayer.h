#pragma once

#include <SDL2/SDL.h>

#include <glm/vec2.hpp>
#include <string>

struct ImDrawList;

namespace engine {
class Engine;
}

namespace frontend {

class UiFonts;

/// The engine's UI widget model on screen: draws every active Canvas's widgets at their rects (1280×720
/// reference pixels scaled uniformly to the window and centred), and turns mouse, wheel and text events
/// into the UI entry points (hit test, press, release, click, text, slider, toggle, dropdown, scroll).
class UiLayer {
public:
    static constexpr float kReferenceWidth = 1280.0f;
    static constexpr float kReferenceHeight = 720.0f;

    explicit UiLayer(const UiFonts& fonts) : fonts_(&fonts) {}

    /// The window size in event coordinates (ImGui draws in these too).
    void SetViewport(int width, int height);
    /// Feeds one event; true when the UI took it (the pointer was on a widget, or a text field has focus).
    bool HandleEvent(const SDL_Event& event, engine::Engine& engine);
    /// Whether typed keys belong to a focused input field.
    bool capturesKeyboard() const { return focusedField_ != nullptr; }
    /// Whether the mouse is over an interactable or raycast-blocking widget.
    bool pointerOverUi() const { return pointerOverUi_; }
    /// Draws the widgets into the draw list.
    void Draw(engine::Engine& engine, ImDrawList& drawList);

    /// Reference pixels (origin top-left) to window coordinates, and back.
    glm::vec2 ToWindow(glm::vec2 reference) const;
    glm::vec2 ToReference(glm::vec2 window) const;
    float scale() const { return scale_; }

private:
    const UiFonts* fonts_;
    float scale_ = 1.0f;
    glm::vec2 offset_{0.0f};
    bool pointerOverUi_ = false;
    void* focusedField_ = nullptr;
};

}  // namespace frontend
