#pragma once

#include "game/garage/shops/ColourPurchase.h"

namespace game {

/// The rim colour shop (free; spray sound).
class RimColorPurchase : public ColourPurchase<RimColorPurchase> {
    VORNIK_COMPONENT(RimColorPurchase)
public:
    static const ColourShop Shop;

    static void Reflect(engine::TypeBuilder<RimColorPurchase>& t) { ReflectShop(t); }
};

}  // namespace game
