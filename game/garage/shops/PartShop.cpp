/*
 * Runs the cycle shared by the part shops: load the worn variant, page through previews, and buy.
 * The state in memory is `index`; ownership and the worn variant live in the store under keys
 * built from the row's fragment. Loading, paging and buying all end in UpdateUI, which reads
 * ownership back and, for an owned variant, writes it as worn. The car is therefore dressed and
 * ownership stored before UpdateUI is called.
 */
#include "game/garage/shops/PartShop.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/reflect/BindOperation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/boot/ConfirmPurchaseItem.h"
#include "game/boot/DATA.h"
#include "game/boot/Dollar.h"
#include "game/boot/GameData.h"
#include "game/boot/Purchase.h"
#include "game/garage/CarSelectionV3.h"
#include "game/garage/Customizeation_V3.h"
#include "game/settings/EffectSounds.h"

namespace game {
namespace {

// The label a button shows its caption on: the first text among its children.
engine::Text* ChildText(engine::Button& button) {
    engine::GameObject& object = *button.gameObject();
    for (size_t i = 0; i < object.childCount(); ++i)
        if (auto* text = object.GetChild(i)->GetComponentInChildren<engine::Text>(true)) return text;
    return nullptr;
}

}  // namespace

void PartShop::Start() {
    // Handlers are bound by operation name, so these strings have to match the names listed in
    // ReflectOperations; renaming one means changing both.
    BindButton(NextOption, "ShowNextItem");
    BindButton(PrevOption, "ShowPreviousItem");
    BindExtraButtons(BindSlot::BeforeBuy);
    BindButton(BuyOption, "BuyCurrentItem");
    BindExtraButtons(BindSlot::AfterBuy);
    CurrentItemChosed();
}

void PartShop::BindButton(engine::Button* button, std::string_view handler) {
    if (button) button->onClick.AddListener(engine::BindOperation(*this, handler));
}

Customizeation_V3& PartShop::ShownDress() const {
    const std::string who(row_.className);
    if (!CarSelection) throw std::runtime_error(who + ": CarSelection is not set");
    engine::GameObject* car = CarSelection->shownCar();
    if (!car) throw std::runtime_error(who + ": there is no car on screen");
    auto* dress = car->GetComponent<Customizeation_V3>();
    if (!dress) throw std::runtime_error(who + ": the car on screen has no Customizeation_V3");
    return *dress;
}

void PartShop::CurrentItemChosed() {
    DATA& data = GameData::Of(engine());
    // Fetched before anything is changed, so a missing car throws while `index` and the store are
    // still untouched. Rows without a dressing operation need no car at all.
    Customizeation_V3* dress = row_.apply ? &ShownDress() : nullptr;
    int worn = data.GetInt(data.SelectedCarKey(row_.fragment));
    // With the 33 rims, last() is 32: a stored 32 is kept, while 33 or -1 falls back to 0.
    if (worn < 0 || worn > row_.last()) {
        // Written by another build or by hand: the car wears its stock part for it, and so does the shop.
        engine().log().Write(std::string(row_.className) + ": stored variant " + std::to_string(worn) +
                             " of car " + data.Car_Selected() + " is not one of 0.." +
                             std::to_string(row_.last()) + "; showing variant 0");
        worn = 0;
    }
    index = worn;
    // UpdateUI takes ownership from the store alone, so without this record the stock part would
    // be offered for sale and never saved as worn.
    if (worn == 0) data.SetBool(data.SelectedCarKey(row_.fragment, 0), true);
    if (dress) (dress->*row_.apply)(index);
    UpdateUI();
}

void PartShop::UpdateUI() {
    BeforeUpdateUI();
    DATA& data = GameData::Of(engine());
    // An index without a price text gets an empty caption, so the previous variant's price does
    // not stay on the button.
    if (BuyOption)
        if (engine::Text* price = ChildText(*BuyOption))
            price->text = index >= 0 && static_cast<size_t>(index) < Prices.size()
                              ? Prices[static_cast<size_t>(index)]
                              : std::string();
    if (IndexState) IndexState->text = std::to_string(index + 1);
    const bool owned = data.GetBool(data.SelectedCarKey(row_.fragment, index));
    if (BuyOption) BuyOption->gameObject()->SetActive(!owned);
    // Paging to a variant that is not owned skips this write, so the next load returns to the last
    // owned one rather than the preview.
    if (owned) data.SetInt(data.SelectedCarKey(row_.fragment), index);
    AfterUpdateUI();
}

void PartShop::ConfirmBuy() {
    DATA& data = GameData::Of(engine());
    const std::string ownedKey = data.SelectedCarKey(row_.fragment, index);
    const bool priced = index >= 0 && static_cast<size_t>(index) < Prices.size();
    // The buy button is hidden for owned variants: a second answer to the question charges nothing.
    const PurchaseCheck sale =
        Purchase::Charge(priced ? std::string_view(Prices[static_cast<size_t>(index)]) : std::string_view())
            .By(std::string(row_.className) + ": variant " + std::to_string(index))
            .OwnedWhen(data.GetBool(ownedKey))
            .Label(Dollars)
            .NotEnoughPanel(NotEnough)
            .DoneNotice()
            .OnApply([&] {
                data.SetBool(ownedKey, true);
                // Comes after the ownership write: the refresh then finds the variant owned, hides
                // the buy button and stores it as worn.
                UpdateUI();
                PlayPurchaseSound();
            })
            .Run(engine());
    // A sale refused as already owned still refreshes the panel, which hides the buy button and
    // makes the variant worn.
    if (sale.refused(PurchaseRefusal::AlreadyOwned)) UpdateUI();
}

// Kept out of the purchase's apply lambda: GCC 12 (-O0, sanitizers) miscompiles a call through a
// member pointer made inside a lambda that captures `this`.
void PartShop::PlayPurchaseSound() {
    if (Effects && row_.purchaseSound) (Effects->*row_.purchaseSound)();
}

void PartShop::Page(int next) {
    // As in CurrentItemChosed, the car is checked before `index` moves, so a throw leaves the
    // shown variant as it was.
    Customizeation_V3* dress = row_.apply ? &ShownDress() : nullptr;
    index = next;
    if (dress) (dress->*row_.apply)(index);
    AfterPaging();
    UpdateUI();
}

void PartShop::ShowNextItem() {
    // With 33 rims, 31 goes to 32 and 32 wraps to 0; an index outside the range also restarts at
    // 0.
    Page(index < 0 || index >= row_.last() ? 0 : index + 1);
}

void PartShop::ShowPreviousItem() {
    // With 33 rims, 0 wraps to 32, and so does an index past the end such as 40.
    Page(index <= 0 || index > row_.last() ? row_.last() : index - 1);
}

void PartShop::BuyCurrentItem() {
    if (!ConfirmPurchaseItem::Instance)
        throw std::runtime_error(std::string(row_.className) + ": this scene has no purchase question");
    ConfirmPurchaseItem::Instance->Show(std::string(row_.purchaseKey));
}

}  // namespace game
