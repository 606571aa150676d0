#pragma once

#include "engine/ui/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

/// A value between minValue and maxValue (either may be the larger), rounded to whole numbers
/// when wholeNumbers. The value is kept inside the range whenever it or the range is set.
class Slider : public Selectable {
    VORNIK_COMPONENT(Slider)
public:
    Slider();

    Event<float> onValueChanged;

    float value() const;
    /// Clamps (and rounds), then notifies when the value changed. NaN is ignored.
    void SetValue(float value);
    /// As SetValue without calling onValueChanged (a screen showing a stored setting).
    void SetValueWithoutNotify(float value);
    /// Position of the value in the range, 0..1 (0 when the range is empty).
    float normalizedValue() const;
    void SetNormalizedValue(float t);

    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    bool wholeNumbers() const { return wholeNumbers_; }
    /// Changing the range or rounding re-clamps the value, notifying when that changes it.
    void SetMinValue(float min);
    void SetMaxValue(float max);
    void SetWholeNumbers(bool whole);

    static void Reflect(TypeBuilder<Slider>& t) {
        t.Base<Selectable>()
            .Field("value", &Slider::value_)
            .Field("minValue", &Slider::minValue_)
            .Field("maxValue", &Slider::maxValue_)
            .Field("wholeNumbers", &Slider::wholeNumbers_);
    }

private:
    float Normalize(float value) const;
    void Set(float value, bool notify);
    // Re-applies the range after it changed; notifies when the value moved from `before`.
    void Reclamp(float before);

    float value_ = 0.0f;
    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
};

}  // namespace engine
