/*
 * Adds to the sound shop a text that is shown only while variant 0, no siren, is selected.
 */
#include "game/garage/shops/PolicySirenPurchase.h"

#include "game/garage/shops/PartShopReflect.h"

namespace game {

void PolicySirenPurchase::BeforeUpdateUI() {
    if (SilentText) SilentText->SetActive(index == 0);
}

void PolicySirenPurchase::Reflect(engine::TypeBuilder<PolicySirenPurchase>& t) {
    // Fields are registered singly here, so that SilentText lands between PlayHorn and index.
    partshops::ReflectLeadingFields(t, partshops::PolicySiren);
    t.Field("BuyOption", &PartShop::BuyOption).Field("PlayHorn", &SoundPartShop::PlayHorn);
    VORNIK_FIELDS(t, SilentText);
    t.Field("index", &PartShop::index)
        .Field("Horns", &SoundPartShop::Horns)
        .Field("Prices", &PartShop::Prices)
        .Field("IndexState", &PartShop::IndexState);
    partshops::ReflectOperations(t);
    t.Op("PlayPreview", &SoundPartShop::PlayPreview);
}

}  // namespace game
