#pragma once

#include <SDL2/SDL.h>

#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

struct ImDrawList;

namespace engine {
class Button;
class Canvas;
class ColorPicker;
class Dropdown;
class Engine;
class GameObject;
class InputField;
class Selectable;
class Slider;
class Toggle;
}  // namespace engine

namespace frontend {

class TextureLibrary;
class UiFonts;
class UiPainter;

/// The engine's UI widget model on screen. Draws every active Canvas (by sort order) with its widgets at
/// their rects, scaled by the canvas's own scaler to the window; turns the mouse, wheel and keyboard into the
/// UI entry points: the hit test picks the widget, buttons are pressed, released and clicked, toggles
/// switched, sliders dragged, dropdowns opened and chosen, text typed into input fields, scroll views
/// scrolled and colour pickers picked.
class UiLayer {
public:
    /// `textures` (may be null) draws the images whose sprite names a generated picture.
    explicit UiLayer(const UiFonts& fonts, TextureLibrary* textures = nullptr)
        : fonts_(&fonts), textures_(textures) {}

    /// Window size in event coordinates and the framebuffer size in pixels (the engine's screen).
    void SetViewport(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);
    /// Feeds one event; true when the UI took it (the pointer was on a widget, or a text field has focus).
    bool HandleEvent(const SDL_Event& event, engine::Engine& engine);
    /// Whether typed keys belong to a focused input field.
    bool capturesKeyboard() const { return static_cast<bool>(focused_); }
    /// Whether the mouse was over a widget at the last pointer event.
    bool pointerOverUi() const { return pointerOverUi_; }
    /// Draws the widgets into the draw list.
    void Draw(engine::Engine& engine, ImDrawList& drawList);

    /// Event position (window coordinates) → engine screen pixels (origin bottom-left), and back.
    glm::vec2 ToScreen(glm::vec2 window) const;
    glm::vec2 ToWindow(glm::vec2 screen) const;

private:
    void DrawObject(engine::GameObject& object, UiPainter& painter, float scale);
    void DrawDropdownList(UiPainter& painter);
    void PointerDown(engine::Engine& engine, glm::vec2 screen);
    void PointerMove(engine::Engine& engine, glm::vec2 screen);
    void PointerUp(engine::Engine& engine, glm::vec2 screen);
    void Scroll(engine::Engine& engine, glm::vec2 screen, float wheel);
    void DragSlider(glm::vec2 screen);
    void Focus(engine::InputField* field);
    bool HandleKey(const SDL_Event& event);
    // The open dropdown's option rects, in screen pixels.
    bool DropdownOptionAt(glm::vec2 screen, int& index) const;

    const UiFonts* fonts_;
    TextureLibrary* textures_;
    float fbScaleX_ = 1.0f, fbScaleY_ = 1.0f;
    float pixelHeight_ = 720.0f;
    bool pointerOverUi_ = false;
    glm::vec2 lastPointer_{0.0f};  // screen pixels
    engine::Ref<engine::Selectable> hovered_;
    engine::Ref<engine::Button> pressed_;
    engine::Ref<engine::Toggle> pressedToggle_;
    engine::Ref<engine::Slider> dragging_;
    engine::Ref<engine::ColorPicker> picking_;
    engine::Ref<engine::InputField> focused_;
    engine::Ref<engine::Dropdown> openDropdown_;
    std::vector<engine::Canvas*> canvases_;
    double caretTime_ = 0.0;
};

}  // namespace frontend
