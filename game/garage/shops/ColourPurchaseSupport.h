#pragma once

#include <cstdint>
#include <string_view>

namespace engine {
class Button;
class Engine;
class GameObject;
}  // namespace engine

namespace game {

class CarSelectionV3;
class Customizeation_V3;
class Dollar;

/// The steps every colour and special shop of the garage shares: reaching the car on screen,
/// asking the purchase question, charging "Bank" and showing the outcome.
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

/// Charges `price` from "Bank": true when charged (and the wallet label refreshed); false after
/// showing `notEnough` when the balance is short. Nothing else changes in either case.
bool Charge(engine::Engine& engine, int32_t price, engine::GameObject* notEnough, Dollar* dollars);
/// The same for a price text ("8,000"); a text that does not parse charges nothing and ends the
/// operation with an error naming `shop`.
bool Charge(engine::Engine& engine, std::string_view priceText, engine::GameObject* notEnough,
            Dollar* dollars, std::string_view shop);

/// The purchase-done notice of the scene, when it has one.
void ShowPurchased();

}  // namespace shopsupport
}  // namespace game
