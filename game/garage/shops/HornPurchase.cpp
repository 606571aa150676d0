/*
 * Lists the horn shop's reflected members from the shared part-shop helpers, but calls them piece
 * by piece instead of through ReflectPartShop, because PlayHorn and Horns sit between the common
 * fields.
 */
#include "game/garage/shops/HornPurchase.h"

#include "game/garage/shops/PartShopReflect.h"

namespace game {

void HornPurchase::Reflect(engine::TypeBuilder<HornPurchase>& t) {
    partshops::ReflectLeadingFields(t, partshops::Horn);
    t.Field("BuyOption", &PartShop::BuyOption)
        .Field("PlayHorn", &SoundPartShop::PlayHorn)
        .Field("index", &PartShop::index)
        .Field("Horns", &SoundPartShop::Horns)
        .Field("Prices", &PartShop::Prices)
        .Field("IndexState", &PartShop::IndexState);
    partshops::ReflectOperations(t);
    t.Op("PlayPreview", &SoundPartShop::PlayPreview);
}

}  // namespace game
