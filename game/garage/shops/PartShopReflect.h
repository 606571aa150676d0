#pragma once

// How the part shops list their fields and operations; included by the members' sources only.

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/boot/Dollar.h"
#include "game/garage/CarSelectionV3.h"
#include "game/garage/shops/PartShop.h"
#include "game/settings/EffectSounds.h"

namespace game::partshops {

/// The fields every member starts with; `Effects` only for members that play a purchase sound.
template <class T>
void ReflectLeadingFields(engine::TypeBuilder<T>& t, const PartShopRow& row) {
    if (row.purchaseSound) t.Field("Effects", &PartShop::Effects);
    t.Field("Dollars", &PartShop::Dollars)
        .Field("NotEnough", &PartShop::NotEnough)
        .Field("CarSelection", &PartShop::CarSelection)
        .Field("NextOption", &PartShop::NextOption)
        .Field("PrevOption", &PartShop::PrevOption);
}

/// The operations every member offers.
template <class T>
void ReflectOperations(engine::TypeBuilder<T>& t) {
    t.Op("CurrentItemChosed", &PartShop::CurrentItemChosed)
        .Op("UpdateUI", &PartShop::UpdateUI)
        .Op("ConfirmBuy", &PartShop::ConfirmBuy)
        .Op("ShowNextItem", &PartShop::ShowNextItem)
        .Op("ShowPreviousItem", &PartShop::ShowPreviousItem)
        .Op("BuyCurrentItem", &PartShop::BuyCurrentItem);
}

/// A member without extra fields.
template <class T>
void ReflectPartShop(engine::TypeBuilder<T>& t, const PartShopRow& row) {
    ReflectLeadingFields(t, row);
    t.Field("BuyOption", &PartShop::BuyOption)
        .Field("index", &PartShop::index)
        .Field("Prices", &PartShop::Prices)
        .Field("IndexState", &PartShop::IndexState);
    ReflectOperations(t);
}

}  // namespace game::partshops
