#pragma once

#include "game/garage/shops/ColourPurchase.h"

namespace game {

/// The interior and dashboard colour shop (free; spray sound; starts at mid grey).
class InteriorColorPurchase : public ColourPurchase<InteriorColorPurchase> {
    VORNIK_COMPONENT(InteriorColorPurchase)
public:
    static const ColourShop Shop;

    static void Reflect(engine::TypeBuilder<InteriorColorPurchase>& t) { ReflectShop(t); }
};

}  // namespace game
