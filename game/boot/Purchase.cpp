/*
 * Moves money out of or into the "Bank" balance once a purchase or reward claim has passed its
 * check. The static factories fix the amount and direction, the chained setters only record
 * options, and no money moves until Run. Run calls Check, turns a refusal into an exception, a
 * not-enough display or a plain return, and otherwise moves the money before it touches the label,
 * the seller's step and the done notice.
 */
#include "game/boot/Purchase.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "game/boot/DATA.h"
#include "game/boot/Dollar.h"
#include "game/boot/GameData.h"
#include "game/boot/NotEnoughMoneyDialog.h"
#include "game/boot/Price.h"
#include "game/boot/PurchasedDialog.h"
#include "game/boot/StoreKeys.h"
#include "game/boot/Wallet.h"

namespace game {

Purchase Purchase::Charge(std::string_view priceText) {
    Purchase p;
    // Text that does not parse leaves amount_ empty without an error here; Check refuses it later
    // and quotes the text kept in amountText_.
    p.amount_ = ParsePrice(priceText);
    p.amountText_ = std::string(priceText);
    return p;
}

Purchase Purchase::Charge(int32_t price) {
    Purchase p;
    p.amount_ = price;
    p.amountText_ = std::to_string(price);
    return p;
}

Purchase Purchase::PayOut(int32_t amount) {
    Purchase p = Charge(amount);
    p.payOut_ = true;
    return p;
}

Purchase Purchase::PayOut(std::string_view amountText) {
    Purchase p = Charge(amountText);
    p.payOut_ = true;
    return p;
}

Purchase& Purchase::By(std::string_view seller) {
    seller_ = std::string(seller);
    return *this;
}

Purchase& Purchase::OwnedWhen(bool owned) {
    owned_ = owned;
    return *this;
}

Purchase& Purchase::Label(Dollar* dollars) {
    label_ = dollars;
    return *this;
}

Purchase& Purchase::NotEnoughPanel(engine::GameObject* panel) {
    notEnoughPanel_ = panel;
    return *this;
}

Purchase& Purchase::NotEnoughNotice() {
    notEnoughNotice_ = true;
    return *this;
}

Purchase& Purchase::DoneNotice() {
    doneNotice_ = true;
    return *this;
}

Purchase& Purchase::OnApply(std::function<void()> apply) {
    apply_ = std::move(apply);
    return *this;
}

// Without a seller name the reason starts with "purchase: ".
PurchaseCheck Purchase::Refuse(PurchaseRefusal why, std::string reason) const {
    PurchaseCheck check;
    check.refusal = why;
    check.reason = (seller_.empty() ? std::string("purchase") : seller_) + ": " + reason;
    return check;
}

PurchaseCheck Purchase::Check(const DATA& data) const {
    // Owned first: a second answer to the question for something bought charges nothing, even
    // when its price has changed meanwhile.
    if (owned_) return Refuse(PurchaseRefusal::AlreadyOwned, payOut_ ? "claimed already" : "owned already");
    // Catches a negative number as well as unparsed text: Charge(-5) holds an amount but is
    // refused here, before it can reach the wallet.
    if (!amount_ || *amount_ < 0)
        return Refuse(PurchaseRefusal::BadPrice, (payOut_ ? "amount \"" : "price \"") + amountText_ +
                                                     "\" is not a whole amount; nothing " +
                                                     (payOut_ ? "paid" : "charged"));
    // A pay-out skips the balance test. For a charge, a balance equal to the price is enough: 2500
    // covers 2500, while 2499 is refused.
    if (!payOut_) {
        const int32_t balance = data.GetInt(StoreKeys::Bank);
        if (balance < *amount_)
            return Refuse(
                PurchaseRefusal::NotEnoughMoney,
                "\"Bank\" " + std::to_string(balance) + " is below the price " + std::to_string(*amount_));
    }
    PurchaseCheck check;
    check.amount = *amount_;
    return check;
}

PurchaseCheck Purchase::Run(engine::Engine& engine) const {
    DATA& data = GameData::Of(engine);
    PurchaseCheck check = Check(data);
    if (check.refused(PurchaseRefusal::BadPrice)) throw std::runtime_error(check.reason);
    if (check.refused(PurchaseRefusal::NotEnoughMoney)) {
        if (notEnoughPanel_) notEnoughPanel_->SetActive(true);
        if (notEnoughNotice_ && NotEnoughMoneyDialog::Instance) NotEnoughMoneyDialog::Instance->Show();
        return check;
    }
    // Only AlreadyOwned is left at this point, and it returns without any display.
    if (!check) return check;

    Wallet wallet(data, &engine.log());
    if (payOut_) {
        wallet.PayIn(check.amount);
    } else if (wallet.ChargeBank(check.amount) != Wallet::Charge::Charged) {
        // The check above read the same balance; only a broken invariant lands here.
        throw std::logic_error(seller_ + ": \"Bank\" changed between the check and the charge");
    }
    // Label and apply step follow the money, so a throw above leaves both untouched and the seller
    // stores nothing for an unpaid item.
    if (label_) label_->GetDollar();
    if (apply_) apply_();
    if (doneNotice_ && PurchasedDialog::Instance) PurchasedDialog::Instance->Show();
    return check;
}

}  // namespace game
