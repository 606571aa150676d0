#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/EngineSystem.h"

namespace game {

/// One asynchronous load of a bundle file; awaitable in a routine through IsDone().
class BundleRequest {
public:
    virtual ~BundleRequest() = default;
    /// 0 .. 0.9 while loading, as scene loads report it.
    virtual float progress() const = 0;
    virtual bool IsDone() const = 0;
    /// Done without a bundle (file missing or unreadable); `error()` says why.
    virtual bool failed() const = 0;
    virtual std::string error() const = 0;
    /// The bundle's own name: the name of the scene it carries.
    virtual std::string bundleName() const = 0;
    /// Frees the file data; with false, everything already loaded from it stays.
    virtual void Unload(bool unloadAllLoadedObjects) = 0;
};

/// Hook for the content-delivery layer: opens downloaded map bundles for `LoadingScript`'s
/// bundle route. Installed as an engine system (`engine.AddSystem<MyLoader>()`); the scene a
/// bundle carries must then be loadable by the bundle's name (a SceneManager provider).
class MapBundleLoader : public engine::EngineSystem {
public:
    virtual std::shared_ptr<BundleRequest> LoadFromFileAsync(const std::filesystem::path& file) = 0;
};

}  // namespace game
