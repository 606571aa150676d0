#pragma once

#include <cstdint>
#include <string_view>

#include "game/boot/StoreKeys.h"

namespace engine {
class Log;
}

namespace game {

class DATA;

/// The player's money, the integer under "Bank", with its two moves: paying into it and charging
/// it. Sellers do not call it directly: a Purchase (game/boot/Purchase.h) checks, charges through
/// it and refreshes the wallet label.
class Wallet {
public:
    /// StoreKeys::Bank, under the name the callers have known it by.
    static constexpr auto& BankKey = StoreKeys::Bank;

    explicit Wallet(DATA& data, engine::Log* log = nullptr) : data_(data), log_(log) {}

    /// Outcome of a charge.
    enum class Charge { Charged, NotEnoughMoney, BadPrice };

    int32_t Balance() const;
    /// Adds `amount` (a negative one takes money away) to "Bank". A sum past the 32-bit range is
    /// clamped to it and logged instead of wrapping round. Returns the new balance.
    int32_t PayIn(int32_t amount);
    /// Lowers "Bank" by `price` when the balance is at least `price` (equal is enough); otherwise
    /// changes nothing. A negative price is refused as BadPrice.
    Charge ChargeBank(int32_t price);
    /// The same for a price text ("150,000"), parsed with ParsePrice; BadPrice (logged, nothing
    /// charged) when it does not parse.
    Charge ChargeBank(std::string_view priceText);

private:
    DATA& data_;
    engine::Log* log_;
};

}  // namespace game
