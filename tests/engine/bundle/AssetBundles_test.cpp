// Opening bundle files through the engine: progress, the scene they carry, and failures that leave
// the scene alone.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "engine/bundle/AssetBundles.h"
#include "engine/bundle/BundleFile.h"
#include "engine/core/Engine.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::AssetBundles;

// The base is built before the members, so e already exists when bundles is bound to it.
struct BundleWorld : testsupport::HeadlessWorld {
    testsupport::TempFolder dir;
    AssetBundles& bundles = AssetBundles::Of(*e);

    BundleWorld() {
        // "flat": a scene of one object per line of "rows.txt", refused when the file is empty.
        bundles.RegisterSceneKind(
            "flat", [](const engine::AssetBundle& b) -> engine::Result<engine::SceneBuilder> {
                // A bundle without rows.txt and one whose rows.txt is empty are refused alike; an
                // error returned here ends up in the request's error().
                const std::string* rows = b.Find("rows.txt");
                if (!rows || rows->empty())
                    return engine::Result<engine::SceneBuilder>::Fail("rows.txt is empty");
                // The builder runs after this function has returned, so it captures its own copy
                // of the text instead of a pointer into the bundle.
                std::string copy = *rows;
                return engine::SceneBuilder([copy](engine::Scene& s) {
                    // Newlines are skipped and each other character names one object: "a\nb\n"
                    // gives "a" and "b".
                    for (char c : copy)
                        if (c != '\n') s.CreateGameObject(std::string(1, c));
                });
            });
        e->sceneManager().Register("Start", [](engine::Scene& s) { s.CreateGameObject("Home"); });
        e->sceneManager().LoadScene("Start");
        e->Tick(1.0f / 60);
    }

    // Writes a bundle of two entries into the test's folder and returns its path. The texts go
    // into the JSON unescaped, so name and builder must not hold quotes or backslashes.
    std::filesystem::path Pack(std::string name, std::string builder, std::string rows) {
        engine::BundleFile b;
        b.name = name;
        b.entries = {{"scene.json",
                      R"({"name":")" + name + R"(","builder":")" + builder + R"(","assets":["rows.txt"]})"},
                     {"rows.txt", rows}};
        auto file = dir.path() / (name + ".vbundle");
        EXPECT_FALSE(b.WriteFile(file));
        return file;
    }

    std::shared_ptr<engine::AssetBundleCreateRequest> Open(const std::filesystem::path& file) {
        auto request = bundles.LoadFromFileAsync(file);
        // Frames with a little wall time each: the file is read on another thread (bounded to ~20 s).
        for (int i = 0; i < 4000 && !request->IsDone(); ++i) {
            // A pending request may report at most 0.9; the full 1.0 belongs to a finished one.
            EXPECT_LE(request->progress(), 0.9f);
            e->Tick(1.0f / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // Failed requests must reach the done state too, since the bad-file cases also wait here.
        EXPECT_TRUE(request->IsDone());
        return request;
    }
};

TEST(AssetBundlesTest, AnOpenBundleOffersItsSceneUntilUnloaded) {
    BundleWorld w;
    auto request = w.Open(w.Pack("hills", "flat", "a\nb\n"));
    ASSERT_TRUE(request->assetBundle()) << request->error();
    EXPECT_EQ(request->assetBundle()->name(), "hills");
    EXPECT_EQ(request->progress(), 1.0f);
    // Opening alone registers the scene under the bundle's name; nothing is built until it is
    // loaded.
    ASSERT_TRUE(w.e->sceneManager().HasScene("hills"));
    auto load = w.e->sceneManager().LoadSceneAsync("hills");
    for (int i = 0; i < 10 && !load->isDone(); ++i) w.e->Tick(1.0f / 60);
    EXPECT_EQ(w.e->sceneManager().activeSceneName(), "hills");
    EXPECT_NE(w.e->Find("a"), nullptr);
    EXPECT_NE(w.e->Find("b"), nullptr);

    // With false, the objects already built stay, while the scene's name and the bundle's entry in
    // the loaded list go.
    w.bundles.Unload(*request->assetBundle(), false);
    EXPECT_FALSE(w.e->sceneManager().HasScene("hills"));
    EXPECT_NE(w.e->Find("a"), nullptr);  // what was built from it stays
    EXPECT_TRUE(w.bundles.loadedBundleNames().empty());
}

TEST(AssetBundlesTest, BadFilesFailWithoutTouchingTheScene) {
    BundleWorld w;
    const auto good = w.Pack("hills", "flat", "a\n");
    std::string image;
    {
        std::ifstream in(good, std::ios::binary);
        image.assign(std::istreambuf_iterator<char>(in), {});
    }
    auto cut = w.dir.path() / "cut.vbundle";
    // The temporary stream is closed at the end of this statement, so the shortened file is
    // complete on disk before it is opened.
    std::ofstream(cut, std::ios::binary) << image.substr(0, image.size() - 10);
    // The cases fail at successive stages: finding the file, parsing it, looking up the scene
    // kind, and the kind's own check of rows.txt.
    const struct {
        std::filesystem::path file;
        const char* why;
    } cases[] = {
        {w.dir.path() / "missing.vbundle", "no bundle file"},
        {cut, "truncated"},
        {w.Pack("odd", "no-such-kind", "a\n"), "no scene builder"},
        {w.Pack("empty", "flat", ""), "rows.txt is empty"},
    };
    for (const auto& c : cases) {
        auto request = w.Open(c.file);
        EXPECT_FALSE(request->assetBundle()) << c.file;
        EXPECT_NE(request->error().find(c.why), std::string::npos) << request->error();
    }
    EXPECT_EQ(w.e->sceneManager().activeSceneName(), "Start");
    EXPECT_FALSE(w.e->sceneManager().HasScene("odd"));
    EXPECT_FALSE(w.e->sceneManager().HasScene("empty"));
}

}  // namespace
