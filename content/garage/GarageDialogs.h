#pragma once

namespace engine {
class GameObject;
}  // namespace engine

namespace game {
class CarSelectionV3;
class ConfirmPurchaseItem;
}  // namespace game

namespace content {

/// The garage's dialogs under `ui`, over everything: the dealer's not-enough panel "NotEnough", the
/// purchase question "Purchase" (ConfirmPurchaseItem with its "Dialog", "yes" and "no") and the two
/// one-second notices under "Notices" (not enough money, purchase done). Returns the purchase question.
game::ConfirmPurchaseItem* BuildDialogs(engine::GameObject& ui, game::CarSelectionV3& dealer);

}  // namespace content
