#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Color.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Event.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

/// A colour chooser: a hue strip and a saturation/value square, with the chosen colour shown on
/// a result swatch. The hue survives greys and black (where the colour itself has none), so
/// moving the square after picking black keeps the strip where it was. onColorChanged runs on
/// every change made through the picker or SetColor.
class ColorPicker : public Component {
    VORNIK_COMPONENT(ColorPicker)
public:
    ColorPicker();

    Event<Color> onColorChanged;
    /// Shows the chosen colour (optional).
    Image* resultImage = nullptr;
    /// Shows the pure hue behind the square (optional).
    Image* saturationValueImage = nullptr;
    /// The areas the player picks in (optional; used by PickAt).
    RectTransform* hueStrip = nullptr;
    RectTransform* saturationValueBox = nullptr;

    Color color() const { return color_; }
    float hue() const { return hue_; }
    float saturation() const { return saturation_; }
    float brightness() const { return value_; }

    void SetColor(const Color& color);
    void SetColorWithoutNotify(const Color& color);
    /// Each in [0, 1] (clamped); the alpha stays.
    void SetHue(float hue);
    void SetSaturationValue(float saturation, float value);
    /// A pick at a point in reference pixels: on the hue strip (vertical, bottom 0 to top 1)
    /// it sets the hue, on the square saturation (x) and value (y). False when on neither.
    bool PickAt(glm::vec2 point);
    /// Picks a colour the way a player would reach it: the hue strip at its hue, then the square
    /// at its saturation and value (channels clamped to [0, 1]). The alpha stays, as the picker
    /// has no control for it; greys and black keep the hue. Notifies once on change.
    void PickColor(const Color& color);

    void Awake() override;

    static void Reflect(TypeBuilder<ColorPicker>& t) {
        t.Field("color", &ColorPicker::color_);
        VORNIK_FIELDS(t, resultImage, saturationValueImage, hueStrip, saturationValueBox);
    }

private:
    // The colour from hue, saturation and value (alpha kept); notifies on change.
    void ApplyHsv();
    void ShowImages();

    Color color_ = Color::White();
    float hue_ = 0.0f;
    float saturation_ = 0.0f;
    float value_ = 1.0f;
};

}  // namespace engine
