#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"

namespace content {

/// The price texts of the part shops, as a designer writes them in assets/prices/parts.json:
///
///     {"shops": {"RingPurchase": ["0", "1,500", ...], "SpoilerPurchase": [...], ...}}
///
/// one list per shop class, one price per variant, variant 0 first and "0" (the stock part).
struct PartShopPrices {
    std::map<std::string, std::vector<std::string>, std::less<>> shops;

    /// The prices of one shop (by class name); empty for a shop the file does not list.
    const std::vector<std::string>& Of(std::string_view shop) const;
};

/// Reads and checks a prices document: every part shop listed, no unknown one, at least one
/// price per variant, each a whole amount with "," every three digits, variant 0 free. Errors
/// name the file, the shop and the entry ("assets/prices/parts.json: RingPurchase[5] \"1,5x0\"
/// is not ...").
engine::Result<PartShopPrices> ParsePartShopPrices(std::string_view json, std::string_view fileLabel);
/// The same for a file.
engine::Result<PartShopPrices> LoadPartShopPrices(const std::filesystem::path& file);
/// The game's prices file: AssetsDir() / "prices" / "parts.json".
std::filesystem::path PartShopPricesFile();

}  // namespace content
