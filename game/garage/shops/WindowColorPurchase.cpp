#include "game/garage/shops/WindowColorPurchase.h"

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace game {

void WindowColorPurchase::LoadedColour(bool bought) {
    if (!WindowFade) return;
    // The starting tint's alpha is the opacity of a car without a bought tint.
    if (!bought) WindowFade->SetValueWithoutNotify(Shop.startColour.a);
    WindowFade->SetValueWithoutNotify(Result->color.a);
}

engine::Color WindowColorPurchase::PickedColour() const {
    engine::Color c = Result ? Result->color : Shop.startColour;
    if (WindowFade) c.a = WindowFade->value();
    return c;
}

void WindowColorPurchase::Reflect(engine::TypeBuilder<WindowColorPurchase>& t) {
    ReflectShop(t);
    VORNIK_FIELDS(t, WindowFade);
}

}  // namespace game
