#pragma once

#include "engine/ui/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

/// A push button: onClick for a click; onPress / onRelease and isHeld for hold buttons (pedals,
/// nitro). Use UI::Click / UI::Press / UI::Release to operate it as a player would (they refuse an
/// inactive or non-interactable button); Invoke the events directly only to simulate from code.
class Button : public Selectable {
    VORNIK_COMPONENT(Button)
public:
    Button();

    Event<> onClick;
    Event<> onPress;
    Event<> onRelease;

    /// Pressed and not yet released.
    bool isHeld() const { return isHeld_; }

    /// Holds the button and calls onPress (nothing when already held).
    void Press();
    /// Lets go and calls onRelease (nothing when not held).
    void Release();

    /// A held button that is disabled or deactivated is released (onRelease runs), so that no
    /// hold stays stuck behind a hidden panel.
    void OnDisable() override;

    static void Reflect(TypeBuilder<Button>& t) { t.Base<Selectable>().Field("isHeld", &Button::isHeld_); }

private:
    bool isHeld_ = false;
};

}  // namespace engine
