#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

ToggleGroup::~ToggleGroup() {
    for (Toggle* t : toggles_) t->group_ = nullptr;
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (Toggle* t : toggles_)
        if (t->isOn()) on.push_back(t);
    return on;
}

void ToggleGroup::SetAllTogglesOff() {
    // A copy: a listener may move toggles between groups.
    std::vector<Toggle*> toggles = toggles_;
    for (Toggle* t : toggles) {
        if (t->group_ == this && t->isOn_) {
            t->isOn_ = false;
            t->onValueChanged.Invoke(false);
        }
    }
}

void ToggleGroup::Add(Toggle& toggle) {
    if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end()) toggles_.push_back(&toggle);
}

void ToggleGroup::Remove(Toggle& toggle) {
    std::erase(toggles_, &toggle);
}

void ToggleGroup::NotifyToggleOn(Toggle& on, bool notify) {
    std::vector<Toggle*> toggles = toggles_;
    for (Toggle* t : toggles) {
        if (t == &on || t->group_ != this || !t->isOn_) continue;
        t->isOn_ = false;
        if (notify) t->onValueChanged.Invoke(false);
    }
}

}  // namespace engine
