#pragma once

#include "game/garage/shops/ColourPurchase.h"

namespace game {

/// The smoke colour of the smoke device ("4,000"; no sound).
class DoodzaColorPurchase : public ColourPurchase<DoodzaColorPurchase> {
    VORNIK_COMPONENT(DoodzaColorPurchase)
public:
    static const ColourShop Shop;

    static void Reflect(engine::TypeBuilder<DoodzaColorPurchase>& t) { ReflectShop(t); }
};

}  // namespace game
