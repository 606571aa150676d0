/*
 * Registers the part shops that add no fields or operations of their own, each by handing its row
 * to ReflectPartShop. The row decides whether the Effects field is listed, so it has to be the
 * same one the class's constructor passes to PartShop; otherwise the listed fields and the sound
 * played after a purchase would disagree.
 */
#include "game/garage/shops/PartShopMembers.h"

#include "game/garage/shops/PartShopReflect.h"

namespace game {

void RingPurchase::Reflect(engine::TypeBuilder<RingPurchase>& t) {
    partshops::ReflectPartShop(t, partshops::Ring);
}

void SpoilerPurchase::Reflect(engine::TypeBuilder<SpoilerPurchase>& t) {
    partshops::ReflectPartShop(t, partshops::Spoiler);
}

void HoodPurchase::Reflect(engine::TypeBuilder<HoodPurchase>& t) {
    partshops::ReflectPartShop(t, partshops::Hood);
}

void RoofPurchase::Reflect(engine::TypeBuilder<RoofPurchase>& t) {
    partshops::ReflectPartShop(t, partshops::Roof);
}

void EgzozPurchase::Reflect(engine::TypeBuilder<EgzozPurchase>& t) {
    partshops::ReflectPartShop(t, partshops::Egzoz);
}

void BokselBandPurchase::Reflect(engine::TypeBuilder<BokselBandPurchase>& t) {
    partshops::ReflectPartShop(t, partshops::BokselBand);
}

// This row has a null purchaseSound, so Effects is not among the reflected fields; AvizAyneh and
// Emoji behave the same way.
void FarmoonCoverPurchase::Reflect(engine::TypeBuilder<FarmoonCoverPurchase>& t) {
    partshops::ReflectPartShop(t, partshops::FarmoonCover);
}

void AvizAynehPurchase::Reflect(engine::TypeBuilder<AvizAynehPurchase>& t) {
    partshops::ReflectPartShop(t, partshops::AvizAyneh);
}

void BehindWindowPurchase::Reflect(engine::TypeBuilder<BehindWindowPurchase>& t) {
    partshops::ReflectPartShop(t, partshops::BehindWindow);
}

void EmojiPurchase::Reflect(engine::TypeBuilder<EmojiPurchase>& t) {
    partshops::ReflectPartShop(t, partshops::Emoji);
}

void DecalPurchase::Reflect(engine::TypeBuilder<DecalPurchase>& t) {
    partshops::ReflectPartShop(t, partshops::Decal);
}

}  // namespace game
