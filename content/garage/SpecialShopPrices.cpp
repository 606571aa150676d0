/*
 * Turns the special shops' JSON into checked price texts and slider ranges. Both the text and the
 * file entry points run the same Parse, so they accept the same documents. The small helpers throw
 * a BadEntry that says what is wrong but not where; Entry catches it and adds the entry's name.
 * The first bad entry therefore ends the parse.
 */
#include "content/garage/SpecialShopPrices.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "content/AssetsDir.h"
#include "content/DataFile.h"
#include "content/cars/Catalogue.h"
#include "game/boot/Price.h"

namespace content {
namespace {

using data::BadEntry;
using nlohmann::json;

// What the car controller accepts, and the tuner's defaults, which every range must hold.
constexpr double kMinHeight = 0.01, kMaxHeight = 3.0, kDefaultHeight = 0.5;
constexpr double kMaxCamber = 45.0, kDefaultCamber = 0.0;
constexpr double kMaxPeriod = 60.0;

// The text must pass both the format test and the game's own ParsePrice, so a price that looks
// right but cannot be parsed is refused here and not at the shop. The text itself is kept, commas
// included.
std::string CheckedPrice(const json& value) {
    if (!value.is_string()) throw BadEntry{"is not a text"};
    const std::string text = value.get<std::string>();
    if (!IsPriceText(text) || !game::ParsePrice(text))
        throw BadEntry{"\"" + text +
                       "\" is not a whole amount written with \",\" every three digits (\"15,000\")"};
    return text;
}

// Runs the check of one entry; its BadEntry comes back prefixed with the entry's name.
template <class F>
auto Entry(const std::string& name, F&& read) {
    try {
        return read();
    } catch (const BadEntry& bad) {
        // A missing airport price, for example, becomes "PurchaseAirport.RccPlayerName: is
        // missing".
        throw BadEntry{name + ": " + bad.message};
    }
}

SliderRange Range(const json& shop, const char* key, double lo, double hi, std::optional<double> mustHold) {
    auto it = shop.find(key);
    if (it == shop.end() || !it->is_object()) throw BadEntry{"is missing or not an object"};
    const json& range = *it;
    SliderRange r;
    r.min = data::Float(range, "min", lo, hi);
    r.max = data::Float(range, "max", lo, hi);
    // Equal ends are refused too, as a slider needs some length.
    if (!(r.min < r.max))
        throw BadEntry{"min " + data::Number(r.min) + " is not below max " + data::Number(r.max)};
    // The ends count as inside. A ride height of 0.6 to 0.9 fails, because the default 0.5 lies
    // below its minimum.
    if (mustHold && (*mustHold < r.min || *mustHold > r.max))
        throw BadEntry{"does not hold the default " + data::Number(*mustHold)};
    return r;
}

const json& Prices(const json& shop) {
    auto it = shop.find("Prices");
    if (it == shop.end() || !it->is_array() || it->empty()) throw BadEntry{"is missing or an empty list"};
    return *it;
}

const json& Member(const json& shop, const char* key) {
    auto it = shop.find(key);
    if (it == shop.end()) throw BadEntry{"is missing"};
    return *it;
}

SpecialShopPrices Parse(const json& doc) {
    SpecialShopPrices prices;

    const json& doodza = data::Object(doc, "InstallDoodzaPurchase");
    // Entry returns plain auto, so it hands back a copy even though the lambda returns a
    // reference. Binding that copy to a const reference keeps it alive until Parse ends.
    const json& list = Entry("InstallDoodzaPurchase.Prices", [&]() -> const json& { return Prices(doodza); });
    for (size_t i = 0; i < list.size(); ++i)
        prices.doodzaPrices.push_back(Entry("InstallDoodzaPurchase.Prices[" + std::to_string(i) + "]",
                                            [&] { return CheckedPrice(list[i]); }));

    const json& airport = data::Object(doc, "PurchaseAirport");
    prices.airportPrice = Entry("PurchaseAirport.RccPlayerName",
                                [&] { return CheckedPrice(Member(airport, "RccPlayerName")); });

    const json& suspension = data::Object(doc, "SuspensionPurchase");
    prices.rideHeight = Entry("SuspensionPurchase.rideHeight", [&] {
        return Range(suspension, "rideHeight", kMinHeight, kMaxHeight, kDefaultHeight);
    });
    prices.camber = Entry("SuspensionPurchase.camber", [&] {
        return Range(suspension, "camber", -kMaxCamber, kMaxCamber, kDefaultCamber);
    });

    const json& timer = data::Object(doc, "HeadLightTimerPurchase");
    // The period's minimum is the shortest period offered: no default to hold.
    prices.timerPeriod = Entry("HeadLightTimerPurchase.period",
                               [&] { return Range(timer, "period", 0.0, kMaxPeriod, std::nullopt); });
    return prices;
}

}  // namespace

engine::Result<SpecialShopPrices> ParseSpecialShopPrices(std::string_view text, std::string_view fileLabel) {
    return data::ParseDocument<SpecialShopPrices>(text, fileLabel, Parse);
}

engine::Result<SpecialShopPrices> LoadSpecialShopPrices(const std::filesystem::path& file) {
    return data::LoadDocument<SpecialShopPrices>(file, Parse);
}

std::filesystem::path SpecialShopPricesFile() {
    return AssetsDir() / "prices" / "special.json";
}

}  // namespace content
