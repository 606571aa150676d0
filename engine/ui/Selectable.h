#pragma once

#include "engine/reflect/Reflect.h"

namespace engine {

/// Base of the widgets a player operates (Button, Toggle, Slider, InputField, Dropdown).
class Selectable : public Component {
    VORNIK_COMPONENT(Selectable)
public:
    bool interactable = true;

    /// interactable, enabled and active in the hierarchy: what a click needs.
    bool IsInteractable() const;

    static void Reflect(TypeBuilder<Selectable>& t) { VORNIK_FIELDS(t, interactable); }
};

}  // namespace engine
