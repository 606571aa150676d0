// The two stand-alone bundle loaders over the engine's bundles: the scene the bundle carries, the
// progress lines, and a missing file that leaves the scene alone.
#include <gtest/gtest.h>

#include "engine/bundle/AssetBundles.h"
#include "engine/bundle/BundleFile.h"
#include "game/content/AssetBundleMapLoader.h"
#include "game/content/AssetLoader.h"
#include "game/content/AsyncBundleCoroutineLoader.h"
#include "tests/game/content/DownloadWorld.h"

namespace {

// Adds a small bundle on disk to the download world, together with what is needed to turn it into
// a scene.
struct LoaderWorld : contenttest::DownloadWorld {
    LoaderWorld() {
        // The "plain" kind matches the builder named in the bundle's scene.json. Its single
        // object, Hillside, shows later that the scene was really built.
        engine::AssetBundles::Of(*engine).RegisterSceneKind(
            "plain", [](const engine::AssetBundle&) -> engine::Result<engine::SceneBuilder> {
                return engine::SceneBuilder([](engine::Scene& s) { s.CreateGameObject("Hillside"); });
            });
        game::AssetBundleMapLoader::Install(*engine);
        engine::BundleFile b;
        b.name = "hills";
        b.entries = {{"scene.json", R"({"name":"hills","builder":"plain"})"}};
        std::filesystem::create_directories(dir.path() / "persistent" / "AssetData");
        // The expectation is false because WriteFile's result is true only for an error.
        EXPECT_FALSE(b.WriteFile(dir.path() / "persistent" / "AssetData" / "hills.vbundle"));
    }
    std::string scene() const { return engine->sceneManager().activeSceneName(); }
};

TEST(BundleLoadersTest, AssetLoaderOpensTheBundleWhenHandledThenItsScene) {
    LoaderWorld w;
    auto* loader = w.engine->CreateGameObject("Loader")->AddComponent<game::AssetLoader>();
    loader->AssetPath = "hills.vbundle";
    w.Frames(3);
    EXPECT_EQ(w.scene(), "Garage");  // nothing before Handle
    // Handle opens the bundle before it returns, so Ok can be read at once; the scene change
    // follows some frames later.
    loader->Handle();
    EXPECT_TRUE(loader->Ok);
    ASSERT_TRUE(w.RunUntil([&] { return w.scene() == "hills"; }));
    EXPECT_NE(w.engine->Find("Hillside"), nullptr);
}

TEST(BundleLoadersTest, AsyncLoaderLogsProgressThenLoadsTheScene) {
    LoaderWorld w;
    // This loader needs no call: the path is set before its first frame, and running frames is
    // enough to start it.
    w.engine->CreateGameObject("Loader")->AddComponent<game::AsyncBundleCoroutineLoader>()->bundlePath =
        "hills.vbundle";
    ASSERT_TRUE(w.RunUntil([&] { return w.scene() == "hills"; }));
    EXPECT_TRUE(w.Logged("%"));
    EXPECT_TRUE(w.Logged("loaded hills.vbundle"));
}

TEST(BundleLoadersTest, AMissingFileLeavesTheSceneAndSaysWhy) {
    LoaderWorld w;
    auto* a = w.engine->CreateGameObject("A")->AddComponent<game::AssetLoader>();
    a->AssetPath = "gone.vbundle";
    w.engine->CreateGameObject("B")->AddComponent<game::AsyncBundleCoroutineLoader>()->bundlePath =
        "gone.vbundle";
    // Lets the second loader start by itself; the first one waits for Handle.
    w.Frames(1);
    a->Handle();
    ASSERT_TRUE(w.RunUntil([&] { return w.Logged("AssetLoader: gone.vbundle could not be opened"); }));
    ASSERT_TRUE(
        w.RunUntil([&] { return w.Logged("AsyncBundleCoroutineLoader: gone.vbundle could not be opened"); }));
    // A few more frames after both messages, so a scene change that came late would still be
    // caught.
    w.Frames(5);
    EXPECT_EQ(w.scene(), "Garage");
}

}  // namespace
