#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"

namespace content {

struct CarSheets;

/// What the garage's car dealer shows and sells for one catalogue car.
struct CatalogueEntry {
    int index = -1;
    std::string name;   ///< display name, the same as the car's name in the cars file
    std::string price;  ///< price text with "," thousands marks ("25,000"), shown as written
    float grip = 0.5f;  ///< grip rating, 0..1
    std::string logo;   ///< maker logo sprite name
};

/// The car catalogue, by index (0, 1, 2, ... without gaps).
struct Catalogue {
    /// The fewest cars the garage's rules work with: they give cars 13, 21, 22, 23 and 24 roles.
    static constexpr size_t MinimumCars = 25;
    std::vector<CatalogueEntry> cars;
};

/// Whether a price text is digits grouped by three with "," from the right ("0", "2,500",
/// "1,000,000"), and so both reads right on the buy button and parses.
bool IsPriceText(std::string_view text);

/// Reads and checks a catalogue document. Errors name the file, the entry and the field
/// ("assets/catalogue.json: cars[3] \"Mirza Coupe\": price \"12,00\" is not ..."). With `cars`,
/// the catalogue must list the same cars, in the same order and under the same names, as the
/// cars file.
engine::Result<Catalogue> ParseCatalogue(std::string_view json, std::string_view fileLabel,
                                         const CarSheets* cars = nullptr);
/// The same for a file.
engine::Result<Catalogue> LoadCatalogue(const std::filesystem::path& file, const CarSheets* cars = nullptr);
/// The game's catalogue file: AssetsDir() / "catalogue.json".
std::filesystem::path CatalogueFile();

}  // namespace content
