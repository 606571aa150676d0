#pragma once

#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/core/Color.h"

namespace engine {
class Canvas;
class Button;
class Component;
class GameObject;
class Text;
}  // namespace engine

/// The widget vocabulary of the game's screens: panels, labels and buttons placed in canvas reference pixels
/// (1280×720), and the two ways a button acts (an operation by name, or showing/hiding objects).
namespace content::widgets {

inline const engine::Color kBar(0.08f, 0.09f, 0.12f, 0.85f);
inline const engine::Color kPanel(0.10f, 0.12f, 0.16f, 0.95f);
inline const engine::Color kButton(0.20f, 0.45f, 0.85f, 1.0f);
inline const engine::Color kBuy(0.15f, 0.65f, 0.30f, 1.0f);
inline constexpr glm::vec2 kCentre{0.5f, 0.5f};
inline constexpr glm::vec2 kTopLeft{0.0f, 1.0f};
inline constexpr glm::vec2 kTopRight{1.0f, 1.0f};
inline constexpr glm::vec2 kTop{0.5f, 1.0f};
inline constexpr glm::vec2 kBottom{0.5f, 0.0f};
inline constexpr glm::vec2 kLeft{0.0f, 0.5f};
inline constexpr glm::vec2 kRight{1.0f, 0.5f};

/// The canvas of a screen laid out for 1280×720: the whole layout stays on every screen and the
/// longer side of a 4:3 or 21:9 screen gets the extra room. Later sort orders draw and catch clicks on top.
engine::Canvas* ScreenCanvas(engine::GameObject& object, int sortOrder = 0);
/// A child with an Image of `color`, placed at `anchor` + `position` with `size`.
engine::GameObject* Panel(engine::GameObject& parent, std::string name, glm::vec2 anchor, glm::vec2 position,
                          glm::vec2 size, engine::Color color, bool active = true);
/// A centred white label that does not catch clicks.
engine::Text* Label(engine::GameObject& parent, std::string name, std::string text, glm::vec2 anchor,
                    glm::vec2 position, glm::vec2 size, int fontSize = 26);
/// A button with a coloured Image and a centred caption in its child "Label".
engine::Button* MakeButton(engine::GameObject& parent, std::string name, std::string caption,
                           glm::vec2 anchor, glm::vec2 position, glm::vec2 size = {200.0f, 60.0f},
                           engine::Color color = kButton);
/// A click runs the named operation of `target` (a missing one is logged by the listener guard).
void Bind(engine::Button& button, engine::Component& target, std::string_view operation);
/// A click hides `hide` and shows `show` (either may be null; both are held weakly).
void Switches(engine::Button& button, engine::GameObject* hide, engine::GameObject* show);
/// A close button ("X") in the upper right corner of a panel that hides the panel.
void AddCloseButton(engine::GameObject& panel, std::string name = "Close");

}  // namespace content::widgets
