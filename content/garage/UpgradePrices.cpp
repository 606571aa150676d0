#include "content/garage/UpgradePrices.h"

#include <nlohmann/json.hpp>

#include "content/AssetsDir.h"
#include "content/DataFile.h"
#include "content/cars/Catalogue.h"
#include "game/boot/Price.h"

namespace content {
namespace {

using data::BadEntry;
using nlohmann::json;

constexpr const char* kInstalls[] = {"nitro", "backFire"};
constexpr const char* kSteps[] = {"engine", "gearbox", "brake"};

// A price text as the panel shows and charges it.
std::string PriceText(const json& value) {
    if (!value.is_string()) throw BadEntry{"is not a price text"};
    std::string text = value.get<std::string>();
    if (!IsPriceText(text) || !game::ParsePrice(text))
        throw BadEntry{"price \"" + text +
                       "\" is not a whole amount written with \",\" every three digits (\"12,000\")"};
    return text;
}

UpgradePrices ReadPrices(const json& doc) {
    for (const auto& [key, value] : doc.items()) {
        bool known = false;
        for (const char* name : kInstalls) known = known || key == name;
        for (const char* name : kSteps) known = known || key == name;
        if (!known) throw BadEntry{key + " is not an upgrade (nitro, backFire, engine, gearbox, brake)"};
    }
    UpgradePrices prices;
    std::string entry;
    try {
        for (const char* name : kInstalls) {
            entry = name;
            auto it = doc.find(name);
            if (it == doc.end()) throw BadEntry{"is missing"};
            (std::string_view(name) == "nitro" ? prices.nitro : prices.backFire) = PriceText(*it);
        }
        for (const char* name : kSteps) {
            entry = name;
            auto it = doc.find(name);
            if (it == doc.end()) throw BadEntry{"is missing"};
            if (!it->is_array() || it->size() != UpgradePrices::Steps)
                throw BadEntry{"is not a list of " + std::to_string(UpgradePrices::Steps) + " step prices"};
            std::vector<std::string>& list = std::string_view(name) == "engine"    ? prices.engine
                                             : std::string_view(name) == "gearbox" ? prices.gearbox
                                                                                   : prices.brake;
            for (size_t i = 0; i < it->size(); ++i) {
                entry = std::string(name) + "[" + std::to_string(i) + "]";
                list.push_back(PriceText((*it)[i]));
            }
        }
    } catch (const BadEntry& bad) {
        throw BadEntry{entry + ": " + bad.message};
    }
    return prices;
}

}  // namespace

engine::Result<UpgradePrices> ParseUpgradePrices(std::string_view text, std::string_view fileLabel) {
    return data::ParseDocument<UpgradePrices>(text, fileLabel, ReadPrices);
}

engine::Result<UpgradePrices> LoadUpgradePrices(const std::filesystem::path& file) {
    return data::LoadDocument<UpgradePrices>(file, ReadPrices);
}

std::filesystem::path UpgradePricesFile() {
    return AssetsDir() / "prices" / "upgrades.json";
}

}  // namespace content
