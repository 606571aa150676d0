/*
 * Sells one device per car, with a stored per-car flag as the record of the sale. Loading the
 * panel colours the smoke on the shown car and then refreshes the controls. The buy button asks
 * the purchase question, and ConfirmBuy does the charging. A successful purchase sets the flag and
 * runs the same refresh, which swaps the button for the installed label.
 */
#include "game/garage/shops/InstallDoodzaPurchase.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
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
constexpr char kShop[] = "InstallDoodzaPurchase";
}  // namespace

void InstallDoodzaPurchase::Start() {
    if (BuyOption) BuyOption->onClick.AddListener([this] { AskToBuy(); });
}

void InstallDoodzaPurchase::CurrentItemChosed() {
    DATA& data = GameData::Of(engine());
    const bool coloured = data.GetBool(data.SelectedCarKey(DATA::Option_DoodzaColored));
    // The colour key is read only when the flag says a colour was bought, so the preview never
    // depends on what an unwritten key returns.
    const engine::Color smoke =
        coloured ? data.GetColor(data.SelectedCarKey(DATA::Option_DoodzaColor)) : engine::Color::White();
    shopsupport::NeedShownCar(CarSelection, kShop).ChangeDoodzaParticleColor(smoke);
    UpdateUI();
}

void InstallDoodzaPurchase::UpdateUI() {
    DATA& data = GameData::Of(engine());
    // Runs before ownership is looked up, so an empty Prices throws here even for a car that
    // already has the device.
    shopsupport::SetCaption(BuyOption, PriceText());
    const bool installed = data.GetBool(data.SelectedCarKey(DATA::Option_InstallDoodza, index));
    shopsupport::SetShown(BuyOption, !installed);
    shopsupport::SetShown(TextInstalled, installed);
    // The unnumbered key is separate from the numbered installed flag and is rewritten on every
    // refresh of an equipped car.
    if (installed) data.SetInt(data.SelectedCarKey(DATA::Option_InstallDoodza), 0);
}

void InstallDoodzaPurchase::ConfirmBuy() {
    DATA& data = GameData::Of(engine());
    const std::string installedKey = data.SelectedCarKey(DATA::Option_InstallDoodza, index);
    // A late second answer to the question never charges for a device already installed.
    const bool installed = data.GetBool(installedKey);
    Purchase::Charge(installed ? std::string_view() : std::string_view(PriceText()))
        .By(kShop)
        .OwnedWhen(installed)
        .Label(Dollars)
        .NotEnoughPanel(NotEnough)
        .DoneNotice()
        .OnApply([&] {
            data.SetBool(installedKey, true);
            // The flag must be stored first, since this refresh reads it back to hide the button.
            UpdateUI();
            if (Effects) Effects->ChangeRingPlay();
        })
        .Run(engine());
}

void InstallDoodzaPurchase::AskToBuy() {
    shopsupport::AskPurchase(PurchaseKey, kShop);
}

const std::string& InstallDoodzaPurchase::PriceText() const {
    if (Prices.empty()) throw std::runtime_error(std::string(kShop) + ": Prices is empty");
    return Prices.front();
}

void InstallDoodzaPurchase::Reflect(engine::TypeBuilder<InstallDoodzaPurchase>& t) {
    using D = InstallDoodzaPurchase;
    VORNIK_FIELDS(t, Effects, Dollars, NotEnough, CarSelection, BuyOption, TextInstalled, index, Prices);
    t.Op("CurrentItemChosed", &D::CurrentItemChosed)
        .Op("UpdateUI", &D::UpdateUI)
        .Op("ConfirmBuy", &D::ConfirmBuy)
        .Op("AskToBuy", &D::AskToBuy);
}

}  // namespace game
