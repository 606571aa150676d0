#pragma once

#include "game/garage/shops/ColourPurchase.h"

namespace game {

/// The body decal colour shop (free; spray sound).
class DecalColorPurchase : public ColourPurchase<DecalColorPurchase> {
    VORNIK_COMPONENT(DecalColorPurchase)
public:
    static const ColourShop Shop;

    static void Reflect(engine::TypeBuilder<DecalColorPurchase>& t) { ReflectShop(t); }
};

}  // namespace game
