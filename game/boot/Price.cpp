/*
 * Builds a price digit by digit, skipping commas wherever they stand, so "2,500" gives 2500.
 */
#include "game/boot/Price.h"

#include <limits>

namespace game {

std::optional<int32_t> ParsePrice(std::string_view text) {
    int64_t value = 0;
    bool anyDigit = false;
    for (char c : text) {
        if (c == ',') continue;
        if (c < '0' || c > '9') return std::nullopt;
        anyDigit = true;
        value = value * 10 + (c - '0');
        // Tested after each digit, so the 64-bit value cannot overflow however long the text is.
        if (value > std::numeric_limits<int32_t>::max()) return std::nullopt;
    }
    // Text made of commas alone ends here.
    if (!anyDigit) return std::nullopt;
    return static_cast<int32_t>(value);
}

}  // namespace game
