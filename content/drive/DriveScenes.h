#pragma once

namespace engine {
class Engine;
}

namespace content {

/// Loads the cars file (a bad entry throws std::runtime_error naming the file and the entry),
/// registers the car templates and the map scenes "City", "Airport", "Parking" and
/// "CityLocalMulti" in place of the boot content's placeholders. Call it after RegisterBootScenes.
void RegisterDriveScenes(engine::Engine& engine);

}  // namespace content
