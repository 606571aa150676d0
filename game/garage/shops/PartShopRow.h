#pragma once

#include <array>
#include <string_view>

#include "game/boot/DATA.h"
#include "game/garage/Customizeation_V3.h"
#include "game/settings/EffectSounds.h"

namespace game {

/// What makes one part shop differ from the others: the part's key fragment, how many variants it
/// pages through, the purchase key it asks the question with, the sound a purchase plays and the
/// dressing operation that shows a variant on the car.
struct PartShopRow {
    /// The shop's registered class name ("RingPurchase").
    std::string_view className;
    /// The per-car key fragment: worn variant "CAR_" + car + fragment, owned "… + fragment + n".
    std::string_view fragment;
    /// Variants 0 .. variants - 1; variant 0 is the stock part, owned without payment.
    int variants;
    /// The key given to the purchase question ("Buy_Ring").
    std::string_view purchaseKey;
    /// Played after a purchase; null: none.
    void (EffectSounds::*purchaseSound)();
    /// Shows variant n on the car; null for the sound-only parts (horn, siren).
    void (Customizeation_V3::*apply)(int);

    int last() const { return variants - 1; }
};

/// The fifteen part shops, one row each.
namespace partshops {
using D = DATA;
using E = EffectSounds;
using C = Customizeation_V3;
// clang-format off
inline constexpr PartShopRow Ring        {"RingPurchase",         D::Option_Ring,               33, "Buy_Ring",         &E::ChangeRingPlay, &C::ChangeRing};
inline constexpr PartShopRow Spoiler     {"SpoilerPurchase",      D::Option_Spoiler,            11, "Buy_Spoiler",      &E::FixerPlay,      &C::ChangeSpoiler};
inline constexpr PartShopRow Hood        {"HoodPurchase",         D::Option_Hoods,              26, "Buy_Hood",         &E::ChangeRingPlay, &C::ChangeHood};
inline constexpr PartShopRow Roof        {"RoofPurchase",         D::Option_Roofs,              13, "Buy_Roof",         &E::ChangeRingPlay, &C::ChangeRoof};
inline constexpr PartShopRow Egzoz       {"EgzozPurchase",        D::Option_Egzoz,              11, "Buy_Egzoz",        &E::ChangeRingPlay, &C::ChangeEgzoz};
inline constexpr PartShopRow BokselBand  {"BokselBandPurchase",   D::Option_BokselBand,          9, "Buy_BokselBand",   &E::ChangeRingPlay, &C::ChangeBokselBand};
inline constexpr PartShopRow FarmoonCover{"FarmoonCoverPurchase", D::Option_FarmoonCover,        7, "Buy_FarmoonCover", nullptr,            &C::ChangeCovers};
inline constexpr PartShopRow AvizAyneh   {"AvizAynehPurchase",    D::Option_AvizAyneh,          16, "Buy_AvizAyneh",    nullptr,            &C::ChangeAvizAyneh};
inline constexpr PartShopRow BehindWindow{"BehindWindowPurchase", D::Option_BehindWindowSprite, 20, "Buy_BehindWindow", &E::DecalPlay,      &C::ChangeBehindWindowSprite};
inline constexpr PartShopRow Emoji       {"EmojiPurchase",        D::Option_EmojiDash,          11, "Buy_Emoji",        nullptr,            &C::ChangeEmoji};
inline constexpr PartShopRow Decal       {"DecalPurchase",        D::Option_Decals,             24, "Buy_Decal",        &E::DecalPlay,      &C::ChangeDecal};
inline constexpr PartShopRow GhabPelak   {"GhabPelakPurchase",    D::Option_GhabPelak,           4, "Buy_GhabPelak",    &E::ChangeRingPlay, &C::ChangeGhabPelak};
inline constexpr PartShopRow Horn        {"HornPurchase",         D::Option_Horn,               17, "Buy_Horn",         nullptr,            nullptr};
inline constexpr PartShopRow PolicyLight {"PolicyLightPurchase",  D::Option_PolicyLight,         6, "Buy_PolicyLight",  &E::ChangeRingPlay, &C::ChangePolicyLight};
inline constexpr PartShopRow PolicySiren {"PolicySirenPurchase",  D::Option_PolicySiren,         8, "Buy_PolicySiren",  nullptr,            nullptr};
// clang-format on

/// Every row, in the order of the tuning screen's option table.
inline constexpr std::array<const PartShopRow*, 15> All = {
    &Ring,  &Spoiler, &GhabPelak,   &FarmoonCover, &Horn,       &PolicySiren, &Emoji, &AvizAyneh,
    &Decal, &Egzoz,   &PolicyLight, &BehindWindow, &BokselBand, &Hood,        &Roof};
}  // namespace partshops

}  // namespace game
