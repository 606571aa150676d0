/*
 * Opens a bundle from the download folder in a coroutine begun at start, and switches to its scene
 * once the load is done. A missing loader or a failed load is logged and ends the coroutine with
 * the current scene in place.
 */
#include "game/content/AsyncBundleCoroutineLoader.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "game/boot/MapBundleLoader.h"
#include "game/content/BundlePaths.h"

namespace game {

void AsyncBundleCoroutineLoader::Start() {
    StartCoroutine(Load());
}

engine::Routine AsyncBundleCoroutineLoader::Load() {
    auto* loader = engine().GetSystem<MapBundleLoader>();
    if (!loader) {
        engine().log().Write("AsyncBundleCoroutineLoader: no bundle loader to open " + bundlePath);
        co_return;
    }
    std::shared_ptr<BundleRequest> request =
        loader->LoadFromFileAsync(AssetDataFolder(engine()) / bundlePath);
    // Waiting by frames keeps the game running during the load. The percentage is rounded down,
    // 0.426 giving "42%", and a load already done at the first test logs none.
    while (!request->IsDone()) {
        engine().log().Write(std::to_string(static_cast<int>(std::floor(request->progress() * 100.0f))) +
                             "%");
        co_await engine::NextFrame{};
    }
    // The open failed: said, and the current scene stays (the download offer is the garage's).
    if (request->failed()) {
        engine().log().Write("AsyncBundleCoroutineLoader: " + bundlePath +
                             " could not be opened: " + request->error());
        co_return;
    }
    engine().log().Write("AsyncBundleCoroutineLoader: loaded " + bundlePath);
    // The scene is named by the opened bundle, not by bundlePath, so this must follow the failure
    // test.
    engine().sceneManager().LoadScene(request->bundleName());
}

void AsyncBundleCoroutineLoader::Reflect(engine::TypeBuilder<AsyncBundleCoroutineLoader>& t) {
    t.Field("bundlePath", &AsyncBundleCoroutineLoader::bundlePath);
}

}  // namespace game
