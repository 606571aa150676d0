#pragma once

#include <memory>

#include "game/boot/MapBundleLoader.h"

namespace engine {
class AssetBundles;
class Engine;
}  // namespace engine

namespace game {

/// The map bundle loader of the game: opens bundle files with the engine's asset bundles, whose
/// scene then loads by the bundle's name. Install it once at start (`Install`).
class AssetBundleMapLoader : public MapBundleLoader {
public:
    explicit AssetBundleMapLoader(engine::AssetBundles& bundles) : bundles_(&bundles) {}

    /// Adds the loader to the engine unless one is installed; returns the engine's loader.
    static MapBundleLoader& Install(engine::Engine& engine);

    std::shared_ptr<BundleRequest> LoadFromFileAsync(const std::filesystem::path& file) override;

private:
    engine::AssetBundles* bundles_;
};

}  // namespace game
