#include "engine/ui/Toggle.h"

#include "engine/core/Engine.h"
#include "engine/ui/GuardedEvent.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

Toggle::Toggle() {
    GuardEvent(*this, onValueChanged, "onValueChanged");
}

Toggle::~Toggle() {
    if (group_ != nullptr) group_->Remove(*this);
}

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

bool Toggle::CannotSwitchOff() const {
    return isOn_ && group_ != nullptr && !group_->allowSwitchOff;
}

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_) return;
    if (!on && CannotSwitchOff()) return;
    isOn_ = on;
    // The others go off first, so that listeners of this toggle see the group's final state.
    if (on && group_ != nullptr) group_->NotifyToggleOn(*this, notify);
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (group == group_) return;
    if (group_ != nullptr) group_->Remove(*this);
    group_ = group;
    if (group_ == nullptr) return;
    group_->Add(*this);
    if (isOn_) group_->NotifyToggleOn(*this, true);
}

}  // namespace engine
