#pragma once

#include "content/mountain/MountainRoad.h"

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace content {

/// The downloadable mountain map ("chalosmap"): built from the data its bundle carries. The road is a
/// chain of tilted boxes along the centre line with a barrier on each side, a flat pad at each end,
/// the valley floor far below (a lake, fields, a far ridge) and peaks behind. Its traffic runs one
/// loop up the right-hand lane and down the other (`ChalosMapTraffic`, slider in the pause menu),
/// its handling is `ChalosChangeRacingMod` with the `ChalosRacingMod` toggles in the pause menu, and
/// "CargoJob" holds the pickup and delivery points the cargo job uses (it runs without police here).
struct MountainMap {
    /// The bundle's builder kind.
    static constexpr char Builder[] = "mountain-road";

    static void Build(engine::Scene& scene, const MountainRoad& road);
    /// Registers the builder kind with the engine's bundles and installs the game's map bundle loader.
    static void Register(engine::Engine& engine);
};

}  // namespace content
