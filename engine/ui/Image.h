#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

/// How a filled Image shows its fill amount.
enum class FillMethod { None, Horizontal, Vertical, Radial90, Radial180, Radial360 };

/// A sprite (by name; empty: a plain rectangle) tinted by colour, optionally partly filled
/// (progress bars, fuel gauges).
class Image : public Graphic {
    VORNIK_COMPONENT(Image)
public:
    std::string sprite;
    FillMethod fillMethod = FillMethod::None;

    /// In [0, 1]; NaN reads as 0.
    float fillAmount() const;
    /// Clamped to [0, 1]; NaN is ignored.
    void SetFillAmount(float amount);

    static void Reflect(TypeBuilder<Image>& t) {
        t.Base<Graphic>();
        VORNIK_FIELDS(t, sprite);
        t.Field("fillAmount", &Image::fillAmount_);
    }

private:
    float fillAmount_ = 1.0f;
};

}  // namespace engine
