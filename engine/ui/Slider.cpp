#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/GuardedEvent.h"

namespace engine {

Slider::Slider() {
    GuardEvent(*this, onValueChanged, "onValueChanged");
}

float Slider::Normalize(float v) const {
    float lo = std::min(minValue_, maxValue_);
    float hi = std::max(minValue_, maxValue_);
    if (std::isnan(v)) v = lo;
    v = std::clamp(v, lo, hi);
    if (wholeNumbers_) {
        v = std::round(v);
        // Rounding may step out of a range with fractional ends.
        if (v < lo) v = std::ceil(lo);
        if (v > hi) v = std::floor(hi);
    }
    return v;
}

float Slider::value() const {
    return Normalize(value_);
}

void Slider::Set(float v, bool notify) {
    if (std::isnan(v)) return;
    float before = value();
    value_ = Normalize(v);
    if (notify && value_ != before) onValueChanged.Invoke(value_);
}

void Slider::SetValue(float v) {
    Set(v, true);
}

void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

float Slider::normalizedValue() const {
    if (minValue_ == maxValue_) return 0.0f;
    return (value() - minValue_) / (maxValue_ - minValue_);
}

void Slider::SetNormalizedValue(float t) {
    if (std::isnan(t)) return;
    SetValue(minValue_ + (maxValue_ - minValue_) * std::clamp(t, 0.0f, 1.0f));
}

void Slider::Reclamp(float before) {
    value_ = Normalize(value_);
    if (value_ != before) onValueChanged.Invoke(value_);
}

void Slider::SetMinValue(float min) {
    if (std::isnan(min)) return;
    float before = value();
    minValue_ = min;
    Reclamp(before);
}

void Slider::SetMaxValue(float max) {
    if (std::isnan(max)) return;
    float before = value();
    maxValue_ = max;
    Reclamp(before);
}

void Slider::SetWholeNumbers(bool whole) {
    float before = value();
    wholeNumbers_ = whole;
    Reclamp(before);
}

}  // namespace engine
