#pragma once

#include <string>

namespace engine {
class GameObject;
}  // namespace engine

namespace game {
class CarSelectionV3;
class ConfirmPurchaseItem;
class Dollar;
class EffectSounds;
class TuningShop;
}  // namespace game

namespace content {

/// What every shop panel of the garage is wired to.
struct ShopContext {
    game::CarSelectionV3* dealer = nullptr;
    game::Dollar* dollars = nullptr;
    /// The not-enough-money panel the shops show directly.
    engine::GameObject* notEnough = nullptr;
    game::EffectSounds* effects = nullptr;
    /// The purchase question; a panel builder sets its seller field for each shop it makes.
    game::ConfirmPurchaseItem* purchase = nullptr;
};

/// One panel of the tuning screen, built inactive, and the shop that sells in it. `option` is the
/// name of the tuning screen's option button that opens it ("Ring", "BodyColor", "Pelak", …).
struct ShopPanel {
    std::string option;
    engine::GameObject* panel = nullptr;
    game::TuningShop* shop = nullptr;
};

}  // namespace content
