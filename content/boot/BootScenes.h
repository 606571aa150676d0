#pragma once

#include <string_view>

namespace engine {
class Engine;
}

namespace content {

/// The scene the game opens first: the splash, which moves on to "Loading" by itself.
inline constexpr std::string_view FirstScene = "Splash";

/// Registers the boot scenes (splash, "Loading") and the placeholder scenes of the maps and
/// menus whose content comes later ("Garage", "City", "Airport", "Parking", "CityLocalMulti",
/// "SaveAndLoad"); a scene registered later under the same name replaces its placeholder.
void RegisterBootScenes(engine::Engine& engine);

}  // namespace content
