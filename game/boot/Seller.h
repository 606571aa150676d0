#pragma once

namespace game {

/// A shop component that sells through the purchase question (`ConfirmPurchaseItem`): the
/// question's yes button runs the seller's buy routine for the item it currently shows.
class Seller {
public:
    virtual ~Seller() = default;
    /// Buys the item shown now through a Purchase (game/boot/Purchase.h): charges its price from
    /// "Bank" when the balance covers it (the not-enough notice otherwise), refreshes the wallet
    /// label and stores what was bought.
    virtual void ConfirmBuy() = 0;
};

}  // namespace game
