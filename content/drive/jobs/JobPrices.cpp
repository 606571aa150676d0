/*
 * Turns the price document into a JobPrices or a single error text. LoadJobPrices reads the file
 * and hands its text to ParseJobPrices, which collects the entries through small helpers. The
 * helpers report a bad entry by throwing BadEntry, and ParseJobPrices turns that into a failed
 * Result, so the first bad entry ends the reading and no partly filled prices get out.
 */
#include "content/drive/jobs/JobPrices.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "content/AssetsDir.h"
#include "content/DataFields.h"
#include "content/cars/Catalogue.h"
#include "game/boot/Price.h"

namespace content {
namespace {

using data::BadEntry;
using nlohmann::json;

// The inner throws say only what is wrong; the catch adds the place. A missing repair price
// becomes "FixCar.RccPlayerName: is missing".
std::string Amount(const json& entry, const char* key, const std::string& where) {
    try {
        auto it = entry.find(key);
        if (it == entry.end()) throw BadEntry{"is missing"};
        if (!it->is_string()) throw BadEntry{"is not a text"};
        const std::string text = it->get<std::string>();
        if (!IsPriceText(text) || !game::ParsePrice(text))
            throw BadEntry{"\"" + text +
                           "\" is not a whole amount written with \",\" every three digits (\"2,500\")"};
        return text;
    } catch (const BadEntry& bad) {
        throw BadEntry{where + "." + key + ": " + bad.message};
    }
}

void Prize(const json& doc, const char* name, int& base, int& perKm) {
    const json& entry = data::Object(doc, name);
    // Dereferenced without a test because Amount has already rejected any text that ParsePrice
    // cannot read.
    base = *game::ParsePrice(Amount(entry, "base", name));
    perKm = *game::ParsePrice(Amount(entry, "perKm", name));
    // Only the base must be above zero; a perKm of "0" passes and gives a flat prize.
    if (base <= 0) throw BadEntry{std::string(name) + ".base: a run must pay something"};
}

std::string Price(const json& doc, const char* name) {
    return Amount(data::Object(doc, name), "RccPlayerName", name);
}

}  // namespace

engine::Result<JobPrices> ParseJobPrices(std::string_view text, std::string_view fileLabel) {
    using R = engine::Result<JobPrices>;
    const std::string file(fileLabel);
    // With exceptions turned off, bad syntax yields a discarded value, which the next line tests.
    const json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) return R::Fail(file + ": not valid JSON");
    if (!doc.is_object()) return R::Fail(file + ": not a JSON object");
    try {
        JobPrices prices;
        Prize(doc, "CargoPrize", prices.cargoBase, prices.cargoPerKm);
        Prize(doc, "TimedCargoPrize", prices.timedBase, prices.timedPerKm);
        prices.fuel = Price(doc, "PompBenzin");
        prices.repair = Price(doc, "FixCar");
        prices.penoRefill = Price(doc, "PenomaticHandler");
        prices.nosRefill = Price(doc, "NosRefill");
        return prices;
    } catch (const BadEntry& bad) {
        return R::Fail(file + ": " + bad.message);
    }
}

engine::Result<JobPrices> LoadJobPrices(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return engine::Result<JobPrices>::Fail(file.string() + ": cannot be opened");
    std::ostringstream text;
    text << in.rdbuf();
    return ParseJobPrices(text.str(), file.string());
}

std::filesystem::path JobPricesFile() {
    return AssetsDir() / "prices" / "jobs.json";
}

}  // namespace content
