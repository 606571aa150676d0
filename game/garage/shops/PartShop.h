#pragma once

#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"
#include "game/boot/Seller.h"
#include "game/garage/TuningShop.h"
#include "game/garage/shops/PartShopRow.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class CarSelectionV3;
class Customizeation_V3;
class Dollar;
class EffectSounds;

/// A shop of the tuning screen that sells the numbered variants of one part of the chosen car.
/// The player pages through the variants; each shown variant is put on the car on screen at once
/// (a preview), an owned one also becomes the worn one, one that is not owned can be bought
/// through the purchase question. Ownership and the worn variant are kept per car in the store
/// (see PartShopRow::fragment); variant 0 is owned without payment.
///
/// Every member is this class with its row; the members with extra buttons add them through the
/// hooks below. The component sits on its panel: its first Start (the panel's first opening)
/// binds the buttons and calls CurrentItemChosed.
class PartShop : public engine::Component, public Seller, public TuningShop {
public:
    explicit PartShop(const PartShopRow& row) : row_(row) {}

    const PartShopRow& row() const { return row_; }

    // Set by the scene.
    EffectSounds* Effects = nullptr;
    Dollar* Dollars = nullptr;
    engine::GameObject* NotEnough = nullptr;
    CarSelectionV3* CarSelection = nullptr;
    engine::Button* NextOption = nullptr;
    engine::Button* PrevOption = nullptr;
    engine::Button* BuyOption = nullptr;
    /// The variant shown now (memory only).
    int index = 0;
    /// The price text of each variant ("15,000"); at least one per variant.
    std::vector<std::string> Prices;
    /// Shows index + 1.
    engine::Text* IndexState = nullptr;

    /// Binds the buttons, then CurrentItemChosed.
    void Start() override;

    /// Loads the chosen car's worn variant into `index`, shows it on the car and refreshes the
    /// panel; a car that never used the shop gets variant 0 recorded as owned.
    void CurrentItemChosed() override;
    /// Refreshes the panel for `index`; an owned variant becomes the worn one.
    void UpdateUI();
    /// Buys the shown variant (the purchase question's yes): charges "Bank", records it as owned
    /// and worn. The not-enough notice when the balance is short; an owned variant costs nothing.
    void ConfirmBuy() override;
    /// Paging, wrapping round at both ends.
    void ShowNextItem();
    void ShowPreviousItem();
    /// The buy button: asks the purchase question with the shop's purchase key.
    void BuyCurrentItem();

    /// The dressing component of the car on screen; throws when the scene provides none.
    Customizeation_V3& ShownDress() const;

protected:
    /// Where a member's own buttons are bound, relative to the buy button.
    enum class BindSlot { BeforeBuy, AfterBuy };
    virtual void BindExtraButtons(BindSlot) {}
    /// After `index` changed by paging and the car was dressed, before the panel refreshes.
    virtual void AfterPaging() {}
    /// Around the common steps of UpdateUI.
    virtual void BeforeUpdateUI() {}
    virtual void AfterUpdateUI() {}

    /// `handler` (an operation of this component) on the button's clicks; a missing button is skipped.
    void BindButton(engine::Button* button, std::string_view handler);

private:
    // Sets `index` and shows it on the car (members that dress it).
    void Page(int next);
    void PlayPurchaseSound();

    const PartShopRow& row_;
};

}  // namespace game
