/*
 * Reads the part shops' prices from JSON and checks them against the shop rows the game defines,
 * so that a missing shop or too short a list is caught on loading and not when a panel asks for a
 * price. ParseShop checks one list, ReadPrices the whole document, and both report through
 * BadEntry. The same reader serves text in memory and a file on disk.
 */
#include "content/garage/PartShopPrices.h"

#include <nlohmann/json.hpp>

#include "content/AssetsDir.h"
#include "content/DataFile.h"
#include "content/cars/Catalogue.h"
#include "game/boot/Price.h"
#include "game/garage/shops/PartShopRow.h"

namespace content {
namespace {

using data::BadEntry;
using nlohmann::json;

// Compares the exact class name; null means no such shop.
const game::PartShopRow* FindRow(std::string_view shop) {
    for (const game::PartShopRow* row : game::partshops::All)
        if (row->className == shop) return row;
    return nullptr;
}

// One shop's list; BadEntry names the entry.
std::vector<std::string> ParseShop(const json& list, const game::PartShopRow& row) {
    if (!list.is_array()) throw BadEntry{"is not a list of price texts"};
    const auto needed = static_cast<size_t>(row.variants);
    // Too few prices is an error, but extra ones are allowed: with 3 variants, 2 texts fail while
    // 4 pass, and the fourth is checked and kept as well.
    if (list.size() < needed)
        throw BadEntry{"lists " + std::to_string(list.size()) + " prices, the shop has " +
                       std::to_string(needed) + " variants (one price each)"};
    std::vector<std::string> prices;
    for (size_t i = 0; i < list.size(); ++i) {
        // (std::string first: GCC 12 at -O3 gives a false -Wrestrict on "literal" + std::string.)
        const std::string entry = std::string("[") + std::to_string(i) + "]";
        if (!list[i].is_string()) throw BadEntry{entry + " is not a text"};
        const std::string text = list[i].get<std::string>();
        // The text must have the right form and also parse as an amount. The text itself is
        // stored, because the buy button shows it unchanged.
        if (!IsPriceText(text) || !game::ParsePrice(text))
            throw BadEntry{entry + " \"" + text +
                           "\" is not a whole amount written with \",\" every three digits (\"15,000\")"};
        if (i == 0 && text != "0")
            throw BadEntry{entry + " \"" + text +
                           "\" should be \"0\": variant 0 is the stock part, owned free"};
        prices.push_back(text);
    }
    return prices;
}

PartShopPrices ReadPrices(const json& doc) {
    PartShopPrices prices;
    const json& shops = data::Object(doc, "shops");
    // Unknown names are rejected first, so a misspelt shop is reported as such and not as the
    // correct name being missing.
    for (const auto& [name, list] : shops.items())
        if (!FindRow(name)) throw BadEntry{"shops." + name + " is not a part shop"};
    for (const game::PartShopRow* row : game::partshops::All) {
        const std::string name(row->className);
        auto list = shops.find(name);
        if (list == shops.end()) throw BadEntry{"shops." + name + " is missing"};
        try {
            prices.shops[name] = ParseShop(*list, *row);
        } catch (const BadEntry& bad) {
            // Joins the shop's name to the message: an index follows directly, as in "Name[2] is
            // not a text", while other messages need a space, as in "Name lists 2 prices".
            const char* joint = bad.message.starts_with("[") ? "" : " ";
            throw BadEntry{name + joint + bad.message};
        }
    }
    return prices;
}

}  // namespace

const std::vector<std::string>& PartShopPrices::Of(std::string_view shop) const {
    // Static, so that the reference returned for an unknown shop stays valid. For a known shop the
    // reference points into this object and must not outlive it.
    static const std::vector<std::string> none;
    auto it = shops.find(shop);
    return it == shops.end() ? none : it->second;
}

engine::Result<PartShopPrices> ParsePartShopPrices(std::string_view text, std::string_view fileLabel) {
    return data::ParseDocument<PartShopPrices>(text, fileLabel, ReadPrices);
}

engine::Result<PartShopPrices> LoadPartShopPrices(const std::filesystem::path& file) {
    return data::LoadDocument<PartShopPrices>(file, ReadPrices);
}

std::filesystem::path PartShopPricesFile() {
    return AssetsDir() / "prices" / "parts.json";
}

}  // namespace content
