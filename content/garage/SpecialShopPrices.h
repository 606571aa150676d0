#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"

namespace content {

/// The ends of a slider.
struct SliderRange {
    float min = 0.0f;
    float max = 1.0f;
};

/// The scene data of the special shops, as a designer writes it in assets/prices/special.json:
///
///     {"InstallDoodzaPurchase": {"Prices": ["15,000"]},
///      "PurchaseAirport": {"RccPlayerName": "100,000"},
///      "SuspensionPurchase": {"rideHeight": {"min": 0.1, "max": 0.9}, "camber": {"min": -10, "max": 10}},
///      "HeadLightTimerPurchase": {"period": {"min": 0, "max": 3}}}
///
/// The plate, suspension and timer prices are the game's own and not listed.
struct SpecialShopPrices {
    /// The smoke device's prices; the first is what it costs.
    std::vector<std::string> doodzaPrices;
    /// The airport map's price.
    std::string airportPrice;
    /// Ride height (front and rear, suspension travel) and camber (degrees) of the tuner.
    SliderRange rideHeight{0.1f, 0.9f};
    SliderRange camber{-10.0f, 10.0f};
    /// The headlight timer's period, seconds.
    SliderRange timerPeriod{0.0f, 3.0f};
};

/// Reads and checks a special-shops document: each price a whole amount with "," every three
/// digits; each range with min below max, inside what the car accepts (ride height 0.01..3,
/// camber -45..45, period 0..60) and holding the tuner's defaults (ride height 0.5, camber 0).
/// Errors name the file and the entry ("assets/prices/special.json: PurchaseAirport.RccPlayerName
/// \"10,00\" is not ...").
engine::Result<SpecialShopPrices> ParseSpecialShopPrices(std::string_view json, std::string_view fileLabel);
/// The same for a file.
engine::Result<SpecialShopPrices> LoadSpecialShopPrices(const std::filesystem::path& file);
/// The game's file: AssetsDir() / "prices" / "special.json".
std::filesystem::path SpecialShopPricesFile();

}  // namespace content
