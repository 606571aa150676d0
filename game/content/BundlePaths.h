#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {
class Engine;
}

namespace game {

/// The bundle-file extension: the "bundle_extension" build setting (SceneNames::BundleExtension
/// for an engine without settings).
std::string BundleExtension(engine::Engine& engine);
/// "chalosmap" + the extension: the mountain map's name as the map buttons pass it to LoadLevel,
/// and its bundle file's name under "AssetData".
std::string MountainMapBundleName(engine::Engine& engine);
/// The persistent-data folder's "AssetData" folder, where downloaded bundles are kept.
std::filesystem::path AssetDataFolder(engine::Engine& engine);

}  // namespace game
