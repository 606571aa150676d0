#pragma once

#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"
#include "game/boot/Seller.h"
#include "game/garage/TuningShop.h"

namespace engine {
class Button;
}

namespace game {

class CarSelectionV3;
class Dollar;
class EffectSounds;

/// The smoke device: bought once per car (its price is the first entry of `Prices`), then the
/// panel says it is installed instead of offering it. The driving gadget reads the installed flag.
class InstallDoodzaPurchase : public engine::Component, public Seller, public TuningShop {
    VORNIK_COMPONENT(InstallDoodzaPurchase)
public:
    static constexpr char PurchaseKey[] = "Buy_Doodza";

    EffectSounds* Effects = nullptr;
    Dollar* Dollars = nullptr;
    engine::GameObject* NotEnough = nullptr;
    CarSelectionV3* CarSelection = nullptr;
    engine::Button* BuyOption = nullptr;
    /// Shown instead of the buy button once the device is installed.
    engine::GameObject* TextInstalled = nullptr;
    int index = 0;
    /// Price texts; the first is the device's.
    std::vector<std::string> Prices;

    /// First opening: binds the buy button only (the tuning screen loads the panel).
    void Start() override;

    /// Shows the car's smoke in its bought colour (white when none), then refreshes the panel.
    void CurrentItemChosed() override;
    /// The price, and the buy button or the installed label.
    void UpdateUI();
    /// Installs the device on the chosen car when "Bank" covers the price.
    void ConfirmBuy() override;
    void AskToBuy();

    static void Reflect(engine::TypeBuilder<InstallDoodzaPurchase>& t);

private:
    const std::string& PriceText() const;
};

}  // namespace game
