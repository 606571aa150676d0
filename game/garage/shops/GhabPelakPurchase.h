#pragma once

#include "game/garage/shops/PartShop.h"

namespace game {

/// The shop of number-plate frames. Besides the frames it has a free plate switch: `ActivePelak`
/// takes both plates off the car or puts them back ("CAR_" + car + "_ActivatePelak": 1 = off).
/// It shows no variant number.
class GhabPelakPurchase final : public PartShop {
    VORNIK_COMPONENT(GhabPelakPurchase)
public:
    GhabPelakPurchase() : PartShop(partshops::GhabPelak) {}

    engine::Button* ActivePelak = nullptr;

    /// The plate switch: flips the stored value between 0 and 1 and shows it on the car.
    void TogglePlate();

    static void Reflect(engine::TypeBuilder<GhabPelakPurchase>& t);

protected:
    void BindExtraButtons(BindSlot slot) override;
};

}  // namespace game
