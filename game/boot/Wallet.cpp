/*
 * Reads the stored balance, works out the new one and writes it back through DATA; the wallet
 * itself keeps no copy. The text form of a charge only parses its price and then hands over to the
 * integer form, which alone decides and writes.
 */
#include "game/boot/Wallet.h"

#include <limits>
#include <string>

#include "engine/log/Log.h"
#include "game/boot/DATA.h"
#include "game/boot/Price.h"

namespace game {

int32_t Wallet::Balance() const {
    return data_.GetInt(StoreKeys::Bank);
}

int32_t Wallet::PayIn(int32_t amount) {
    const int64_t before = Balance();
    // Added in 64 bits, so the sum itself cannot overflow: 2,147,483,000 + 1,000 gives
    // 2,147,484,000, which the check below brings down to 2,147,483,647.
    int64_t sum = before + amount;
    constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
    if (sum > kMax || sum < kMin) {
        const int64_t clamped = sum > kMax ? kMax : kMin;
        if (log_) {
            log_->Write("Bank: " + std::to_string(before) + " + " + std::to_string(amount) +
                        " is out of range; clamped to " + std::to_string(clamped));
        }
        sum = clamped;
    }
    data_.SetInt(StoreKeys::Bank, static_cast<int32_t>(sum));
    return static_cast<int32_t>(sum);
}

Wallet::Charge Wallet::ChargeBank(int32_t price) {
    // Tested first, because a negative price could pass the balance test and then raise the
    // balance.
    if (price < 0) return Charge::BadPrice;
    const int32_t balance = Balance();
    if (balance < price) return Charge::NotEnoughMoney;
    data_.SetInt(StoreKeys::Bank, balance - price);  // balance >= price >= 0: no overflow
    return Charge::Charged;
}

Wallet::Charge Wallet::ChargeBank(std::string_view priceText) {
    const auto price = ParsePrice(priceText);
    if (!price) {
        if (log_) log_->Write("Price \"" + std::string(priceText) + "\" is not a number; nothing charged");
        return Charge::BadPrice;
    }
    return ChargeBank(*price);
}

}  // namespace game
