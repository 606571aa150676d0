#pragma once

#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/core/Result.h"

namespace engine {

class Engine;
class GameObject;
class Button;
class Toggle;
class Slider;
class InputField;
class Dropdown;
class Selectable;

/// Outcome of a player action on a widget: refused ones say why ("... is inactive").
using UiResult = Result<void>;

/// What lies under a point: the topmost raycast-target graphic's object, and the Selectable that
/// receives the pointer (on that object or its nearest ancestor that has one; may be null).
struct WidgetHit {
    GameObject* object = nullptr;
    Selectable* selectable = nullptr;
    explicit operator bool() const { return object != nullptr; }
};

/// The player's actions on widgets, shared by the frontend and the automation driver. Each
/// refuses a widget that is disabled, inactive in the hierarchy or not interactable, changes
/// nothing then, and says why.
namespace UI {

/// Calls onClick.
UiResult Click(Button& button);
/// Clicks whatever the object is: a Button's onClick, or flips a Toggle.
UiResult Click(GameObject& object);
/// Holds a hold button (onPress) / lets it go (onRelease). Releasing is never refused.
UiResult Press(Button& button);
UiResult Release(Button& button);
/// Types the whole text (filtered like a player's typing), then ends the edit: onValueChanged
/// when it changed, then onEndEdit.
UiResult SetText(InputField& field, std::string_view text);
/// Moves the slider (clamped, rounded as the slider does).
UiResult SetSliderValue(Slider& slider, float value);
/// Switches a toggle; refused when its group does not allow switching the one that is on off.
UiResult SetToggle(Toggle& toggle, bool on);
/// Chooses an option by index; refused when out of range.
UiResult ChooseDropdown(Dropdown& dropdown, int index);

/// The topmost raycast-target graphic under a screen point (pixels, origin lower-left, as
/// Input::mousePosition): canvases in descending sort order, then, within a canvas, the last
/// drawn first (children over parents, later siblings over earlier). Disabled canvases and
/// graphics, inactive objects and objects without a RectTransform are not hit.
WidgetHit WidgetAt(Engine& engine, glm::vec2 screenPoint);
/// Whether a screen point is over any UI (a pointer there does not reach the world).
bool IsPointerOverUI(Engine& engine, glm::vec2 screenPoint);

}  // namespace UI

}  // namespace engine
