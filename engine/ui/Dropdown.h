#pragma once

#include <string>
#include <vector>

#include "engine/ui/Event.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {

/// A choice of one of its options (texts) by index. The value stays a valid index (0 when
/// there are no options); `captionText` (optional) shows the chosen option.
class Dropdown : public Selectable {
    VORNIK_COMPONENT(Dropdown)
public:
    Dropdown();

    Event<int> onValueChanged;
    std::vector<std::string> options;
    Text* captionText = nullptr;

    int value() const;
    /// Clamped to the options; notifies when it changed.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    /// Replaces the options and keeps the value valid (without notifying).
    void SetOptions(std::vector<std::string> newOptions);
    /// Re-applies the caption after the options were edited in place.
    void RefreshShownValue();

    static void Reflect(TypeBuilder<Dropdown>& t) {
        t.Base<Selectable>().Field("value", &Dropdown::value_);
        VORNIK_FIELDS(t, options, captionText);
    }

private:
    int Clamp(int index) const;
    void Set(int index, bool notify);

    int value_ = 0;
};

}  // namespace engine
