#pragma once

#include <cstdint>
#include <string_view>

namespace engine {
class Engine;
}

namespace game {

/// Money on the maps: every service charge (fuel, repair, refills) and every prize is one Purchase
/// command, as the shops' sales are. A charge the balance does not cover shows the not-enough-money
/// notice and changes nothing; a bad amount is logged and changes nothing (the caller goes on, so a
/// panel that holds the car still frees it); the scene's wallet label is refreshed.
class JobPayment {
public:
    enum class Outcome { Done, NotEnoughMoney, BadPrice };

    /// Charges a price text ("2,500") for `what` (named in the log when the text is bad).
    static Outcome Charge(engine::Engine& engine, std::string_view priceText, std::string_view what);
    /// Pays an amount text into "Bank"; false (logged, nothing paid) when it is not an amount.
    static bool PayOut(engine::Engine& engine, std::string_view amountText, std::string_view what);
};

}  // namespace game
