#pragma once

#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "engine/reflect/Reflect.h"

namespace game {

class BundleRequest;

/// Opens a downloaded bundle as soon as it starts, logging the progress each frame, then loads the
/// scene it carries. Without the loading screen; nothing is unloaded.
class AsyncBundleCoroutineLoader : public engine::Component {
    VORNIK_COMPONENT(AsyncBundleCoroutineLoader)
public:
    /// File name under "AssetData/" in the persistent-data folder.
    std::string bundlePath;
    /// The loaded bundle (left empty, as the load keeps its own request).
    std::shared_ptr<BundleRequest> assetBundle;

    void Start() override;
    engine::Routine Load();

    static void Reflect(engine::TypeBuilder<AsyncBundleCoroutineLoader>& t);
};

}  // namespace game
