/*
 * Builds the names and the folder shared by the code that saves downloaded bundles and the code
 * that opens them.
 */
#include "game/content/BundlePaths.h"

#include "engine/config/Settings.h"
#include "engine/core/Engine.h"
#include "game/boot/SceneNames.h"

namespace game {

std::string BundleExtension(engine::Engine& engine) {
    if (!engine.hasSettings()) return std::string(SceneNames::BundleExtension);
    return engine.settings().GetString("bundle_extension");
}

std::string MountainMapBundleName(engine::Engine& engine) {
    return std::string(SceneNames::MountainMap) + BundleExtension(engine);
}

// Only composes the path; AssetDownloader creates the folder before it writes there.
std::filesystem::path AssetDataFolder(engine::Engine& engine) {
    return engine.persistentDataPath() / "AssetData";
}

}  // namespace game
