/*
 * Turns the upgrade JSON into checked prices and level steps, or into an error that names the file
 * and the entry. LoadUpgradePrices hands a file's text to ParseUpgradePrices, which refuses
 * unknown keys, then reads the installs, the stepped prices and the steps. The helpers throw
 * BadEntry without saying where the value stood; the `entry` string, set before each value is
 * read, supplies the place when the parser catches the throw. LoadGameUpgradeSteps turns a failed
 * result into an exception.
 */
#include "content/garage/UpgradePrices.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "content/DataFields.h"
#include "content/drive/AssetsDir.h"
#include "content/garage/Catalogue.h"
#include "game/boot/Price.h"

namespace content {
namespace {

using data::BadEntry;
using nlohmann::json;

// ParseUpgradePrices picks the target field by comparing names, and its last branch takes whatever
// is left. A name added here without its own branch would be written to backFire, and one added to
// kSteps would be appended to brake.
constexpr const char* kInstalls[] = {"nitro", "backFire"};
constexpr const char* kSteps[] = {"engine", "gearbox", "brake"};
constexpr char kStepsEntry[] = "steps";
// A step's change stays within what a car value can sensibly take.
constexpr double kMaxAdd = 1e6;
constexpr double kMaxTimes = 100.0;

// A price text as the panel shows and charges it.
std::string PriceText(const json& value) {
    if (!value.is_string()) throw BadEntry{"is not a price text"};
    std::string text = value.get<std::string>();
    // Both checks are needed: the first holds the text to the comma format, so "12,00" fails, and
    // the second makes sure that ParsePrice can read it.
    if (!IsPriceText(text) || !game::ParsePrice(text))
        throw BadEntry{"price \"" + text +
                       "\" is not a whole amount written with \",\" every three digits (\"12,000\")"};
    return text;
}

// One level's step: {"add": n}, {"times": n} or both (value × times + add).
game::UpgradeStep Step(const json& value) {
    if (!value.is_object()) throw BadEntry{"is not a step ({\"add\": n} or {\"times\": n})"};
    game::UpgradeStep step;
    // Other keys are refused so that a misspelt "time" is reported instead of being ignored. A key
    // that is left out keeps UpgradeStep's default.
    for (const auto& [key, _] : value.items())
        if (key != "add" && key != "times") throw BadEntry{key + " is not add or times"};
    if (value.contains("add")) step.add = data::Float(value, "add", -kMaxAdd, kMaxAdd);
    if (value.contains("times")) step.times = data::Float(value, "times", 0.0, kMaxTimes);
    return step;
}

// "steps": what each level of each stepped upgrade does. `entry` names what is being read.
game::UpgradeSteps Steps(const json& doc, std::string& entry) {
    // `entry` is moved on before the checks that follow it, since a throw is reported under
    // whatever it holds at that moment.
    entry = kStepsEntry;
    auto it = doc.find(kStepsEntry);
    if (it == doc.end()) throw BadEntry{"is missing"};
    if (!it->is_object()) throw BadEntry{"is not an object"};
    game::UpgradeSteps steps;
    for (const auto& [name, value] : it->items()) {
        entry = std::string(kStepsEntry) + "." + name;
        const game::UpgradeRow* row = game::Upgrades::Find(name);
        if (!row) throw BadEntry{"is not an upgrade (engine, gearbox, brake)"};
        if (row->install())
            throw BadEntry{"has no steps: installing it switches " + std::string(row->changesName) + " on"};
        const std::string target(row->changesName);
        // Exactly one key is accepted, the car value this row changes, so a step list cannot be
        // attached to the wrong value.
        if (!value.is_object() || value.size() != 1 || !value.contains(target))
            throw BadEntry{"is not {\"" + target + "\": [one step per level]}"};
        const json& levels = value[target];
        // Level 0 has a step of its own, so a maxLevel of 4 needs five steps, while the price
        // lists have four entries for the moves between levels.
        const size_t count = static_cast<size_t>(row->maxLevel) + 1;
        if (!levels.is_array() || levels.size() != count)
            throw BadEntry{target + " is not a list of " + std::to_string(count) + " steps (levels 0-" +
                           std::to_string(row->maxLevel) + ")"};
        std::vector<game::UpgradeStep> list;
        for (size_t i = 0; i < levels.size(); ++i) {
            entry = std::string(kStepsEntry) + "." + name + "." + target + "[" + std::to_string(i) + "]";
            list.push_back(Step(levels[i]));
        }
        steps.Set(*row, std::move(list));
    }
    // The loop above sees only the names that are present; this pass finds a stepped upgrade that
    // was left out, by its list still being empty.
    for (const game::UpgradeRow* row : game::Upgrades::All) {
        entry = std::string(kStepsEntry) + "." + std::string(row->name);
        if (!row->install() && steps.Of(*row).empty()) throw BadEntry{"is missing"};
    }
    return steps;
}

}  // namespace

engine::Result<UpgradePrices> ParseUpgradePrices(std::string_view text, std::string_view fileLabel) {
    using R = engine::Result<UpgradePrices>;
    const std::string file(fileLabel);
    // With exceptions turned off, a syntax error comes back as a discarded value, which has to be
    // tested before the document is used.
    const json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) return R::Fail(file + ": not valid JSON");
    if (!doc.is_object()) return R::Fail(file + ": not a JSON object");
    // Unknown keys are looked for first, so a misspelt "gearbx" is reported by that name and not
    // as a missing gearbox.
    for (const auto& [key, value] : doc.items()) {
        bool known = key == kStepsEntry;
        for (const char* name : kInstalls) known = known || key == name;
        for (const char* name : kSteps) known = known || key == name;
        if (!known)
            return R::Fail(file + ": " + key +
                           " is not an upgrade (nitro, backFire, engine, gearbox, brake) or steps");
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
            // The length must match exactly, because the price column indexes these lists by the
            // current level, 0 to 3.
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
        // Steps moves `entry` on by reference, so the catch below can name the exact step that
        // failed.
        prices.steps = Steps(doc, entry);
    } catch (const BadEntry& bad) {
        return R::Fail(file + ": " + entry + ": " + bad.message);
    }
    return prices;
}

engine::Result<UpgradePrices> LoadUpgradePrices(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return engine::Result<UpgradePrices>::Fail(file.string() + ": cannot be opened");
    std::ostringstream text;
    // An empty file leaves the text empty, and the parser then reports it as invalid JSON.
    text << in.rdbuf();
    return ParseUpgradePrices(text.str(), file.string());
}

std::filesystem::path UpgradePricesFile() {
    return AssetsDir() / "prices" / "upgrades.json";
}

game::UpgradeSteps LoadGameUpgradeSteps() {
    // The whole document is checked although only the steps are kept, so a bad price also makes
    // this throw.
    engine::Result<UpgradePrices> file = LoadUpgradePrices(UpgradePricesFile());
    if (!file) throw std::runtime_error("upgrade prices: " + file.error());
    return std::move(file->steps);
}

}  // namespace content
