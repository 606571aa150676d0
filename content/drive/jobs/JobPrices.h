#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Result.h"

namespace content {

/// The money of the map jobs and services, as a designer writes it in assets/prices/jobs.json:
///
///     {"CargoPrize": {"base": "2,000", "perKm": "4,000"},
///      "TimedCargoPrize": {"base": "3,000", "perKm": "6,000"},
///      "PompBenzin": {"RccPlayerName": "500"}, "FixCar": {"RccPlayerName": "2,500"},
///      "PenomaticHandler": {"RccPlayerName": "1,500"}, "NosRefill": {"RccPlayerName": "2,000"}}
///
/// A cargo run pays base plus perKm for every kilometre from the pickup to the delivery point.
struct JobPrices {
    int cargoBase = 0;
    int cargoPerKm = 0;
    int timedBase = 0;
    int timedPerKm = 0;
    /// Price texts as the panels show them.
    std::string fuel;
    std::string repair;
    std::string penoRefill;
    std::string nosRefill;
};

/// Reads and checks a jobs document: every amount a whole amount with "," every three digits, the
/// prizes' base above zero. Errors name the file and the entry
/// ("assets/prices/jobs.json: FixCar.RccPlayerName \"2,50\" is not ...").
engine::Result<JobPrices> ParseJobPrices(std::string_view json, std::string_view fileLabel);
engine::Result<JobPrices> LoadJobPrices(const std::filesystem::path& file);
/// The game's file: AssetsDir() / "prices" / "jobs.json".
std::filesystem::path JobPricesFile();

}  // namespace content
