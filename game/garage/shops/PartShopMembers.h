#pragma once

#include "game/garage/shops/PartShop.h"

namespace game {

// The part shops that follow the template with nothing of their own: each is its row.

/// The shop of rims.
class RingPurchase final : public PartShop {
    VORNIK_COMPONENT(RingPurchase)
public:
    RingPurchase() : PartShop(partshops::Ring) {}
    static void Reflect(engine::TypeBuilder<RingPurchase>& t);
};

/// The shop of rear spoilers.
class SpoilerPurchase final : public PartShop {
    VORNIK_COMPONENT(SpoilerPurchase)
public:
    SpoilerPurchase() : PartShop(partshops::Spoiler) {}
    static void Reflect(engine::TypeBuilder<SpoilerPurchase>& t);
};

/// The shop of bonnets.
class HoodPurchase final : public PartShop {
    VORNIK_COMPONENT(HoodPurchase)
public:
    HoodPurchase() : PartShop(partshops::Hood) {}
    static void Reflect(engine::TypeBuilder<HoodPurchase>& t);
};

/// The shop of roof racks.
class RoofPurchase final : public PartShop {
    VORNIK_COMPONENT(RoofPurchase)
public:
    RoofPurchase() : PartShop(partshops::Roof) {}
    static void Reflect(engine::TypeBuilder<RoofPurchase>& t);
};

/// The shop of exhaust tips.
class EgzozPurchase final : public PartShop {
    VORNIK_COMPONENT(EgzozPurchase)
public:
    EgzozPurchase() : PartShop(partshops::Egzoz) {}
    static void Reflect(engine::TypeBuilder<EgzozPurchase>& t);
};

/// The shop of tow hooks.
class BokselBandPurchase final : public PartShop {
    VORNIK_COMPONENT(BokselBandPurchase)
public:
    BokselBandPurchase() : PartShop(partshops::BokselBand) {}
    static void Reflect(engine::TypeBuilder<BokselBandPurchase>& t);
};

/// The shop of steering-wheel covers (no purchase sound).
class FarmoonCoverPurchase final : public PartShop {
    VORNIK_COMPONENT(FarmoonCoverPurchase)
public:
    FarmoonCoverPurchase() : PartShop(partshops::FarmoonCover) {}
    static void Reflect(engine::TypeBuilder<FarmoonCoverPurchase>& t);
};

/// The shop of mirror pendants (no purchase sound).
class AvizAynehPurchase final : public PartShop {
    VORNIK_COMPONENT(AvizAynehPurchase)
public:
    AvizAynehPurchase() : PartShop(partshops::AvizAyneh) {}
    static void Reflect(engine::TypeBuilder<AvizAynehPurchase>& t);
};

/// The shop of rear-window stickers.
class BehindWindowPurchase final : public PartShop {
    VORNIK_COMPONENT(BehindWindowPurchase)
public:
    BehindWindowPurchase() : PartShop(partshops::BehindWindow) {}
    static void Reflect(engine::TypeBuilder<BehindWindowPurchase>& t);
};

/// The shop of dashboard figures (no purchase sound).
class EmojiPurchase final : public PartShop {
    VORNIK_COMPONENT(EmojiPurchase)
public:
    EmojiPurchase() : PartShop(partshops::Emoji) {}
    static void Reflect(engine::TypeBuilder<EmojiPurchase>& t);
};

/// The shop of body decals.
class DecalPurchase final : public PartShop {
    VORNIK_COMPONENT(DecalPurchase)
public:
    DecalPurchase() : PartShop(partshops::Decal) {}
    static void Reflect(engine::TypeBuilder<DecalPurchase>& t);
};

}  // namespace game
