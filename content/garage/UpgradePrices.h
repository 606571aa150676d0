#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"

namespace content {

/// What the garage's upgrade panel charges, as price texts with "," thousands marks ("12,000"):
/// the two one-time installs and the four steps of each stepped upgrade (entry n: from level n to
/// n + 1). The same for every car.
struct UpgradePrices {
    static constexpr size_t Steps = 4;
    std::string nitro;
    std::string backFire;
    std::vector<std::string> engine;
    std::vector<std::string> gearbox;
    std::vector<std::string> brake;
};

/// Reads and checks an upgrade price document. Errors name the file and the entry
/// ("assets/prices/upgrades.json: engine[2]: price \"12,00\" is not ...").
engine::Result<UpgradePrices> ParseUpgradePrices(std::string_view json, std::string_view fileLabel);
/// The same for a file.
engine::Result<UpgradePrices> LoadUpgradePrices(const std::filesystem::path& file);
/// The game's upgrade price file: AssetsDir() / "prices" / "upgrades.json".
std::filesystem::path UpgradePricesFile();

}  // namespace content
