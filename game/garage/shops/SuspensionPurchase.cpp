/*
 * Tunes ride height and camber with four sliders that hold the working values until they are
 * bought. Choosing a car loads its stored values into the sliders, Update copies the sliders to
 * the car on screen each frame, and a successful purchase writes them to the store under keys of
 * the selected car. The table kSettings ties each slider to its keys and default, and loading,
 * buying and resetting all walk it.
 */
#include "game/garage/shops/SuspensionPurchase.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "game/boot/DATA.h"
#include "game/boot/Dollar.h"
#include "game/boot/GameData.h"
#include "game/boot/Purchase.h"
#include "game/garage/CarSelectionV3.h"
#include "game/garage/Customizeation_V3.h"
#include "game/garage/shops/ColourPurchaseSupport.h"
#include "game/settings/EffectSounds.h"

namespace game {
namespace {

constexpr char kShop[] = "SuspensionPurchase";

// One slider with its keys and its default.
struct Setting {
    // A pointer to member, so that one constant table serves any instance through this->*slider.
    engine::Slider* SuspensionPurchase::*slider;
    const char* changedFragment;
    const char* valueFragment;
    float fallback;
};

constexpr Setting kSettings[] = {
    {&SuspensionPurchase::FrontSuspension, DATA::Option_FrontSuspensionChanged, DATA::Option_FrontSuspension,
     SuspensionPurchase::DefaultHeight},
    {&SuspensionPurchase::RearSuspension, DATA::Option_RearSuspensionChanged, DATA::Option_RearSuspension,
     SuspensionPurchase::DefaultHeight},
    {&SuspensionPurchase::FrontCamber, DATA::Option_FrontCamberChanged, DATA::Option_FrontCamber,
     SuspensionPurchase::DefaultCamber},
    {&SuspensionPurchase::RearCamber, DATA::Option_RearCamberChanged, DATA::Option_RearCamber,
     SuspensionPurchase::DefaultCamber},
};

// Without a slider the default stands in, both for what the car shows and for what a purchase
// stores.
float ValueOf(const engine::Slider* slider, float fallback) {
    return slider ? slider->value() : fallback;
}

}  // namespace

void SuspensionPurchase::Start() {
    if (BuyOption) BuyOption->onClick.AddListener([this] { AskToBuy(); });
    if (ResetBtn) ResetBtn->onClick.AddListener([this] { ResetSuspension(); });
    CurrentItemChosed();
}

// ApplyToCar needs a car on screen, so frames without one are skipped.
void SuspensionPurchase::Update() {
    if (shopsupport::ShownCar(CarSelection)) ApplyToCar();
}

void SuspensionPurchase::CurrentItemChosed() {
    DATA& data = GameData::Of(engine());
    for (const Setting& s : kSettings) {
        engine::Slider* slider = this->*s.slider;
        if (!slider) continue;
        // The flag decides, not the number: a bought camber of 0.0 is a valid value and must stay
        // distinct from one never bought.
        const bool changed = data.GetBool(data.SelectedCarKey(s.changedFragment));
        slider->SetValueWithoutNotify(changed ? data.GetFloat(data.SelectedCarKey(s.valueFragment))
                                              : s.fallback);
    }
    ApplyToCar();
    UpdateUI();
}

void SuspensionPurchase::UpdateUI() {
    shopsupport::SetCaption(BuyOption, Price);
}

// No OwnedWhen in this chain: the settings can be bought again for the same car, each time at the
// full price, and the new values overwrite the old. The store is written only inside OnApply.
void SuspensionPurchase::ConfirmBuy() {
    Purchase::Charge(Price)
        .By(kShop)
        .Label(Dollars)
        .NotEnoughPanel(NotEnough)
        .DoneNotice()
        .OnApply([&] {
            DATA& data = GameData::Of(engine());
            for (const Setting& s : kSettings) {
                // Flag and value are written together, since CurrentItemChosed ignores a value
                // whose flag is not set.
                data.SetBool(data.SelectedCarKey(s.changedFragment), true);
                data.SetFloat(data.SelectedCarKey(s.valueFragment), ValueOf(this->*s.slider, s.fallback));
            }
            UpdateUI();
            if (Effects) Effects->FixerPlay();
        })
        .Run(engine());
}

void SuspensionPurchase::AskToBuy() {
    shopsupport::AskPurchase(PurchaseKey, kShop);
}

// Only the sliders move here; the car follows on the next Update. Bought values stay in the store,
// so choosing the car again brings them back.
void SuspensionPurchase::ResetSuspension() {
    for (const Setting& s : kSettings)
        if (engine::Slider* slider = this->*s.slider) slider->SetValue(s.fallback);
}

void SuspensionPurchase::ApplyToCar() {
    Customizeation_V3& car = shopsupport::NeedShownCar(CarSelection, kShop);
    car.ChangeFrontSuspension(ValueOf(FrontSuspension, DefaultHeight));
    car.ChangeRearSuspension(ValueOf(RearSuspension, DefaultHeight));
    car.ChangeFrontCamber(ValueOf(FrontCamber, DefaultCamber));
    car.ChangeRearCamber(ValueOf(RearCamber, DefaultCamber));
}

void SuspensionPurchase::Reflect(engine::TypeBuilder<SuspensionPurchase>& t) {
    using S = SuspensionPurchase;
    VORNIK_FIELDS(t, Effects, Dollars, NotEnough, CarSelection, BuyOption, FrontSuspension, RearSuspension,
                  FrontCamber, RearCamber, ResetBtn);
    t.Op("CurrentItemChosed", &S::CurrentItemChosed)
        .Op("UpdateUI", &S::UpdateUI)
        .Op("ConfirmBuy", &S::ConfirmBuy)
        .Op("AskToBuy", &S::AskToBuy)
        .Op("ResetSuspension", &S::ResetSuspension);
}

}  // namespace game
