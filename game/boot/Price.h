#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace game {

/// The value of a price text as the shops show it ("2,500", "150,000"): every "," removed, the
/// rest parsed as a decimal integer. nullopt for an empty text, anything but digits and commas,
/// a negative price or one past the 32-bit range, so that no seller ever charges a wrong sum.
std::optional<int32_t> ParsePrice(std::string_view text);

}  // namespace game
