/*
 * Implements the behaviour common to the nine colour shops as one template, driven by a constant
 * ColourShop row for each. Opening the panel loads the stored or starting colour into the swatch,
 * and from then on the swatch is the shared state: Update paints the car from it and a purchase
 * stores it. A sale runs from AskToBuy, which only puts the question, to ConfirmBuy, which
 * charges, and then to StoreBought, which writes the result. Members change steps through hooks
 * that are called on the derived class.
 */
#include "game/garage/shops/ColourPurchase.h"

#include <cassert>
#include <stdexcept>
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/ColorPicker.h"
#include "engine/ui/Image.h"
#include "game/boot/DATA.h"
#include "game/boot/Dollar.h"
#include "game/boot/GameData.h"
#include "game/boot/Price.h"
#include "game/boot/Purchase.h"
#include "game/garage/CarSelectionV3.h"
#include "game/garage/Customizeation_V3.h"
#include "game/garage/shops/BodyColorPurchase.h"
#include "game/garage/shops/ColourPurchaseSupport.h"
#include "game/garage/shops/DecalColorPurchase.h"
#include "game/garage/shops/DoodzaColorPurchase.h"
#include "game/garage/shops/HeadLightColorPurchase.h"
#include "game/garage/shops/InteriorColorPurchase.h"
#include "game/garage/shops/NeonLightColorPurchase.h"
#include "game/garage/shops/RimColorPurchase.h"
#include "game/garage/shops/SpoilerColorPurchase.h"
#include "game/garage/shops/WindowColorPurchase.h"
#include "game/settings/EffectSounds.h"

namespace game {

namespace {
// Caption only: the shops that use it are marked free, so PriceOf returns before any parsing.
constexpr char kFree[] = "ﻥﺎﮕﯾﺍﺭ";
// Serves as both the caption and the charge of the paid shops, so it must stay a text that
// ParsePrice accepts.
constexpr char kPaid[] = "4,000";
using C = Customizeation_V3;
using S = EffectSounds;
}  // namespace

// The nine colour shops.
// clang-format off
const ColourShop BodyColorPurchase::Shop{DATA::Option_BodyColored, DATA::Option_BodyColor, {1, 1, 1, 1}, &C::ChangeBodyColor, kFree, true, "Buy_BodyColor", &S::SprayBodyPlay};
const ColourShop RimColorPurchase::Shop{DATA::Option_RimColored, DATA::Option_RimColor, {1, 1, 1, 1}, &C::ChangeRimColor, kFree, true, "Buy_RimColor", &S::SprayRimPlay};
const ColourShop SpoilerColorPurchase::Shop{DATA::Option_SpoilerColored, DATA::Option_SpoilerColor, {1, 1, 1, 1}, &C::ChangeSpoilerColor, kFree, true, "Buy_SpoilerColor", &S::SprayRimPlay};
const ColourShop InteriorColorPurchase::Shop{DATA::Option_InteriorColored, DATA::Option_InteriorColor, {0.5f, 0.5f, 0.5f, 1}, &C::ChangeDashboardColor, kFree, true, "Buy_InteriorColor", &S::SprayRimPlay};
// The alpha belongs to the starting colour: an unpainted window begins as half-transparent black.
const ColourShop WindowColorPurchase::Shop{DATA::Option_WindowColored, DATA::Option_WindowColor, {0, 0, 0, 0.5f}, &C::ChangeWindowColor, kFree, true, "Buy_WindowColor", &S::SprayRimPlay};
const ColourShop DecalColorPurchase::Shop{DATA::Option_DecalsColored, DATA::Option_DecalsColor, {1, 1, 1, 1}, &C::ChangeDecalsColor, kFree, true, "Buy_DecalColor", &S::SprayRimPlay};
const ColourShop DoodzaColorPurchase::Shop{DATA::Option_DoodzaColored, DATA::Option_DoodzaColor, {1, 1, 1, 1}, &C::ChangeDoodzaParticleColor, kPaid, false, "Buy_DoodzaColor", nullptr};
const ColourShop HeadLightColorPurchase::Shop{DATA::Option_HeadLightColored, DATA::Option_HeadLightColor, {1, 1, 1, 1}, &C::ChangeHeadLightColor, kPaid, false, "Buy_HeadLightColor", nullptr};
const ColourShop NeonLightColorPurchase::Shop{DATA::Option_NeonColored, DATA::Option_NeonColor, {0, 0, 0, 1}, &C::ChangeNeonLightColor, kPaid, false, "Buy_NeonColor", nullptr};
// clang-format on

template <class Member>
void ColourPurchase<Member>::Start() {
    if (BuyOption) BuyOption->onClick.AddListener([this] { AskToBuy(); });
    // The hooks are not virtual. Calling them through self() picks the member's own version where
    // it shadows the default one; a plain call would pick the default.
    self().BindExtras();
    CurrentItemChosed();
}

template <class Member>
void ColourPurchase<Member>::Update() {
    // A panel shown without a car to paint has nothing to preview.
    if (Customizeation_V3* car = shopsupport::ShownCar(CarSelection)) ApplyToCar(*car);
}

template <class Member>
void ColourPurchase<Member>::CurrentItemChosed() {
    const ColourShop& shop = Member::Shop;
    if (!Result) throw std::runtime_error(Member::StaticType().name() + ": Result is not set");
    DATA& data = GameData::Of(engine());
    // The extras must be loaded first, because ApplyToCar below already uses them: the body shop
    // sends its slider and environment to the car along with the colour.
    self().LoadExtras(data);
    const bool bought = data.GetBool(data.SelectedCarKey(shop.flagFragment));
    // The flag decides, not the colour's own keys, so a car without a purchase gets the shop's
    // starting colour whatever those keys hold.
    Result->color = bought ? data.GetColor(data.SelectedCarKey(shop.colourFragment)) : shop.startColour;
    self().LoadedColour(bought);
    // A missing car is an error here, whereas Update just skips the frame. The throw comes after
    // the swatch is filled but before the caption and the picker are refreshed.
    ApplyToCar(shopsupport::NeedShownCar(CarSelection, Member::StaticType().name()));
    UpdateUI();
    // Filling the picker without notifying keeps the load from counting as a colour picked by the
    // player.
    if (CUI) CUI->SetColorWithoutNotify(Result->color);
}

template <class Member>
void ColourPurchase<Member>::UpdateUI() {
    shopsupport::SetCaption(BuyOption, Member::Shop.priceText);
}

template <class Member>
void ColourPurchase<Member>::ConfirmBuy() {
    // Without a swatch PickedColour falls back to the starting colour, so stopping before the
    // charge prevents a sale of a colour nobody picked.
    if (!Result) throw std::runtime_error(Member::StaticType().name() + ": Result is not set");
    // A colour can be bought again: the new one replaces the first.
    Purchase::Charge(PriceOf())
        .By(Member::StaticType().name())
        .Label(Dollars)
        .NotEnoughPanel(NotEnough)
        .DoneNotice()
        .OnApply([this] { StoreBought(); })
        .Run(engine());
}

// A member function rather than the apply lambda itself: GCC 12 (-O0, sanitizers) miscompiles a
// call through a member pointer made inside a lambda that captures `this`.
template <class Member>
void ColourPurchase<Member>::StoreBought() {
    const ColourShop& shop = Member::Shop;
    DATA& data = GameData::Of(engine());
    // Read once, so that the flag, the colour and the member's extras all go under the same car's
    // keys.
    const std::string car = data.Car_Selected();
    // The flag and the colour belong together: CurrentItemChosed ignores a stored colour while the
    // flag is false.
    data.SetBool(DATA::CAR + car + shop.flagFragment, true);
    // Going through self() stores the same colour that ApplyToCar previews, also for a member that
    // shadows PickedColour.
    data.SetColor(DATA::CAR + car + shop.colourFragment, self().PickedColour());
    self().StoreExtras(data, car);
    UpdateUI();
    // Both tests are needed: the paid shops have no sound, and Effects is null until it is set.
    if (shop.sound && Effects) (Effects->*shop.sound)();
}

template <class Member>
void ColourPurchase<Member>::AskToBuy() {
    shopsupport::AskPurchase(Member::Shop.purchaseKey, Member::StaticType().name());
}

template <class Member>
int ColourPurchase<Member>::PriceOf() {
    // This has to come before the parsing, since a free shop's caption need not be a number.
    if (Member::Shop.free) return 0;
    const auto price = ParsePrice(Member::Shop.priceText);
    assert(price && "a paid colour's price text parses");
    return *price;
}

template <class Member>
engine::Color ColourPurchase<Member>::PickedColour() const {
    return Result ? Result->color : Member::Shop.startColour;
}

template <class Member>
void ColourPurchase<Member>::ApplyToCar(Customizeation_V3& car) {
    (car.*Member::Shop.apply)(self().PickedColour());
    // Runs on each Update that finds a car as well as on every load, so a member's ApplyExtras
    // should be cheap and fit to repeat with the same values.
    self().ApplyExtras(car);
}

template <class Member>
void ColourPurchase<Member>::ReflectShop(engine::TypeBuilder<Member>& t) {
    if (Member::Shop.sound)
        VORNIK_FIELDS(t, Effects, Dollars, NotEnough, CarSelection, BuyOption, Result, CUI);
    t.Op("CurrentItemChosed", &Member::CurrentItemChosed)
        .Op("UpdateUI", &Member::UpdateUI)
        .Op("ConfirmBuy", &Member::ConfirmBuy)
        .Op("AskToBuy", &Member::AskToBuy);
}

// The template's bodies are in this source file, so each shop needs its instantiation here; a new
// shop without one would fail to link.
template class ColourPurchase<BodyColorPurchase>;
template class ColourPurchase<RimColorPurchase>;
template class ColourPurchase<SpoilerColorPurchase>;
template class ColourPurchase<InteriorColorPurchase>;
template class ColourPurchase<WindowColorPurchase>;
template class ColourPurchase<DecalColorPurchase>;
template class ColourPurchase<DoodzaColorPurchase>;
template class ColourPurchase<HeadLightColorPurchase>;
template class ColourPurchase<NeonLightColorPurchase>;

}  // namespace game
