/*
 * Every change of index goes through Set, which clamps it, refreshes the caption and only then
 * notifies if asked.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/ui/GuardedEvent.h"
#include "engine/ui/Text.h"

namespace engine {

Dropdown::Dropdown() {
    GuardEvent(*this, onValueChanged, "onValueChanged");
}

int Dropdown::Clamp(int index) const {
    // With no options the upper bound would be -1, below the lower one, which clamp does not
    // allow.
    if (options.empty()) return 0;
    return std::clamp(index, 0, static_cast<int>(options.size()) - 1);
}

int Dropdown::value() const {
    return Clamp(value_);
}

void Dropdown::Set(int index, bool notify) {
    int before = value();
    value_ = Clamp(index);
    RefreshShownValue();
    if (notify && value_ != before) onValueChanged.Invoke(value_);
}

void Dropdown::SetValue(int index) {
    Set(index, true);
}

void Dropdown::SetValueWithoutNotify(int index) {
    Set(index, false);
}

void Dropdown::SetOptions(std::vector<std::string> newOptions) {
    options = std::move(newOptions);
    // Clamps the old index to the new list: index 4 with three options becomes 2.
    Set(value_, false);
}

void Dropdown::RefreshShownValue() {
    if (captionText == nullptr) return;
    int index = value();
    // An empty list still yields index 0, hence the bounds test.
    captionText->text = index < static_cast<int>(options.size()) ? options[static_cast<size_t>(index)] : "";
}

}  // namespace engine
