#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

class DATA;
class Dollar;

/// Why the check pass of a purchase turned it down. Nothing was charged, paid in or stored.
enum class PurchaseRefusal {
    /// The item is owned already (for a pay-out: the reward was claimed already).
    AlreadyOwned,
    /// "Bank" is below the price.
    NotEnoughMoney,
    /// The price (or pay-out) text is not a whole non-negative amount ("12.000", "", "-5").
    BadPrice,
};

/// What a check pass found: the amount that moves through "Bank", or why nothing moves.
struct PurchaseCheck {
    /// The cost taken from "Bank"; for a pay-out, the amount paid into it. 0 when refused.
    int32_t amount = 0;
    std::optional<PurchaseRefusal> refusal;
    /// One line for the log when refused, naming the seller ("RingPurchase: price ...").
    std::string reason;

    bool ok() const { return !refusal; }
    explicit operator bool() const { return ok(); }
    bool refused(PurchaseRefusal why) const { return refusal == why; }
};

/// One purchase through "Bank", the way every seller of the game runs it (the shops, the car
/// dealer, the upgrades, the airport, and on the maps the paid services and the reward claims).
///
/// A command in two passes. The check pass (Check) asks: owned already? does the price parse?
/// does "Bank" cover it? and yields the cost or a refusal with its reason, changing nothing. The
/// apply pass (Run, after its own check) charges "Bank" through Wallet, refreshes the wallet
/// label, runs the seller's apply step (what it stores, its panel, its sound) and shows the
/// purchase-done notice. A refusal shows the not-enough panel or notice for NotEnoughMoney; a bad
/// price ends the calling operation with an error (std::runtime_error), nothing charged.
///
/// A pay-out (PayOut) is the same command paying the amount in once: OwnedWhen then says "claimed
/// already", and there is never too little money.
///
///     Purchase::Charge(Prices[index]).By("RingPurchase").OwnedWhen(owned)
///         .Label(Dollars).NotEnoughPanel(NotEnough).DoneNotice()
///         .OnApply([&] { data.SetBool(ownedKey, true); UpdateUI(); })
///         .Run(engine());
///
/// The setters return the command itself, for one chained expression; keep a command by value
/// (`Purchase p = Purchase::Charge(...)...;`), never by reference to the temporary.
class Purchase {
public:
    /// Charges a price text ("2,500": every "," removed, the rest a whole number).
    static Purchase Charge(std::string_view priceText);
    /// Charges a price already known as a number (0 for a free item; still refused below 0).
    static Purchase Charge(int32_t price);
    /// Pays `amount` into "Bank" (a reward claim), refused when OwnedWhen says claimed.
    static Purchase PayOut(int32_t amount);
    /// The same for an amount text ("30,000").
    static Purchase PayOut(std::string_view amountText);

    /// Who sells, for the log and errors ("RingPurchase: variant 3").
    Purchase& By(std::string_view seller);
    /// True: the check refuses with AlreadyOwned (bought or claimed before), nothing moves.
    Purchase& OwnedWhen(bool owned);
    /// The same, as a reward claim reads it: true when the reward was claimed already.
    Purchase& ClaimedWhen(bool claimed) { return OwnedWhen(claimed); }
    /// The wallet label refreshed once the money moved (null: none).
    Purchase& Label(Dollar* dollars);
    /// The garage's not-enough panel, shown directly (it has no timer) when "Bank" is short.
    Purchase& NotEnoughPanel(engine::GameObject* panel);
    /// The maps' not-enough notice (`NotEnoughMoneyDialog`, hidden after 1 s) when "Bank" is short.
    Purchase& NotEnoughNotice();
    /// The purchase-done notice (`PurchasedDialog`) after the apply step.
    Purchase& DoneNotice();
    /// The seller's apply step: what it stores (ownership, worn variant, level, ...), its panel
    /// refresh, its sound. Runs once the money moved and the label was refreshed.
    Purchase& OnApply(std::function<void()> apply);

    /// The check pass: the cost (or pay-out) or a refusal. Changes nothing, shows nothing.
    PurchaseCheck Check(const DATA& data) const;
    /// Check, then apply. Returns the check: ok() when the money moved and the apply step ran.
    /// NotEnoughMoney shows the not-enough panel / notice; BadPrice throws (logged by the guard
    /// that runs the operation); AlreadyOwned does nothing.
    PurchaseCheck Run(engine::Engine& engine) const;

    bool paysOut() const { return payOut_; }
    const std::string& seller() const { return seller_; }

private:
    Purchase() = default;
    PurchaseCheck Refuse(PurchaseRefusal why, std::string reason) const;

    bool payOut_ = false;
    std::optional<int32_t> amount_;  // nullopt: the text did not parse
    std::string amountText_;         // for the reason of a bad price
    std::string seller_;
    bool owned_ = false;
    Dollar* label_ = nullptr;
    engine::GameObject* notEnoughPanel_ = nullptr;
    bool notEnoughNotice_ = false;
    bool doneNotice_ = false;
    std::function<void()> apply_;
};

}  // namespace game
