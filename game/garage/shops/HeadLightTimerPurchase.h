#pragma once

#include "engine/reflect/Reflect.h"
#include "game/boot/Seller.h"
#include "game/garage/TuningShop.h"

namespace engine {
class Button;
class Slider;
class Toggle;
}  // namespace engine

namespace game {

class CarSelectionV3;
class Dollar;

/// The headlight colour timer: once bought ("10,000") for a car, its headlights change to a
/// random colour every period while driving. The panel previews the timer on the car on screen
/// every frame; the on/off switch and the flasher (the two headlights alternate) are stored as
/// soon as they change, the period when `OkTimer` is tapped.
class HeadLightTimerPurchase : public engine::Component, public Seller, public TuningShop {
    VORNIK_COMPONENT(HeadLightTimerPurchase)
public:
    static constexpr char Price[] = "10,000";
    static constexpr char PurchaseKey[] = "Buy_HeadLightTimer";
    static constexpr char ActiveText[] = "ﻝﺎﻌﻓ";
    static constexpr char InactiveText[] = "ﻝﺎﻌﻓﺮﯿﻏ";

    Dollar* Dollars = nullptr;
    engine::GameObject* NotEnough = nullptr;
    CarSelectionV3* CarSelection = nullptr;
    engine::Button* BuyOption = nullptr;
    /// The on/off switch; its child text reads active or inactive.
    engine::Button* OnOrOffTimer = nullptr;
    engine::Toggle* Flasher = nullptr;
    engine::Button* OkTimer = nullptr;
    /// The period in seconds.
    engine::Slider* TimerSlider = nullptr;
    /// Seconds since the last colour change.
    float timer = 0.0f;
    int index = 0;
    bool FlasherBoolean = false;

    /// First opening: binds the controls and refreshes the panel.
    void Start() override;
    /// The preview: a random headlight colour every period.
    void Update() override;

    /// The same as UpdateUI.
    void CurrentItemChosed() override;
    /// Shows the buy button before the purchase and the timer's controls after it, with the
    /// stored switch, period and flasher.
    void UpdateUI();
    /// Makes the timer the chosen car's when "Bank" covers the price.
    void ConfirmBuy() override;
    void AskToBuy();
    /// The handlers of OkTimer (stores the period), Flasher (stores the state) and OnOrOffTimer
    /// (flips the stored switch).
    void SaveTimerDuration();
    void SaveFlasher(bool on);
    void SwitchTimer();

    static void Reflect(engine::TypeBuilder<HeadLightTimerPurchase>& t);
};

}  // namespace game
