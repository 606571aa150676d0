#pragma once

#include <string_view>

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

class CarSelectionV3;
class Customizeation_V3;

/// The steps every colour and special shop of the garage shares: reaching the car on screen,
/// asking the purchase question and showing or hiding its widgets. The sale itself is a Purchase
/// (game/boot/Purchase.h).
namespace shopsupport {

/// The `Customizeation_V3` of the dealer's car on screen (`spawnedVehicles[selectedIndex]`), or
/// null when the dealer, the car or its customisation is missing.
Customizeation_V3* ShownCar(const CarSelectionV3* dealer);
/// The same; a missing one ends the calling operation with an error naming `shop`.
Customizeation_V3& NeedShownCar(const CarSelectionV3* dealer, std::string_view shop);

/// Asks the scene's purchase question for `key`; ends the operation when the scene has none.
void AskPurchase(std::string_view key, std::string_view shop);

/// Shows `text` in the button's caption (its first Text, on it or below it).
void SetCaption(engine::Button* button, std::string_view text);
/// Shows or hides an object (nothing when null).
void SetShown(engine::GameObject* object, bool shown);
void SetShown(engine::Button* button, bool shown);

}  // namespace shopsupport
}  // namespace game
