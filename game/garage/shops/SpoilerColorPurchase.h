#pragma once

#include "game/garage/shops/ColourPurchase.h"

namespace game {

/// The spoiler colour shop (free; spray sound).
class SpoilerColorPurchase : public ColourPurchase<SpoilerColorPurchase> {
    VORNIK_COMPONENT(SpoilerColorPurchase)
public:
    static const ColourShop Shop;

    static void Reflect(engine::TypeBuilder<SpoilerColorPurchase>& t) { ReflectShop(t); }
};

}  // namespace game
