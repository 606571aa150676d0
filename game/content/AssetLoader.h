#pragma once

#include <memory>
#include <string>

#include "engine/reflect/Reflect.h"

namespace game {

class BundleRequest;

/// Opens a downloaded bundle when its control calls Handle, then loads the scene it carries (at
/// once, replacing the current one). Without the loading screen; nothing is unloaded.
class AssetLoader : public engine::Component {
    VORNIK_COMPONENT(AssetLoader)
public:
    /// File name under "AssetData/" in the persistent-data folder.
    std::string AssetPath;
    std::shared_ptr<BundleRequest> bundleRequest;
    /// A load was started.
    bool Ok = false;

    /// Starts the bundle load; logs a failure line when no loader could start one.
    void Handle();
    void Update() override;

    static void Reflect(engine::TypeBuilder<AssetLoader>& t);

private:
    bool sceneStarted_ = false;
};

}  // namespace game
