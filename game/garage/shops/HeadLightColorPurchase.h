#pragma once

#include "game/garage/shops/ColourPurchase.h"

namespace game {

/// The headlight colour shop ("4,000"; no sound).
class HeadLightColorPurchase : public ColourPurchase<HeadLightColorPurchase> {
    VORNIK_COMPONENT(HeadLightColorPurchase)
public:
    static const ColourShop Shop;

    static void Reflect(engine::TypeBuilder<HeadLightColorPurchase>& t) { ReflectShop(t); }
};

}  // namespace game
