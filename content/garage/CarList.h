#pragma once

namespace engine {
class GameObject;
}  // namespace engine

namespace game {
class CameraSwitch;
class CarSelectionV3;
}  // namespace game

namespace content {

struct Catalogue;

/// The dealer's car list "CarBuyHandlingPanel" (hidden): the title, the scrolled list
/// "CarListContiner" with one button per catalogue car ("Car0", "Car1", ... under their names), the
/// way back to the garage ("BackToMainMenu") and the dealer's glide to the orbit
/// ("GoToAroundCarPosFromBoongah"), which looks at the car all round and comes back to the list.
void BuildCarList(engine::GameObject& ui, game::CarSelectionV3& dealer, game::CameraSwitch& cameras,
                  const Catalogue& catalogue);

}  // namespace content
