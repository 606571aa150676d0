#pragma once

namespace engine {
class GameObject;
}  // namespace engine

namespace game {
class CarSelectionV3;
class EffectSounds;
}  // namespace game

namespace content {

struct UpgradePrices;

/// The upgrade panel on its own holder "Upgrades" beside the garage interface: the performance bars'
/// UpgradeProsess and the UpgradeHandler with "UpgradePanel" (five rows of level images and upgrade
/// buttons, the back-fire preview held on the car, and the confirmation "ConfirmUpgradePanel"),
/// opened by the dealer's upgrade button; `menu` and `card` are the menu bar and the car's card it
/// hides while it is open.
void BuildUpgradePanel(engine::GameObject& ui, game::CarSelectionV3& dealer, engine::GameObject& menu,
                       engine::GameObject& card, const UpgradePrices& prices, game::EffectSounds* effects);

}  // namespace content
