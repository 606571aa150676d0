/*
 * Runs the boot as a whole in a simulated engine: from the splash through "Loading" to "Garage",
 * then further level changes by way of the surviving LoadingScript. BootRun registers the scenes
 * and advances frames until the garage is active; tests then inspect store, log, panel and scene.
 * Tests of a second start hand one in-memory store to two runs, one after the other. The last
 * parts replace the map bundle loader with a fake that finishes after a few frames, and check the
 * car spawner alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <variant>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "content/boot/BootScenes.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/vehicle/VehicleSettings.h"
#include "game/boot/LoadingScript.h"
#include "game/boot/MapBundleLoader.h"
#include "game/boot/PistonAnimController.h"
#include "game/boot/SceneNames.h"
#include "game/boot/SpawnCar.h"
#include "tests/game/boot/flow/BootWorld.h"

namespace {

using game::LoadingScript;
using game::SceneNames;

// A world with the boot scenes, started from the splash or straight from "Loading".
struct BootRun : boottest::BootWorld {
    // A shared store lets a second run see what the first one left. It is passed as a bare
    // pointer, so the caller must keep it alive longer than the run.
    explicit BootRun(engine::PlayerPrefs* shared = nullptr) : BootWorld(shared) {
        content::RegisterBootScenes(engine);
    }
    // Runs from the splash until "Garage" is active and its load has finished.
    void BootFromSplash() {
        engine.sceneManager().LoadScene(content::FirstScene);
        // A limit in frames, not a wait: at 60 frames a second, 600 are ten seconds, well over the
        // length of the splash.
        RunUntilGarage(600);
    }
    void BootFromLoading() {
        engine.sceneManager().LoadScene(SceneNames::Loading);
        RunUntilGarage(60);
    }
    void RunUntilGarage(int maxFrames) {
        // Reaching the limit is not reported here, so tests have to check the active scene
        // themselves. The two frames afterwards let the loader react to the finished change, for
        // example by closing its panel.
        for (int i = 0; i < maxFrames && !InGarage(); ++i) Frames(1);
        Frames(2);
    }
    bool InGarage() {
        // The name alone is not enough, since a load may still be pending while the garage is
        // already the active scene.
        return engine.sceneManager().activeSceneName() == SceneNames::Garage &&
               !engine.sceneManager().loadPending();
    }
    LoadingScript* loader() { return engine.FindObjectOfType<LoadingScript>(true); }
    std::string Active() { return engine.sceneManager().activeSceneName(); }
};

void ExpectFirstRunValues(game::DATA& data) {
    for (const game::FirstRunValue& v : LoadingScript::FirstRunDefaults()) {
        SCOPED_TRACE(std::string(v.key));
        // Ends only this helper, not the calling test. The trace above adds the key to each
        // failure message.
        ASSERT_TRUE(data.Exist(v.key));
        if (auto* i = std::get_if<int32_t>(&v.value)) {
            EXPECT_EQ(data.GetInt(v.key), *i);
        }
        if (auto* f = std::get_if<float>(&v.value)) {
            EXPECT_EQ(data.GetFloat(v.key), *f);
        }
        if (auto* b = std::get_if<bool>(&v.value)) {
            EXPECT_EQ(data.GetBool(v.key), *b);
        }
    }
    EXPECT_TRUE(data.GetBool("FirstInit"));
}

TEST(BootFlow, FreshInstallationEndsInGarageWithEveryFirstRunValue) {
    BootRun run;
    // The size must be set before the boot, which stores it once as OriginalX and OriginalY.
    engine::Screen::Of(run.engine).width = 1920;
    engine::Screen::Of(run.engine).height = 1080;
    run.BootFromSplash();

    EXPECT_EQ(run.Active(), "Garage");
    ExpectFirstRunValues(run.data());
    EXPECT_EQ(run.data().GetInt("Bank"), 15000);
    EXPECT_TRUE(run.data().GetBool("CAR_0"));
    EXPECT_EQ(run.prefs->GetInt("ScreenFirstRun"), 1);
    EXPECT_EQ(run.prefs->GetInt("OriginalX"), 1920);
    EXPECT_EQ(run.prefs->GetInt("OriginalY"), 1080);
    EXPECT_TRUE(run.Logged("We have permission to access external storage!"));

    LoadingScript* loader = run.loader();
    ASSERT_NE(loader, nullptr) << "the loader survives the change to the garage";
    // The loader's object lives in the engine's survivor scene and not in "Garage", so changing
    // scenes does not destroy it.
    EXPECT_EQ(loader->gameObject()->scene(), &run.engine.survivorScene());
    EXPECT_FALSE(loader->LoadingPanel->activeSelf());
    EXPECT_EQ(loader->VersionCode->text, "v1.2.3");
    // The loader plays at half the menu volume, so 0.5 stands for a menu volume that is fully up.
    EXPECT_FLOAT_EQ(loader->Audio->volume, 0.5f);
    EXPECT_FALSE(run.Logged("Exception")) << "no hook of the boot failed";
}

TEST(BootFlow, FirstRunWritesTheTableInOrderWithBankFromThePriceText) {
    const auto table = LoadingScript::FirstRunDefaults();
    // Pins size, first and last entry of the table; adding a default means changing the count here
    // as well.
    ASSERT_EQ(table.size(), 20u);
    EXPECT_EQ(table.front().key, "Graphic");
    EXPECT_EQ(table.back().key, "NosCharge");
    const auto bank = std::find_if(table.begin(), table.end(), [](const auto& v) { return v.key == "Bank"; });
    ASSERT_NE(bank, table.end());
    EXPECT_EQ(std::get<int32_t>(bank->value), 15000);
}

// Notes, at the end of the frame in which the splash asks for "Loading", whether its animation
// was off by then.
struct SplashProbe : engine::EngineSystem {
    void OnFrameEnd(engine::Engine& e) override {
        // Records only the first frame that ends with a load pending; once loadAskedAt is set,
        // later frames leave the notes alone.
        if (loadAskedAt >= 0.0f || !e.sceneManager().loadPending()) return;
        loadAskedAt = e.time().time();
        animationOff = animation && !animation->enabled();
    }
    engine::Ref<engine::Component> animation;
    // Negative means that no load has been asked for, which also makes the comparison with
    // SplashSeconds fail if it never happens.
    float loadAskedAt = -1.0f;
    bool animationOff = false;
};

TEST(BootFlow, SplashSetsRenderSwitchesAndStopsItsAnimationBeforeLoading) {
    BootRun run;
    run.engine.sceneManager().LoadScene(content::FirstScene);
    run.Frames(1);
    // Added only after the first frame, when the load of the splash itself is over, so the probe
    // cannot mistake it for the request for "Loading".
    auto& probe = run.engine.AddSystem<SplashProbe>();
    EXPECT_EQ(engine::QualitySettings::Of(run.engine).antiAliasing, 0);
    EXPECT_EQ(engine::QualitySettings::Of(run.engine).vSyncCount, 0);
    EXPECT_EQ(engine::QualitySettings::Of(run.engine).targetFrameRate, 60);
    auto* splash = run.engine.FindObjectOfType<game::PistonAnimController>();
    ASSERT_NE(splash, nullptr);
    probe.animation = splash->gameObject()->GetComponent("PistonAnimation");
    ASSERT_TRUE(probe.animation);
    EXPECT_TRUE(probe.animation->enabled());
    // The engine turns over: the piston slides and the rod keeps its length between the crank's throw
    // and the piston's pin.
    engine::GameObject* engineObject = splash->gameObject();
    engine::GameObject* piston = engineObject->Find("Piston");
    engine::GameObject* pin = engineObject->Find("Crank/Throw");
    ASSERT_TRUE(piston && pin);
    // Start values outside any real height, so the first frame sets both.
    float lowest = 1e9f, highest = -1e9f;
    for (int frame = 0; frame < 60; ++frame) {
        run.Frames(1);
        const glm::vec3 a = piston->transform()->position(), b = pin->transform()->position();
        // Measured in the x-y plane only, since the parts may lie at different depths. The
        // distance between pin and throw is the rod's length and must stay 0.9 at any crank angle.
        EXPECT_NEAR(glm::length(glm::vec2(a.x - b.x, a.y - b.y)), 0.9f, 0.01f) << frame;
        lowest = std::min(lowest, a.y);
        highest = std::max(highest, a.y);
    }
    // The tolerance also covers that heights are sampled once per frame, which need not hit the
    // exact turning points.
    EXPECT_NEAR(highest - lowest, 0.6f, 0.05f);  // the full stroke within a second
    // One frame, then 60, then these 120 make about three seconds at 60 frames a second. The next
    // 120 bring the run to about five, enough for the splash to end and "Loading" to pass.
    run.Frames(60 * 2);
    EXPECT_EQ(run.Active(), "Splash");  // 3 s in: still the splash
    run.Frames(60 * 2);
    EXPECT_EQ(run.Active(), "Garage");  // through "Loading"
    EXPECT_GE(probe.loadAskedAt, game::PistonAnimController::SplashSeconds);
    EXPECT_TRUE(probe.animationOff);
}

TEST(BootFlow, PermissionRefusalIsLoggedAndChangesNothingElse) {
    BootRun run;
    // The answer has to be set before the boot asks for the permission.
    run.device->SetPermissionAnswer(false);
    run.BootFromLoading();
    EXPECT_TRUE(run.Logged("Permission state: Denied"));
    EXPECT_EQ(run.Active(), "Garage");
    ExpectFirstRunValues(run.data());
}

TEST(BootFlow, SecondStartRewritesNothing) {
    auto store = engine::PlayerPrefs::OpenInMemory();
    {
        BootRun first(store.get());
        first.BootFromLoading();
        // The values differ from the defaults, so any rewriting by the second start would show.
        // The inner scope destroys the first world before the second one opens the same store.
        first.data().SetInt("Bank", 7);
        first.data().SetFloat("MenuVol", 0.25f);
        first.data().SetBool("CAR_0", false);
        store->SetInt("OriginalX", 640);
    }
    BootRun second(store.get());
    // Another width than the stored 640: had the second start captured the screen again, OriginalX
    // would be 3000.
    engine::Screen::Of(second.engine).width = 3000;
    second.BootFromLoading();
    EXPECT_EQ(second.Active(), "Garage");
    EXPECT_EQ(second.data().GetInt("Bank"), 7);
    EXPECT_EQ(second.data().GetFloat("MenuVol"), 0.25f);
    EXPECT_FALSE(second.data().GetBool("CAR_0"));
    EXPECT_EQ(store->GetInt("OriginalX"), 640);
    // Half of the stored menu volume of 0.25, which shows that the loader reads the store and not
    // the default.
    EXPECT_FLOAT_EQ(second.loader()->Audio->volume, 0.125f);
}

TEST(BootFlow, ClearingFirstInitRestoresEveryFirstRunValueButNoPerCarKey) {
    auto store = engine::PlayerPrefs::OpenInMemory();
    {
        BootRun first(store.get());
        first.BootFromLoading();
        first.data().SetInt("Bank", 3);
        first.data().SetInt("Graphic", 0);
        // These two calls build the keys CAR_3_Spoiler and CAR_3_Spoiler2, read by their plain
        // text at the end. The first-run table has no such keys, so the values must survive.
        first.data().SetInt(game::DATA::CarKey(3, game::DATA::Option_Spoiler), 2);
        first.data().SetBool(game::DATA::CarKey(3, game::DATA::Option_Spoiler, 2), true);
        // Deleted directly in the store, which knows the entry only by its encrypted name, hence
        // StoredKeyOf.
        store->DeleteKey(first.data().StoredKeyOf("FirstInit"));
    }
    BootRun second(store.get());
    second.BootFromLoading();
    ExpectFirstRunValues(second.data());
    EXPECT_EQ(second.data().GetInt("CAR_3_Spoiler"), 2);
    EXPECT_TRUE(second.data().GetBool("CAR_3_Spoiler2"));
}

// One starting state of the store. Two separate flags steer the boot: "FirstInit" for the default
// values and "ScreenFirstRun" for the screen size, and each case sets one, both or neither.
struct CaptureCase {
    const char* name;
    bool firstInitDone;
    bool screenCaptured;
    int expectedOriginalX;  // after boot at width 1600
    int32_t expectedBank;   // "Bank" stored beforehand: 42
};

class ScreenCaptureTest : public ::testing::TestWithParam<CaptureCase> {};

TEST_P(ScreenCaptureTest, CaptureAndFirstRunAreIndependent) {
    const CaptureCase& c = GetParam();
    auto store = engine::PlayerPrefs::OpenInMemory();
    BootRun run(store.get());
    // Written before the boot as a marker: it stays 42 if the defaults are skipped and becomes
    // 15000 if they are written.
    run.data().SetInt("Bank", 42);
    if (c.firstInitDone) run.data().SetBool("FirstInit", true);
    if (c.screenCaptured) {
        store->SetInt("ScreenFirstRun", 1);
        store->SetInt("OriginalX", 800);
    }
    engine::Screen::Of(run.engine).width = 1600;
    run.BootFromLoading();
    EXPECT_EQ(store->GetInt("OriginalX"), c.expectedOriginalX);
    EXPECT_EQ(store->GetInt("ScreenFirstRun"), 1);
    EXPECT_EQ(run.data().GetInt("Bank"), c.expectedBank);
    // Nothing in this test stores "Graphic", so it exists exactly when the first run wrote its
    // table.
    EXPECT_EQ(run.data().Exist("Graphic"), !c.firstInitDone);
}

// With FirstInitOnly the defaults are skipped but the screen is captured: Bank stays 42 and
// OriginalX becomes 1600. ScreenOnly is the reverse, with 15000 and 800. The last argument uses
// the case name as the test's suffix.
INSTANTIATE_TEST_SUITE_P(Stores, ScreenCaptureTest,
                         ::testing::Values(CaptureCase{"FirstInitOnly", true, false, 1600, 42},
                                           CaptureCase{"ScreenOnly", false, true, 800, 15000},
                                           CaptureCase{"Both", true, true, 800, 42},
                                           CaptureCase{"Neither", false, false, 1600, 15000}),
                         [](const auto& info) { return std::string(info.param.name); });

struct BarCase {
    float progress;
    float bar;
};

class LoadingBarValueTest : public ::testing::TestWithParam<BarCase> {};

TEST_P(LoadingBarValueTest, ProgressOverNinetyPercentClamped) {
    EXPECT_FLOAT_EQ(LoadingScript::BarValue(GetParam().progress), GetParam().bar);
}

INSTANTIATE_TEST_SUITE_P(Progress, LoadingBarValueTest,
                         ::testing::Values(BarCase{0.0f, 0.0f}, BarCase{0.45f, 0.5f}, BarCase{0.9f, 1.0f},
                                           BarCase{1.0f, 1.0f}, BarCase{-0.2f, 0.0f}));

TEST(BootFlow, LoadingBarIsFullOnceTheLoadReportsNinetyPercent) {
    BootRun run;
    run.BootFromLoading();
    LoadingScript* loader = run.loader();
    loader->LoadLevel("City");
    ASSERT_NE(loader->sceneLoad, nullptr);
    // Holds the finished load back before any frame runs, so that the full bar can be seen while
    // "Garage" is still active.
    loader->sceneLoad->allowSceneActivation = false;
    for (int i = 0; i < 120 && loader->sceneLoad->progress() < 0.9f; ++i) run.Frames(1);
    ASSERT_GE(loader->sceneLoad->progress(), 0.9f);
    // One more frame, so that the loader has read the new progress and moved the bar.
    run.Frames(1);
    EXPECT_TRUE(loader->LoadingPanel->activeSelf());
    EXPECT_FLOAT_EQ(loader->loadingBar->value(), 1.0f);
    EXPECT_EQ(run.Active(), "Garage");

    // Releases the held scene. The loader pointer stays usable across the change because its
    // object survives it.
    loader->sceneLoad->allowSceneActivation = true;
    for (int i = 0; i < 30 && !loader->sceneLoad->isDone(); ++i) run.Frames(1);
    run.Frames(1);
    EXPECT_EQ(run.Active(), "City");
    EXPECT_FALSE(loader->LoadingPanel->activeSelf());
    EXPECT_NE(run.loader(), nullptr);
}

// The second request comes one frame after the first. The end or replacement of the first load
// must not close the panel while the second is still under way.
TEST(BootFlow, ALaterLoadLevelTakesOverThePanel) {
    BootRun run;
    run.BootFromLoading();
    LoadingScript* loader = run.loader();
    loader->LoadLevel("City");
    run.Frames(1);
    loader->LoadLevel("Parking");
    for (int i = 0; i < 60 && run.Active() != "Parking"; ++i) {
        run.Frames(1);
        // Asked again after the frame, because the panel may close in the same frame in which
        // "Parking" becomes active.
        if (run.Active() != "Parking") {
            EXPECT_TRUE(loader->LoadingPanel->activeSelf()) << "frame " << i;
        }
    }
    run.Frames(2);
    EXPECT_EQ(run.Active(), "Parking");
    EXPECT_FALSE(loader->LoadingPanel->activeSelf());
}

TEST(BootFlow, AnUnknownLevelClosesThePanelAndStays) {
    BootRun run;
    run.BootFromLoading();
    // No scene has this name, so no load can finish and close the panel; the loader must notice
    // that itself, log the name and keep the current scene.
    run.loader()->LoadLevel("Nowhere");
    run.Frames(3);
    EXPECT_EQ(run.Active(), "Garage");
    EXPECT_FALSE(run.loader()->LoadingPanel->activeSelf());
    EXPECT_TRUE(run.Logged("Nowhere"));
}

TEST(BootFlow, LoadLevelEndsPauseAndDrawsTipAndPictureFromTheLists) {
    BootRun run;
    run.BootFromLoading();
    LoadingScript* loader = run.loader();
    // A time scale of 0 is how the game pauses. LoadLevel must set it back before it returns, as
    // the check below runs without a frame in between.
    run.engine.time().SetTimeScale(0.0f);
    loader->LoadLevel("Parking");
    EXPECT_EQ(run.engine.time().timeScale(), 1.0f);
    // The tip may be any entry of the list, so the test asks only whether it is one of them; the
    // same holds for the picture.
    EXPECT_NE(std::find(loader->Texts.begin(), loader->Texts.end(), loader->TextDisplay->text),
              loader->Texts.end());
    const std::string& picture = loader->LoadingPanel->GetComponent<engine::Image>()->sprite;
    EXPECT_NE(std::find(loader->Imgs.begin(), loader->Imgs.end(), picture), loader->Imgs.end());
    run.Frames(30);
    EXPECT_EQ(run.Active(), "Parking");
}

struct ParticleCase {
    bool particleEffects;
    const char* level;
    bool suppressed;
};

class ParticleSwitchTest : public ::testing::TestWithParam<ParticleCase> {};

// Entering "Garage" allows particles whatever the stored setting says; for the other levels here
// the setting decides.
TEST_P(ParticleSwitchTest, GarageAlwaysReenablesParticles) {
    const ParticleCase& c = GetParam();
    BootRun run;
    run.BootFromLoading();
    run.data().SetBool("ParticleEffects", c.particleEffects);
    // Starts from the opposite of the expected value, so the case passes only if LoadLevel really
    // writes the switch. It does so at once, before a frame runs.
    engine::VehicleSettings::Of(run.engine).dontUseAnyParticleEffects = !c.suppressed;
    run.loader()->LoadLevel(c.level);
    EXPECT_EQ(engine::VehicleSettings::Of(run.engine).dontUseAnyParticleEffects, c.suppressed);
}

INSTANTIATE_TEST_SUITE_P(Levels, ParticleSwitchTest,
                         ::testing::Values(ParticleCase{true, "City", false},
                                           ParticleCase{false, "City", true},
                                           ParticleCase{false, "Airport", true},
                                           ParticleCase{false, "Garage", false},
                                           ParticleCase{true, "Garage", false}));

struct VolumeCase {
    float menuVol;
    float volume;
};

class MenuVolumeTest : public ::testing::TestWithParam<VolumeCase> {};

TEST_P(MenuVolumeTest, HalfTheMenuVolumeClampedFirst) {
    BootRun run;
    run.BootFromLoading();
    run.data().SetFloat("MenuVol", GetParam().menuVol);
    run.loader()->UpdateVol();
    EXPECT_FLOAT_EQ(run.loader()->Audio->volume, GetParam().volume);
}

// The order of clamping and halving shows at 3.0: clamped to 1 and halved it gives 0.5, whereas
// halving first would give 1.5 and end at full volume.
INSTANTIATE_TEST_SUITE_P(Volumes, MenuVolumeTest,
                         ::testing::Values(VolumeCase{1.0f, 0.5f}, VolumeCase{0.5f, 0.25f},
                                           VolumeCase{0.0f, 0.0f}, VolumeCase{3.0f, 0.5f},
                                           VolumeCase{-2.0f, 0.0f}));

// ---- The mountain map's bundle route ----

class FakeBundle : public game::BundleRequest {
public:
    FakeBundle(int frames, bool fails) : framesLeft(frames), fails(fails) {}
    float progress() const override { return IsDone() ? 1.0f : 0.3f; }
    bool IsDone() const override { return framesLeft <= 0; }
    bool failed() const override { return IsDone() && fails; }
    std::string error() const override { return "file missing"; }
    std::string bundleName() const override { return "chalosmap"; }
    // Set only by Unload(false), the form that keeps what was loaded from the bundle; Unload(true)
    // leaves the flag false and fails the route test.
    void Unload(bool all) override { unloaded = !all; }
    int framesLeft;
    bool fails;
    bool unloaded = false;
};

class FakeBundleLoader : public game::MapBundleLoader {
public:
    explicit FakeBundleLoader(bool fails) : fails(fails) {}
    std::shared_ptr<game::BundleRequest> LoadFromFileAsync(const std::filesystem::path& file) override {
        opened = file;
        // Takes three frames, so the loader has to wait over several frames. The pointer is kept
        // here too, which lets a test examine the request after the load.
        request = std::make_shared<FakeBundle>(3, fails);
        return request;
    }
    void OnFrameBegin(engine::Engine&) override {
        // Counts on past zero after the request is done, which is harmless because IsDone()
        // compares with <= 0. Before the first request there is nothing to count.
        if (request) --request->framesLeft;
    }
    bool fails;
    std::filesystem::path opened;
    std::shared_ptr<FakeBundle> request;
};

// No loader system is added here, so the bundle route must end by itself: a log line, the panel
// closed and the scene unchanged.
TEST(BundleRoute, WithoutALoaderItSaysSoAndStays) {
    BootRun run;
    run.BootFromLoading();
    run.loader()->LoadLevel(std::string(SceneNames::MountainMapBundle));
    run.Frames(10);
    EXPECT_EQ(run.Active(), "Garage");
    EXPECT_TRUE(run.Logged("no map bundle loader is installed"));
    EXPECT_FALSE(run.loader()->LoadingPanel->activeSelf());
}

TEST(BundleRoute, OpensTheBundleFileThenItsScene) {
    BootRun run;
    auto& loader = run.engine.AddSystem<FakeBundleLoader>(false);
    // The fake bundle brings no content, so the scene it names is registered by hand. The name
    // must equal bundleName(), which the loader uses to open the scene.
    run.engine.sceneManager().Register("chalosmap", [](engine::Scene& s) { s.CreateGameObject("Road"); });
    run.BootFromLoading();
    run.loader()->LoadLevel(std::string(SceneNames::MountainMapBundle));
    EXPECT_TRUE(run.loader()->LoadingPanel->activeSelf());
    run.Frames(30);
    EXPECT_EQ(run.Active(), "chalosmap");
    EXPECT_EQ(loader.opened, run.engine.persistentDataPath() / "AssetData" / "chalosmap.vbundle");
    EXPECT_TRUE(loader.request->unloaded);
    // The loader must keep the very request it was given, not just one for the same file.
    EXPECT_EQ(run.loader()->loadedBundle, loader.request);
    EXPECT_FALSE(run.loader()->LoadingPanel->activeSelf());
}

TEST(BundleRoute, AFailedBundleIsLoggedAndThePanelCloses) {
    BootRun run;
    // The request ends as failed after its three frames, and its error text is what must appear in
    // the log.
    run.engine.AddSystem<FakeBundleLoader>(true);
    run.BootFromLoading();
    run.loader()->LoadLevel(std::string(SceneNames::MountainMapBundle));
    run.Frames(30);
    EXPECT_EQ(run.Active(), "Garage");
    EXPECT_TRUE(run.Logged("file missing"));
    EXPECT_FALSE(run.loader()->LoadingPanel->activeSelf());
}

// ---- The car spawner ----

TEST(SpawnCarTest, SpawnsTheChosenCarAtThePoint) {
    boottest::BootWorld w;
    // The spawner takes pointers to these templates, and the first reference is still used after
    // the second registration, so RegisterTemplate must not move earlier entries.
    const engine::Template& a = w.engine.RegisterTemplate({"CarA", [](engine::GameObject&) {}});
    const engine::Template& b = w.engine.RegisterTemplate({"CarB", [](engine::GameObject&) {}});
    w.data().SetInt("CAR_Selected", 1);
    auto* point = w.engine.CreateGameObject("Spawn");
    point->transform()->SetPosition({1.0f, 2.0f, 3.0f});
    auto* holder = w.engine.CreateGameObject("Spawner");
    // Kept inactive while the component is added and filled, so that none of its start-up code can
    // run before CARS and Point are set.
    holder->SetActive(false);
    auto* spawner = holder->AddComponent<game::SpawnCar>();
    spawner->CARS = {&a, &b};
    spawner->Point = point;
    holder->SetActive(true);
    w.Frames(1);
    ASSERT_NE(spawner->spawned(), nullptr);
    // The stored index counts from 0, so 1 picks the second template. The suffix marks an object
    // made from a template.
    EXPECT_EQ(spawner->spawned()->name(), "CarB(Clone)");
    EXPECT_EQ(spawner->spawned()->transform()->position(), glm::vec3(1.0f, 2.0f, 3.0f));
}

TEST(SpawnCarTest, AStoredIndexWithoutTemplateSpawnsNothingAndSaysSo) {
    boottest::BootWorld w;
    const engine::Template& a = w.engine.RegisterTemplate({"CarA", [](engine::GameObject&) {}});
    // Only index 0 has a template. The spawner must check the range before it reads CARS, and it
    // names key and value in the log.
    w.data().SetInt("CAR_Selected", 5);
    auto* spawner = w.engine.CreateGameObject("Spawner")->AddComponent<game::SpawnCar>();
    spawner->CARS = {&a};
    spawner->Point = w.engine.CreateGameObject("Spawn");
    w.Frames(1);
    EXPECT_EQ(spawner->spawned(), nullptr);
    EXPECT_TRUE(w.Logged("CAR_Selected = 5"));
}

}  // namespace
