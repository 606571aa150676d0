#pragma once

#include "engine/ui/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class ToggleGroup;

/// An on/off switch, optionally one of an exclusive ToggleGroup. onValueChanged(isOn) runs when
/// the state changes; the frontend draws the check mark from isOn().
class Toggle : public Selectable {
    VORNIK_COMPONENT(Toggle)
public:
    Toggle();
    ~Toggle() override;

    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    /// Sets the state and notifies when it changed. In a group that does not allow switching
    /// off, turning off the toggle that is on is ignored; turning one on turns the others off.
    void SetIsOn(bool on);
    /// As SetIsOn without calling onValueChanged (the group still turns the others off, quietly).
    void SetIsOnWithoutNotify(bool on);

    ToggleGroup* group() const { return group_; }
    /// Joins (or leaves, with null) a group; joining while on turns the group's others off.
    void SetGroup(ToggleGroup* group);
    /// Whether turning this toggle off is refused by its group's rule.
    bool CannotSwitchOff() const;

    static void Reflect(TypeBuilder<Toggle>& t) { t.Base<Selectable>().Field("isOn", &Toggle::isOn_); }

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);

    bool isOn_ = false;
    ToggleGroup* group_ = nullptr;
};

}  // namespace engine
