/*
 * Adds a free switch for the number plates to the shared part shop. A click flips the stored flag
 * of the selected car and passes the new value straight to the car.
 */
#include "game/garage/shops/GhabPelakPurchase.h"

#include "engine/core/Engine.h"
#include "game/boot/DATA.h"
#include "game/boot/GameData.h"
#include "game/garage/shops/PartShopReflect.h"

namespace game {

void GhabPelakPurchase::BindExtraButtons(BindSlot slot) {
    // Answers one slot only, so a call for another slot does not bind the button a second time.
    if (slot == BindSlot::BeforeBuy) BindButton(ActivePelak, "TogglePlate");
}

void GhabPelakPurchase::TogglePlate() {
    Customizeation_V3& dress = ShownDress();
    DATA& data = GameData::Of(engine());
    const std::string key = data.SelectedCarKey(DATA::Option_ActivePelak);
    // The value means removed: 0 becomes 1, and anything else goes back to 0.
    const int removed = data.GetInt(key) != 0 ? 0 : 1;
    data.SetInt(key, removed);
    dress.ActiveAndDecativePelak(removed);
}

void GhabPelakPurchase::Reflect(engine::TypeBuilder<GhabPelakPurchase>& t) {
    partshops::ReflectLeadingFields(t, partshops::GhabPelak);
    VORNIK_FIELDS(t, ActivePelak);
    t.Field("BuyOption", &PartShop::BuyOption)
        .Field("index", &PartShop::index)
        .Field("Prices", &PartShop::Prices);
    partshops::ReflectOperations(t);
    t.Op("TogglePlate", &GhabPelakPurchase::TogglePlate);
}

}  // namespace game
