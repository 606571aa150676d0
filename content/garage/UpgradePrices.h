#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"
#include "game/garage/UpgradeRow.h"

namespace content {

/// The upgrade data file: what the garage's upgrade panel charges, as price texts with ","
/// thousands marks ("12,000"), for the two one-time installs and the four steps of each stepped
/// upgrade (entry n: from level n to n + 1); and what each level of a stepped upgrade does to the
/// car on a map (`steps`: "steps": {"engine": {"maxspeed": [{"add": -40}, ...]}}, one step per
/// level 0-4, each {"add": n} and/or {"times": n}, named after the car value its row changes).
/// The same for every car.
struct UpgradePrices {
    static constexpr size_t Steps = 4;
    std::string nitro;
    std::string backFire;
    std::vector<std::string> engine;
    std::vector<std::string> gearbox;
    std::vector<std::string> brake;
    game::UpgradeSteps steps;
};

/// Reads and checks an upgrade price document. Errors name the file and the entry
/// ("assets/prices/upgrades.json: engine[2]: price \"12,00\" is not ...").
engine::Result<UpgradePrices> ParseUpgradePrices(std::string_view json, std::string_view fileLabel);
/// The same for a file.
engine::Result<UpgradePrices> LoadUpgradePrices(const std::filesystem::path& file);
/// The game's upgrade price file: AssetsDir() / "prices" / "upgrades.json".
std::filesystem::path UpgradePricesFile();
/// The steps of the game's file, for the rules installed at start; throws (naming the file and
/// the entry) when the file is missing or wrong.
game::UpgradeSteps LoadGameUpgradeSteps();

}  // namespace content
