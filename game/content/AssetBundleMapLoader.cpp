/*
 * Adapts the engine's asynchronous bundle loading to the interfaces through which the game opens
 * maps. The loader starts a load and wraps it in a request object, which the caller then polls
 * until it is done.
 */
#include "game/content/AssetBundleMapLoader.h"

#include "engine/bundle/AssetBundles.h"
#include "engine/core/Engine.h"

namespace game {
namespace {

// A BundleRequest over the engine's bundle load.
class EngineBundleRequest : public BundleRequest {
public:
    EngineBundleRequest(engine::AssetBundles& bundles, std::shared_ptr<engine::AssetBundleCreateRequest> load)
        : bundles_(&bundles), load_(std::move(load)) {}
    float progress() const override { return load_->IsDone() ? 1.0f : load_->progress(); }
    bool IsDone() const override { return load_->IsDone(); }
    // False while the load is still running, so a caller learns of a failure only after IsDone
    // turns true.
    bool failed() const override { return load_->IsDone() && !load_->assetBundle(); }
    std::string error() const override { return load_->error(); }
    std::string bundleName() const override {
        return load_->assetBundle() ? load_->assetBundle()->name() : std::string();
    }
    // Without an opened bundle, as during the load or after a failed one, this does nothing.
    void Unload(bool unloadAllLoadedObjects) override {
        if (load_->assetBundle()) bundles_->Unload(*load_->assetBundle(), unloadAllLoadedObjects);
    }

private:
    engine::AssetBundles* bundles_;
    std::shared_ptr<engine::AssetBundleCreateRequest> load_;
};

}  // namespace

MapBundleLoader& AssetBundleMapLoader::Install(engine::Engine& engine) {
    // The lookup is by the interface, so a different loader added earlier is kept.
    if (auto* loader = engine.GetSystem<MapBundleLoader>()) return *loader;
    engine::AssetBundles& bundles = engine::AssetBundles::Of(engine);
    return engine.AddSystem<AssetBundleMapLoader>(bundles);
}

std::shared_ptr<BundleRequest> AssetBundleMapLoader::LoadFromFileAsync(const std::filesystem::path& file) {
    return std::make_shared<EngineBundleRequest>(*bundles_, bundles_->LoadFromFileAsync(file));
}

}  // namespace game
