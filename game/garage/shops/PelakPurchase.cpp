/*
 * Edits and sells a plate of eight characters, one of them a letter and the rest digits. The
 * characters being edited live in num1 to num8 and are reached by position, counted from 1,
 * through Slot. Loading fills them from the store, and each tap steps one and updates both its
 * panel image and the car. Nothing is stored until a purchase is applied, so loading the panel
 * again drops edits that were not bought.
 */
#include "game/garage/shops/PelakPurchase.h"

#include <array>
#include <cassert>
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/boot/DATA.h"
#include "game/boot/Dollar.h"
#include "game/boot/GameData.h"
#include "game/boot/Purchase.h"
#include "game/garage/CarSelectionV3.h"
#include "game/garage/Customizeation_V3.h"
#include "game/garage/shops/ColourPurchaseSupport.h"

namespace game {
namespace {

constexpr char kShop[] = "PelakPurchase";

// The letter position has its own range; loading and stepping both take their limit from here, so
// they agree on which values are valid.
int CountAt(int position) {
    return position == PelakPurchase::LetterPosition ? PelakPurchase::Letters : PelakPurchase::Digits;
}

void ShowSprite(const std::vector<std::string>& sprites, int index, engine::Image* image) {
    // A missing image or an index without a sprite leaves the picture as it was.
    if (!image || index < 0 || static_cast<size_t>(index) >= sprites.size()) return;
    image->sprite = sprites[static_cast<size_t>(index)];
}

}  // namespace

void PelakPurchase::Start() {
    CurrentItemChosed();
    if (BuyOption) BuyOption->onClick.AddListener([this] { AskToBuy(); });
    for (int n = 1; n <= Positions; ++n)
        if (engine::Button* button = ButtonAt(n))
            button->onClick.AddListener([this, n] { StepCharacter(n); });
    CurrentItemChosed();
}

void PelakPurchase::CurrentItemChosed() {
    DATA& data = GameData::Of(engine());
    for (int n = 1; n <= Positions; ++n) {
        const int stored = data.GetInt(data.SelectedCarKey(DATA::Option_Pelak, n));
        // A value no character has (a damaged store) shows as 0 rather than a missing sprite.
        Slot(n) = stored >= 0 && stored < CountAt(n) ? stored : 0;
        ShowCharacter(n);
    }
    // Waits for the loop to finish because the digits go to the car in one call, which needs every
    // slot loaded.
    ApplyDigits();
    ApplyLetter();
    UpdateUI();
}

void PelakPurchase::UpdateUI() {
    shopsupport::SetCaption(BuyOption, Price);
    // No ownership is kept for a plate, so the button stays visible even after a purchase.
    shopsupport::SetShown(BuyOption, true);
}

void PelakPurchase::ConfirmBuy() {
    // A plate can be bought again: all eight characters are stored each time.
    Purchase::Charge(Price)
        .By(kShop)
        .Label(Dollars)
        .NotEnoughPanel(NotEnough)
        .DoneNotice()
        .OnApply([&] {
            DATA& data = GameData::Of(engine());
            // Writes the same numbered keys that CurrentItemChosed reads, so the bought plate
            // comes back on the next load.
            for (int n = 1; n <= Positions; ++n)
                data.SetInt(data.SelectedCarKey(DATA::Option_Pelak, n), Slot(n));
            UpdateUI();
        })
        .Run(engine());
}

void PelakPurchase::AskToBuy() {
    shopsupport::AskPurchase(PurchaseKey, kShop);
}

void PelakPurchase::StepCharacter(int position) {
    // Also reachable as a reflected operation with any number, so the range is checked before
    // Slot, which only asserts it.
    if (position < 1 || position > Positions) return;
    int& c = Slot(position);
    // The remainder wraps the last character to the first: at CountAt - 1 the sum equals CountAt
    // and gives 0.
    c = (c + 1) % CountAt(position);
    ShowCharacter(position);
    if (position == LetterPosition)
        ApplyLetter();
    else {
        ApplyDigits();
        ApplyLetter();
    }
}

void PelakPurchase::ChangePelakNumbers(int index, engine::Image* image) {
    ShowSprite(PelakNumbers, index, image);
}

void PelakPurchase::ChangePelakAlphabets(int index, engine::Image* image) {
    ShowSprite(PelakAlphabets, index, image);
}

int PelakPurchase::Character(int position) const {
    assert(position >= 1 && position <= Positions);
    // Positions count from 1 and the table from 0, so position 8 reads entry 7, which is num8.
    return this->*Slots()[static_cast<size_t>(position - 1)];
}

int& PelakPurchase::Slot(int position) {
    assert(position >= 1 && position <= Positions);
    return this->*Slots()[static_cast<size_t>(position - 1)];
}

const std::array<int PelakPurchase::*, PelakPurchase::Positions>& PelakPurchase::Slots() {
    using P = PelakPurchase;
    // Static storage lets the function return a reference to the table. The entry order is the
    // position order, which the store keys depend on too.
    static constexpr std::array<int P::*, Positions> slots{&P::num1, &P::num2, &P::num3, &P::num4,
                                                           &P::num5, &P::num6, &P::num7, &P::num8};
    return slots;
}

engine::Image* PelakPurchase::ImageAt(int position) const {
    // There is no range check here: callers must pass 1 to 8. The result may be null, which
    // ShowSprite skips.
    engine::Image* const images[] = {img1, img2, img3, img4, img5, img6, img7, img8};
    return images[position - 1];
}

engine::Button* PelakPurchase::ButtonAt(int position) const {
    engine::Button* const buttons[] = {Button1, Button2, Button3, Button4,
                                       Button5, Button6, Button7, Button8};
    return buttons[position - 1];
}

void PelakPurchase::ShowCharacter(int position) {
    if (position == LetterPosition)
        ChangePelakAlphabets(Slot(position), ImageAt(position));
    else
        ChangePelakNumbers(Slot(position), ImageAt(position));
}

void PelakPurchase::ApplyDigits() {
    // num3 is left out because it holds the letter, which ApplyLetter sends separately.
    shopsupport::NeedShownCar(CarSelection, kShop)
        .ChangePelakNumbers(num1, num2, num4, num5, num6, num7, num8);
}

void PelakPurchase::ApplyLetter() {
    shopsupport::NeedShownCar(CarSelection, kShop).ChangePelakAlphabets(num3);
}

void PelakPurchase::Reflect(engine::TypeBuilder<PelakPurchase>& t) {
    using P = PelakPurchase;
    VORNIK_FIELDS(t, Dollars, NotEnough, CarSelection, BuyOption, PelakNumbers, PelakAlphabets, img1, img2,
                  img3, img4, img5, img6, img7, img8, Button1, Button2, Button3, Button4, Button5, Button6,
                  Button7, Button8, num1, num2, num8, num3, num4, num5, num6, num7);
    t.Op("CurrentItemChosed", &P::CurrentItemChosed)
        .Op("UpdateUI", &P::UpdateUI)
        .Op("ConfirmBuy", &P::ConfirmBuy)
        .Op("AskToBuy", &P::AskToBuy)
        .Op("StepCharacter", &P::StepCharacter);
}

}  // namespace game
