#pragma once

#include <vector>

#include "engine/reflect/Reflect.h"

namespace engine {

class Toggle;

/// Makes its toggles exclusive: turning one on turns the others off. Unless allowSwitchOff, the
/// one that is on cannot be turned off by the player (it stays on).
class ToggleGroup : public Component {
    VORNIK_COMPONENT(ToggleGroup)
public:
    ~ToggleGroup() override;

    bool allowSwitchOff = false;

    /// Toggles of the group, in the order they joined.
    const std::vector<Toggle*>& toggles() const { return toggles_; }
    bool AnyTogglesOn() const;
    /// The toggles that are on (at most one, unless set without the group's rule).
    std::vector<Toggle*> ActiveToggles() const;
    /// Turns every toggle off (with notification), even without allowSwitchOff.
    void SetAllTogglesOff();

    static void Reflect(TypeBuilder<ToggleGroup>& t) { VORNIK_FIELDS(t, allowSwitchOff); }

private:
    friend class Toggle;
    void Add(Toggle& toggle);
    void Remove(Toggle& toggle);
    // Turns every other toggle off; called when `on` was turned on.
    void NotifyToggleOn(Toggle& on, bool notify);

    std::vector<Toggle*> toggles_;
};

}  // namespace engine
