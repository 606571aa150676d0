/*
 * Keeps the chosen colour both as RGBA and as hue, saturation and value. Setting a colour derives
 * the second form from the first, while picking goes the other way through ApplyHsv. Both paths
 * refresh the images before listeners hear of a change.
 */
#include "engine/ui/ColorPicker.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/GuardedEvent.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

float Unit(float x) {
    // NaN is caught first because clamp would pass it through.
    return std::isnan(x) ? 0.0f : std::clamp(x, 0.0f, 1.0f);
}

}  // namespace

ColorPicker::ColorPicker() {
    GuardEvent(*this, onColorChanged, "onColorChanged");
}

void ColorPicker::Awake() {
    ShowImages();
}

void ColorPicker::SetColorWithoutNotify(const Color& color) {
    color_ = Color(Unit(color.r), Unit(color.g), Unit(color.b), Unit(color.a));
    float h = 0.0f, s = 0.0f, v = 0.0f;
    color_.ToHSV(h, s, v);
    // Grey has no hue and black has neither hue nor saturation, so the previous ones stay: black
    // set after a full blue changes only the value.
    if (v > 0.0f && s > 0.0f) hue_ = h;
    if (v > 0.0f) saturation_ = s;
    value_ = v;
    ShowImages();
}

void ColorPicker::SetColor(const Color& color) {
    Color before = color_;
    SetColorWithoutNotify(color);
    if (color_ != before) onColorChanged.Invoke(color_);
}

void ColorPicker::SetHue(float hue) {
    hue_ = Unit(hue);
    ApplyHsv();
}

void ColorPicker::SetSaturationValue(float saturation, float value) {
    saturation_ = Unit(saturation);
    value_ = Unit(value);
    ApplyHsv();
}

bool ColorPicker::PickAt(glm::vec2 point) {
    if (hueStrip != nullptr) {
        Rect r = hueStrip->ScreenRect();
        if (r.Contains(point) && r.height > 0.0f) {
            // On a strip starting at y 100 with height 200, a point at y 150 gives hue 0.25.
            SetHue((point.y - r.y) / r.height);
            return true;
        }
    }
    if (saturationValueBox != nullptr) {
        Rect r = saturationValueBox->ScreenRect();
        if (r.Contains(point) && r.width > 0.0f && r.height > 0.0f) {
            SetSaturationValue((point.x - r.x) / r.width, (point.y - r.y) / r.height);
            return true;
        }
    }
    return false;
}

void ColorPicker::PickColor(const Color& color) {
    float h = 0.0f, s = 0.0f, v = 0.0f;
    Color(Unit(color.r), Unit(color.g), Unit(color.b), 1.0f).ToHSV(h, s, v);
    if (v > 0.0f && s > 0.0f) hue_ = Unit(h);
    if (v > 0.0f) saturation_ = Unit(s);
    value_ = Unit(v);
    // All three parts are stored before this single call, so listeners never get a half-changed
    // colour.
    ApplyHsv();
}

void ColorPicker::ApplyHsv() {
    Color before = color_;
    Color c = Color::FromHSV(hue_, saturation_, value_);
    // The hue, saturation and value carry no alpha, so the current one is put back.
    c.a = color_.a;
    color_ = c;
    ShowImages();
    // Turning the hue at saturation 0 updates the square's image but leaves the colour equal, so
    // nothing is notified.
    if (color_ != before) onColorChanged.Invoke(color_);
}

void ColorPicker::ShowImages() {
    if (resultImage != nullptr) resultImage->color = color_;
    if (saturationValueImage != nullptr) saturationValueImage->color = Color::FromHSV(hue_, 1.0f, 1.0f);
}

}  // namespace engine
