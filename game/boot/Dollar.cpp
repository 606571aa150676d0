/*
 * Reads the balance from the engine's shared store and writes it, grouped by thousands, into the
 * label's text.
 */
#include "game/boot/Dollar.h"

#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "game/boot/DATA.h"
#include "game/boot/GameData.h"
#include "game/boot/StoreKeys.h"

namespace game {

std::string Dollar::Format(int32_t balance) {
    if (balance <= 0) return "0";
    const std::string digits = std::to_string(balance);
    std::string grouped;
    grouped.reserve(digits.size() + digits.size() / 3);
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma precedes a digit when a multiple of three digits remains: in 15000 that is i =
        // 2, with 5 - 2 = 3 left.
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped.push_back(',');
        grouped.push_back(digits[i]);
    }
    return grouped;
}

void Dollar::GetDollar() {
    if (!MoneyText) throw std::runtime_error("Dollar: MoneyText is not set");
    MoneyText->text = Format(GameData::Of(engine()).GetInt(StoreKeys::Bank));
}

void Dollar::OnEnable() {
    GetDollar();
}

}  // namespace game
