#pragma once

namespace engine {
class GameObject;
}  // namespace engine

namespace game {
class CarSelectionV3;
}  // namespace game

namespace content {

struct Catalogue;

/// The dealer's car list "CarBuyHandlingPanel" (hidden): the title, the scrolled list
/// "CarListContiner" with one button per catalogue car ("Car0", "Car1", ... under their names) and
/// the way back to the garage ("BackToMainMenu").
void BuildCarList(engine::GameObject& ui, game::CarSelectionV3& dealer, const Catalogue& catalogue);

}  // namespace content
