#pragma once

#include "game/garage/shops/ColourPurchase.h"

namespace engine {
class Slider;
}

namespace game {

/// The window tint shop (free; spray sound): the picker gives the tint's red, green and blue,
/// `WindowFade` its opacity, and the tint is stored with that opacity as alpha.
class WindowColorPurchase : public ColourPurchase<WindowColorPurchase> {
    VORNIK_COMPONENT(WindowColorPurchase)
public:
    static const ColourShop Shop;

    engine::Slider* WindowFade = nullptr;

    static void Reflect(engine::TypeBuilder<WindowColorPurchase>& t);

private:
    friend class ColourPurchase<WindowColorPurchase>;
    void LoadedColour(bool bought);
    engine::Color PickedColour() const;
};

}  // namespace game
