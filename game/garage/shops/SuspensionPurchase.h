#pragma once

#include "engine/reflect/Reflect.h"
#include "game/boot/Seller.h"
#include "game/garage/TuningShop.h"

namespace engine {
class Button;
class Slider;
}  // namespace engine

namespace game {

class CarSelectionV3;
class Dollar;
class EffectSounds;

/// The suspension and camber tuner: four sliders (front and rear ride height, front and rear
/// camber) that the car on screen follows every frame while the panel is shown; buying
/// ("8,000") stores all four for the chosen car.
class SuspensionPurchase : public engine::Component, public Seller, public TuningShop {
    VORNIK_COMPONENT(SuspensionPurchase)
public:
    static constexpr char Price[] = "8,000";
    static constexpr char PurchaseKey[] = "Buy_Suspension";
    /// What the sliders show for a value never bought.
    static constexpr float DefaultHeight = 0.5f;
    static constexpr float DefaultCamber = 0.0f;

    EffectSounds* Effects = nullptr;
    Dollar* Dollars = nullptr;
    engine::GameObject* NotEnough = nullptr;
    CarSelectionV3* CarSelection = nullptr;
    engine::Button* BuyOption = nullptr;
    engine::Slider* FrontSuspension = nullptr;
    engine::Slider* RearSuspension = nullptr;
    engine::Slider* FrontCamber = nullptr;
    engine::Slider* RearCamber = nullptr;
    engine::Button* ResetBtn = nullptr;

    /// First opening: binds the buttons and loads the stored values.
    void Start() override;
    /// The car on screen follows the sliders.
    void Update() override;

    /// Each slider to its stored value (or its default when never bought), shown on the car.
    void CurrentItemChosed() override;
    void UpdateUI();
    /// Stores the four values for the chosen car when "Bank" covers the price.
    void ConfirmBuy() override;
    void AskToBuy();
    /// The sliders back to the defaults; nothing is stored.
    void ResetSuspension();

    static void Reflect(engine::TypeBuilder<SuspensionPurchase>& t);

private:
    void ApplyToCar();
};

}  // namespace game
