#pragma once

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace content {

struct Catalogue;

/// Loads the car catalogue (a bad entry throws std::runtime_error naming the file and the entry)
/// and registers the scene "Garage" in place of the boot content's placeholder. Call it after
/// RegisterBootScenes and RegisterDriveScenes (the turntable shows the car templates "0".."24").
void RegisterGarageScene(engine::Engine& engine);

/// The garage: the turntable with every catalogue car (CarSelectionV3 on "CarSelection"), the
/// camera places, and under "Canvas/GarageUI" the wallet, the car browsing bar, the car list,
/// the map buttons (GoToCity), the settings screen, the gift-code and player-name panels, the
/// purchase question and its notices.
void BuildGarage(engine::Scene& scene, const Catalogue& catalogue);

}  // namespace content
