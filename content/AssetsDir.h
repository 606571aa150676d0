#pragma once

#include <filesystem>

namespace content {

/// The folder of the game's data files (cars.json, ...): the repository's assets folder in a
/// build tree, or the folder named by the environment variable VORNIK_ASSETS_DIR. The one place to
/// change when the game is installed with a separate data folder.
std::filesystem::path AssetsDir();

}  // namespace content
