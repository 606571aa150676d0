#pragma once

#include "game/garage/shops/SoundPartShop.h"

namespace game {

/// The shop of horn sounds.
class HornPurchase final : public SoundPartShop {
    VORNIK_COMPONENT(HornPurchase)
public:
    HornPurchase() : SoundPartShop(partshops::Horn) {}
    static void Reflect(engine::TypeBuilder<HornPurchase>& t);
};

}  // namespace game
