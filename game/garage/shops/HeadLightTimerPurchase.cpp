/*
 * Sells a timed headlight effect for the selected car and previews it on the car on screen. Start
 * wires the controls, and Update counts frame time until the slider's interval has passed, then
 * gives the headlights a random colour and sets which lamps are lit. The save handlers write to
 * the selected car's keys, and UpdateUI reads those keys back into the widgets. The owned flag set
 * by ConfirmBuy decides whether the buy button or the timer's controls are shown.
 */
#include "game/garage/shops/HeadLightTimerPurchase.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/Need.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/boot/DATA.h"
#include "game/boot/Dollar.h"
#include "game/boot/GameData.h"
#include "game/boot/Purchase.h"
#include "game/garage/CarSelectionV3.h"
#include "game/garage/Customizeation_V3.h"
#include "game/garage/shops/ColourPurchaseSupport.h"

namespace game {
namespace {

constexpr char kShop[] = "HeadLightTimerPurchase";

}  // namespace

void HeadLightTimerPurchase::Start() {
    if (BuyOption) BuyOption->onClick.AddListener([this] { AskToBuy(); });
    if (OkTimer) OkTimer->onClick.AddListener([this] { SaveTimerDuration(); });
    if (Flasher) Flasher->onValueChanged.AddListener([this](bool on) { SaveFlasher(on); });
    if (OnOrOffTimer) OnOrOffTimer->onClick.AddListener([this] { SwitchTimer(); });
    UpdateUI();
}

void HeadLightTimerPurchase::Update() {
    Customizeation_V3* car = shopsupport::ShownCar(CarSelection);
    // Without a car or a slider the frame is skipped and the timer keeps its value.
    if (!car || !TimerSlider) return;
    FlasherBoolean = Flasher && Flasher->isOn();
    timer += engine().time().deltaTime();
    // With the slider at 0.5 and frames of 0.2 the timer reads 0.2, 0.4 and 0.6, so the change
    // comes on the third frame. A slider at 0 changes the colour on every frame.
    if (timer < TimerSlider->value()) return;
    engine::Random& random = engine().random();
    const float r = random.Range(0.0f, 1.0f), g = random.Range(0.0f, 1.0f), b = random.Range(0.0f, 1.0f);
    car->ChangeHeadLightColor({r, g, b, 1.0f});
    engine::GameObject& first = engine::Need(car->HeadLight1, kShop, "HeadLight1");
    engine::GameObject& second = engine::Need(car->HeadLight2, kShop, "HeadLight2");
    if (FlasherBoolean) {
        // The second lamp takes the first one's old state, so exactly one is switched on
        // afterwards: if both were on, the first goes off and the second stays on.
        const bool wasOn = first.activeSelf();
        first.SetActive(!wasOn);
        second.SetActive(wasOn);
    } else {
        // The flasher may have left one lamp off, so both are switched on again at the first
        // interval after it stops.
        first.SetActive(true);
        second.SetActive(true);
    }
    // Restarts from zero, so time beyond the interval is dropped: 0.1 in the example above.
    timer = 0.0f;
}

void HeadLightTimerPurchase::CurrentItemChosed() {
    UpdateUI();
}

void HeadLightTimerPurchase::UpdateUI() {
    DATA& data = GameData::Of(engine());
    shopsupport::SetCaption(BuyOption, Price);
    // The owned, active and flasher keys include index, but the duration key does not, so a car
    // has one duration whatever index is.
    const bool owned = data.GetBool(data.SelectedCarKey(DATA::Option_HeadLightTimer, index));
    shopsupport::SetShown(BuyOption, !owned);
    if (Flasher) shopsupport::SetShown(Flasher->gameObject(), owned);
    if (TimerSlider) shopsupport::SetShown(TimerSlider->gameObject(), owned);
    shopsupport::SetShown(OkTimer, owned);
    shopsupport::SetShown(OnOrOffTimer, owned);
    const bool active = data.GetInt(data.SelectedCarKey(DATA::Option_HeadLightTimerActive, index)) != 0;
    shopsupport::SetCaption(OnOrOffTimer, active ? ActiveText : InactiveText);
    if (TimerSlider)
        TimerSlider->SetValueWithoutNotify(
            data.GetFloat(data.SelectedCarKey(DATA::Option_HeadLightTimerDuration)));
    // Showing the stored state is not a change by the player: nothing is stored back.
    if (Flasher)
        Flasher->SetIsOnWithoutNotify(
            data.GetBool(data.SelectedCarKey(DATA::Option_HeadLightFlasher, index)));
}

void HeadLightTimerPurchase::ConfirmBuy() {
    DATA& data = GameData::Of(engine());
    // Built once, so the flag tested for ownership and the flag set by the sale belong to the same
    // car and index.
    const std::string ownedKey = data.SelectedCarKey(DATA::Option_HeadLightTimer, index);
    // The buy button is hidden once the timer is owned: a late second answer charges nothing.
    Purchase::Charge(Price)
        .By(kShop)
        .OwnedWhen(data.GetBool(ownedKey))
        .Label(Dollars)
        .NotEnoughPanel(NotEnough)
        .DoneNotice()
        .OnApply([&] {
            // The flag must be stored before UpdateUI, which reads it back to swap the buy button
            // for the timer's controls. The lambda holds data and ownedKey by reference, so it has
            // to run before ConfirmBuy returns.
            data.SetBool(ownedKey, true);
            UpdateUI();
        })
        .Run(engine());
}

void HeadLightTimerPurchase::AskToBuy() {
    shopsupport::AskPurchase(PurchaseKey, kShop);
}

void HeadLightTimerPurchase::SaveTimerDuration() {
    // Update follows the live slider, but only this handler stores its value. UpdateUI reloads the
    // stored duration, so a move that was not saved is lost when, for example, SwitchTimer
    // refreshes the panel.
    DATA& data = GameData::Of(engine());
    data.SetFloat(data.SelectedCarKey(DATA::Option_HeadLightTimerDuration),
                  engine::Need(TimerSlider, kShop, "TimerSlider").value());
}

void HeadLightTimerPurchase::SaveFlasher(bool on) {
    DATA& data = GameData::Of(engine());
    data.SetBool(data.SelectedCarKey(DATA::Option_HeadLightFlasher, index), on);
}

void HeadLightTimerPurchase::SwitchTimer() {
    DATA& data = GameData::Of(engine());
    const std::string key = data.SelectedCarKey(DATA::Option_HeadLightTimerActive, index);
    // Any value other than 0 counts as active and goes back to 0; UpdateUI then reads the key
    // again for the button's caption.
    data.SetInt(key, data.GetInt(key) == 0 ? 1 : 0);
    UpdateUI();
}

void HeadLightTimerPurchase::Reflect(engine::TypeBuilder<HeadLightTimerPurchase>& t) {
    using H = HeadLightTimerPurchase;
    VORNIK_FIELDS(t, Dollars, NotEnough, CarSelection, BuyOption, OnOrOffTimer, Flasher, OkTimer, TimerSlider,
                  timer, index, FlasherBoolean);
    t.Op("CurrentItemChosed", &H::CurrentItemChosed)
        .Op("UpdateUI", &H::UpdateUI)
        .Op("ConfirmBuy", &H::ConfirmBuy)
        .Op("AskToBuy", &H::AskToBuy)
        .Op("SaveTimerDuration", &H::SaveTimerDuration)
        .Op("SaveFlasher", &H::SaveFlasher)
        .Op("SwitchTimer", &H::SwitchTimer);
}

}  // namespace game
