#pragma once

#include "content/garage/PartShopPrices.h"
#include "content/garage/SpecialShopPrices.h"
#include "content/garage/UpgradePrices.h"

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace content {

struct Catalogue;

/// The garage's price lists (the upgrade panel's, the part shops', the special shops').
struct GaragePrices {
    UpgradePrices upgrades;
    PartShopPrices parts;
    SpecialShopPrices specials;
};
/// Loads the three price files; a bad entry throws std::runtime_error naming the file and the entry.
GaragePrices LoadGaragePrices();

/// Loads the car catalogue and the price lists (a bad entry throws std::runtime_error naming the file
/// and the entry), registers the scene "Garage" in place of the boot content's placeholder and adds
/// the upgrades of the player's car to the vehicle package's car creation hooks. Call it after
/// RegisterBootScenes and RegisterDriveScenes (the turntable shows the car templates "0".."24").
void RegisterGarageScene(engine::Engine& engine);

/// The garage: the turntable with every catalogue car (CarSelectionV3 on "CarSelection"), the
/// camera places, and under "Canvas/GarageUI" the wallet, the car browsing bar, the car list,
/// the map buttons (GoToCity), the settings screen, the gift-code and player-name panels, the
/// purchase question and its notices, the camera buttons, the tuning screen with every shop and the
/// upgrade panel.
void BuildGarage(engine::Scene& scene, const Catalogue& catalogue, const GaragePrices& prices);

}  // namespace content
