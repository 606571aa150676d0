#pragma once

namespace game {

/// A shop component that sells through the purchase question (`ConfirmPurchaseItem`): the
/// question's yes button runs the seller's buy routine for the item it currently shows.
class Seller {
public:
    virtual ~Seller() = default;
    /// Charges the current item's price from "Bank" when the balance covers it (not-enough
    /// notice otherwise), then stores what was bought and refreshes the wallet label.
    virtual void ConfirmBuy() = 0;
};

}  // namespace game
