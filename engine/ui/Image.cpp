#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Image::fillAmount() const {
    return std::isnan(fillAmount_) ? 0.0f : std::clamp(fillAmount_, 0.0f, 1.0f);
}

void Image::SetFillAmount(float amount) {
    if (std::isnan(amount)) return;
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

}  // namespace engine
