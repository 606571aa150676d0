#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/AssetBundleCreateRequest.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Result.h"
#include "engine/core/SceneManager.h"

namespace engine {

/// Makes a bundle's scene from its data. Called when the bundle opens, on the main thread: it
/// checks the data and returns the builder of the scene, or an error (the load then fails, so a
/// bad bundle never changes the scene).
using BundleSceneKind = std::function<Result<SceneBuilder>(const AssetBundle& bundle)>;

/// The engine's asset bundles: loads bundle files on a reading thread, opens them on the main
/// thread (at the start of a frame) with the scene kind their description names, and offers the
/// scene of every open bundle to the scene manager under the bundle's name.
///
/// Reach the engine's instance with AssetBundles::Of(engine).
class AssetBundles : public EngineSystem {
public:
    explicit AssetBundles(Engine& engine);
    ~AssetBundles() override;

    static AssetBundles& Of(Engine& engine);

    /// The builder kinds a bundle's "builder" may name (content registers them at start).
    void RegisterSceneKind(std::string builder, BundleSceneKind kind);
    bool HasSceneKind(std::string_view builder) const;

    /// Starts loading a bundle file. Never null.
    std::shared_ptr<AssetBundleCreateRequest> LoadFromFileAsync(const std::filesystem::path& file);
    /// Frees the bundle's file data; its scene can no longer be loaded. Objects already built from it
    /// stay (`unloadAllLoadedObjects` has nothing more to remove: scenes own their objects).
    void Unload(AssetBundle& bundle, bool unloadAllLoadedObjects);
    /// Names of the bundles open now.
    std::vector<std::string> loadedBundleNames() const;

    void OnFrameBegin(Engine& engine) override;

private:
    struct State;
    void Finish(AssetBundleCreateRequest& request);
    Engine* engine_;
    std::shared_ptr<State> state_;
    std::vector<std::shared_ptr<AssetBundleCreateRequest>> loading_;
};

}  // namespace engine
