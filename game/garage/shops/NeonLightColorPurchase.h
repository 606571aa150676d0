#pragma once

#include "game/garage/shops/ColourPurchase.h"

namespace game {

/// The underbody neon colour shop ("4,000"; no sound; starts at black).
class NeonLightColorPurchase : public ColourPurchase<NeonLightColorPurchase> {
    VORNIK_COMPONENT(NeonLightColorPurchase)
public:
    static const ColourShop Shop;

    static void Reflect(engine::TypeBuilder<NeonLightColorPurchase>& t) { ReflectShop(t); }
};

}  // namespace game
