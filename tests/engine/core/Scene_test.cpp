/*
 * Checks how scenes are registered, built, swapped and awaited. The fixture registers two builders
 * whose objects record their hooks in one shared list; a test asks for a load, runs frames and
 * then looks at the active name, the objects found or the order of hooks. A load takes effect at
 * the end of a frame, so results are read after at least one frame has run. Other tests cover
 * objects that outlive a change, asynchronous loads, unknown names, fallback providers and systems
 * that listen for changes.
 */
#include <gtest/gtest.h>

#include "TestWorld.h"

using engine::GameObject;
using vornik_test::Recorder;
using vornik_test::TestWorld;
using Events = std::vector<std::string>;

namespace {

struct Scenes {
    // Declared before the world so that it is destroyed after it: the recorders keep a pointer to
    // this list and may still write while the world is torn down.
    Events events;
    TestWorld world;
    Scenes() {
        auto& sm = world.e().sceneManager();
        // The builder captures this and runs later, during a load, so the fixture must stay at the
        // same address.
        sm.Register("Garage", [this](engine::Scene& scene) {
            scene.CreateGameObject("GarageRoot")->AddComponent<Recorder>(&events);
        });
        sm.Register("City", [this](engine::Scene& scene) {
            GameObject* root = scene.CreateGameObject("CityRoot");
            root->AddComponent<Recorder>(&events);
            root->CreateChild("Street")->AddComponent<Recorder>(&events);
        });
    }
};

TEST(Scenes, LoadTakesEffectAtTheEndOfTheFrame) {
    Scenes s;
    auto& sm = s.world.e().sceneManager();
    EXPECT_TRUE(sm.LoadScene("Garage"));
    EXPECT_EQ(sm.activeSceneName(), "");
    s.world.Frames(1);
    EXPECT_EQ(sm.activeSceneName(), "Garage");
    EXPECT_NE(s.world.e().Find("GarageRoot"), nullptr);
    // Lets the Garage objects finish their first frame, so that after the clear the list holds the
    // change of scene and nothing else.
    s.world.Frames(1);
    s.events.clear();
    sm.LoadScene("City");
    s.world.Frames(1);
    // The old scene is taken down completely before the new one wakes, and a parent wakes and is
    // enabled before its child. No Start appears yet, because the change comes at the end of the
    // frame.
    EXPECT_EQ(s.events, (Events{"GarageRoot.OnDisable", "GarageRoot.OnDestroy", "CityRoot.Awake",
                                "CityRoot.OnEnable", "Street.Awake", "Street.OnEnable"}));
    EXPECT_EQ(s.world.e().Find("GarageRoot"), nullptr);
}

TEST(Scenes, BuiltSceneAwakensInRootOrder) {
    Scenes s;
    auto& sm = s.world.e().sceneManager();
    sm.Register("Ordered", [&s](engine::Scene& scene) {
        GameObject* second = scene.CreateGameObject("Second");
        second->AddComponent<Recorder>(&s.events);
        GameObject* first = scene.CreateGameObject("First");
        first->AddComponent<Recorder>(&s.events);
        // Puts the later object in front, so the expected order proves that waking follows the
        // root order of the finished scene and not the order of creation.
        first->SetSiblingIndex(0);
        EXPECT_TRUE(s.events.empty());  // nothing awakes while the scene is built
    });
    sm.LoadScene("Ordered");
    s.world.Frames(1);
    EXPECT_EQ(s.events, (Events{"First.Awake", "First.OnEnable", "Second.Awake", "Second.OnEnable"}));
}

TEST(Scenes, SurvivorsOutliveSceneChangesAndAreFound) {
    Scenes s;
    auto& sm = s.world.e().sceneManager();
    sm.LoadScene("Garage");
    s.world.Frames(1);
    GameObject* loader = s.world.e().CreateGameObject("Loading");
    GameObject* panel = loader->CreateChild("Panel");
    loader->AddComponent<Recorder>(&s.events);
    s.world.e().DontDestroyOnLoad(panel);  // keeps its root
    sm.LoadScene("City");
    s.world.Frames(1);
    EXPECT_EQ(s.world.e().Find("Loading/Panel"), panel);
    // The call was made for the child, yet its root moved too: the tree survives as a whole and
    // the path to the panel stays valid.
    EXPECT_EQ(loader->scene(), &s.world.e().survivorScene());
    EXPECT_EQ(panel->scene(), &s.world.e().survivorScene());
    EXPECT_EQ(std::count(s.events.begin(), s.events.end(), "Loading.OnDestroy"), 0);
}

TEST(Scenes, AsyncLoadReportsProgressThenActivates) {
    Scenes s;
    auto& sm = s.world.e().sceneManager();
    auto op = sm.LoadSceneAsync("City");
    // With activation held back, progress grows by 0.3 a frame to 0.9 in the third frame and stays
    // there; the last step to 1.0 comes in the frame after it is allowed.
    op->allowSceneActivation = false;
    std::vector<float> progress;
    for (int i = 0; i < 6; ++i) {
        s.world.Frames(1);
        progress.push_back(op->progress());
    }
    EXPECT_FLOAT_EQ(progress[0], 0.3f);
    EXPECT_FLOAT_EQ(progress[1], 0.6f);
    EXPECT_FLOAT_EQ(progress[2], 0.9f);
    EXPECT_FLOAT_EQ(progress[5], 0.9f);  // held until activation is allowed
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(sm.activeSceneName(), "");
    op->allowSceneActivation = true;
    s.world.Frames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(sm.activeSceneName(), "City");
}

class AsyncLoader : public engine::Component {
public:
    bool done = false;
    engine::Routine Load() {
        auto op = engine().sceneManager().LoadSceneAsync("City");
        co_await *op;
        done = true;
    }
};

TEST(Scenes, AsyncLoadCanBeAwaited) {
    Scenes s;
    GameObject* o = s.world.e().CreateGameObject("Loader");
    // The loader has to outlive the change it waits for; destroyed with the old scene, its routine
    // would stop before setting done.
    s.world.e().DontDestroyOnLoad(o);
    auto* loader = o->AddComponent<AsyncLoader>();
    loader->StartCoroutine(loader->Load());
    s.world.Frames(10);
    EXPECT_TRUE(loader->done);
    EXPECT_EQ(s.world.e().sceneManager().activeSceneName(), "City");
}

TEST(Scenes, UnknownSceneIsLoggedAndChangesNothing) {
    Scenes s;
    auto& sm = s.world.e().sceneManager();
    sm.LoadScene("Garage");
    s.world.Frames(1);
    EXPECT_FALSE(sm.LoadScene("Mountain"));
    // An unknown name still gives an operation, already done and marked failed, so a caller can
    // check or await it like any other.
    auto op = sm.LoadSceneAsync("Mountain");
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(op->failed());
    s.world.Frames(2);
    EXPECT_EQ(sm.activeSceneName(), "Garage");
    EXPECT_NE(s.world.e().Find("GarageRoot"), nullptr);
    EXPECT_EQ(s.world.LogCount("no scene named \"Mountain\""), 2);
}

TEST(Scenes, ProvidersServeScenesMissingFromTheRegistry) {
    Scenes s;
    auto& sm = s.world.e().sceneManager();
    sm.AddProvider([](std::string_view name) -> std::optional<engine::SceneBuilder> {
        // An empty optional means the provider does not know the name; otherwise it returns a
        // builder like those in the registry.
        if (name != "Mountain") return std::nullopt;
        return [](engine::Scene& scene) { scene.CreateGameObject("Peak"); };
    });
    EXPECT_TRUE(sm.HasScene("Mountain"));
    sm.LoadScene("Mountain");
    s.world.Frames(1);
    EXPECT_NE(s.world.e().Find("Peak"), nullptr);
}

class SceneWatcher : public engine::EngineSystem {
public:
    Events events;
    void OnSceneUnloading(engine::Engine&, engine::Scene& scene) override {
        events.push_back("unloading " + scene.name());
    }
    void OnSceneLoaded(engine::Engine&, engine::Scene& scene) override {
        events.push_back("loaded " + scene.name());
    }
};

TEST(Scenes, SystemsHearAboutSceneChanges) {
    Scenes s;
    auto& watcher = s.world.e().AddSystem<SceneWatcher>();
    EXPECT_EQ(s.world.e().GetSystem<SceneWatcher>(), &watcher);
    s.world.e().sceneManager().LoadScene("Garage");
    s.world.Frames(1);
    // The scene that is active before the first load has an empty name, hence the bare "unloading
    // " entry.
    EXPECT_EQ(watcher.events, (Events{"unloading ", "loaded Garage"}));
}

}  // namespace
