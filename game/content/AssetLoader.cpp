#include "game/content/AssetLoader.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "game/boot/MapBundleLoader.h"
#include "game/content/BundlePaths.h"

namespace game {

void AssetLoader::Handle() {
    // The file is the one the downloader saved; the path is handed over as it is (no backslashes:
    // this engine takes the platform's own separators).
    auto* loader = engine().GetSystem<MapBundleLoader>();
    bundleRequest = loader ? loader->LoadFromFileAsync(AssetDataFolder(engine()) / AssetPath) : nullptr;
    Ok = true;
    sceneStarted_ = false;
    if (!bundleRequest) engine().log().Write("AssetLoader: failed to start loading the bundle " + AssetPath);
}

void AssetLoader::Update() {
    if (!Ok || !bundleRequest || sceneStarted_ || !bundleRequest->IsDone()) return;
    sceneStarted_ = true;
    // A finished load without a bundle: said once, the current scene stays.
    if (bundleRequest->failed()) {
        engine().log().Write("AssetLoader: " + AssetPath + " could not be opened: " + bundleRequest->error());
        return;
    }
    engine().sceneManager().LoadScene(bundleRequest->bundleName());
}

void AssetLoader::Reflect(engine::TypeBuilder<AssetLoader>& t) {
    t.Field("AssetPath", &AssetLoader::AssetPath)
        .Field("Ok", &AssetLoader::Ok)
        .Op("Handle", &AssetLoader::Handle);
}

}  // namespace game
