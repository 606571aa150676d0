/*
 * Small helpers that the garage shops use to reach the shown car, ask the purchase question and
 * update widgets. The widget helpers ignore a null pointer, so callers can pass optional controls
 * unchecked, while NeedShownCar and AskPurchase throw an error that names the shop.
 */
#include "game/garage/shops/ColourPurchaseSupport.h"

#include <stdexcept>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/boot/ConfirmPurchaseItem.h"
#include "game/garage/CarSelectionV3.h"
#include "game/garage/Customizeation_V3.h"

namespace game::shopsupport {

Customizeation_V3* ShownCar(const CarSelectionV3* dealer) {
    if (!dealer) return nullptr;
    const int i = dealer->selectedIndex;
    // With three cars the indexes 0 to 2 pass; an empty list refuses every index.
    if (i < 0 || static_cast<size_t>(i) >= dealer->spawnedVehicles.size()) return nullptr;
    engine::GameObject* car = dealer->spawnedVehicles[static_cast<size_t>(i)];
    return car ? car->GetComponent<Customizeation_V3>() : nullptr;
}

Customizeation_V3& NeedShownCar(const CarSelectionV3* dealer, std::string_view shop) {
    // Tested apart from the car, so the error tells an unset dealer from a missing car and the
    // message below can read selectedIndex.
    if (!dealer) throw std::runtime_error(std::string(shop) + ": CarSelection is not set");
    if (Customizeation_V3* car = ShownCar(dealer)) return *car;
    throw std::runtime_error(std::string(shop) + ": no customisable car at selectedIndex " +
                             std::to_string(dealer->selectedIndex));
}

void AskPurchase(std::string_view key, std::string_view shop) {
    if (!ConfirmPurchaseItem::Instance)
        throw std::runtime_error(std::string(shop) + ": the scene has no purchase question");
    ConfirmPurchaseItem::Instance->Show(std::string(key));
}

void SetCaption(engine::Button* button, std::string_view text) {
    if (!button) return;
    // A button without a Text is left as it is.
    if (auto* caption = button->GetComponentInChildren<engine::Text>(true)) caption->text = std::string(text);
}

void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetShown(engine::Button* button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}

}  // namespace game::shopsupport
