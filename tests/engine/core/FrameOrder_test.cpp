/*
 * Fixes the order of the phases in a frame by letting components, a coroutine and a system write
 * into one shared list of strings, which is then compared as a whole. Stepper writes the component
 * hooks and its coroutine's steps, Tracer the system hooks and Doomed its own destruction. The
 * list is declared before the world in these tests, so it is still there for hooks that run while
 * the world is torn down. The remaining tests cover finding systems by type and the commit of the
 * preferences at the end of a frame.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/prefs/PlayerPrefs.h"

using engine::Routine;
using Events = std::vector<std::string>;

namespace {

class Stepper : public engine::Component {
public:
    explicit Stepper(Events* e) : events_(e) {}
    void Start() override {
        events_->push_back("Start");
        // The coroutine waits for the next frame before it writes anything, so its first entry
        // comes one frame after Start.
        StartCoroutine(Waits());
    }
    void FixedUpdate() override { events_->push_back("FixedUpdate"); }
    void Update() override { events_->push_back("Update"); }
    void LateUpdate() override { events_->push_back("LateUpdate"); }
    Routine Waits() {
        // One turn of the loop lasts one frame: it resumes after Update, again after LateUpdate,
        // and then waits for the next frame.
        while (true) {
            co_await engine::NextFrame();
            events_->push_back("routine");
            co_await engine::WaitForEndOfFrame();
            events_->push_back("end of frame");
        }
    }

private:
    // Not owned: the list belongs to the test and must outlive the component.
    Events* events_;
};

class Tracer : public engine::EngineSystem {
public:
    explicit Tracer(Events* e) : events_(e) {}
    void OnFrameBegin(engine::Engine&) override { events_->push_back("system begin"); }
    void OnFixedStep(engine::Engine&, float) override { events_->push_back("system fixed"); }
    void OnFrameEnd(engine::Engine&) override { events_->push_back("system end"); }
    void OnSceneLoaded(engine::Engine&, engine::Scene&) override { events_->push_back("scene loaded"); }
    void OnFrameDone(engine::Engine&) override { events_->push_back("system done"); }
    void OnShutdown(engine::Engine&) override { events_->push_back("system shutdown"); }

private:
    Events* events_;
};

TEST(FrameOrder, OneFrameRunsItsPhasesInOrder) {
    Events events;
    vornik_test::TestWorld world;
    world.e().AddSystem<Tracer>(&events);
    world.e().CreateGameObject("S")->AddComponent<Stepper>(&events);
    world.Frames(1, 0.02f);  // exactly one fixed step
    // The first frame also holds Start and the coroutine's first wait, so it is thrown away and
    // the second, regular frame is the one compared.
    events.clear();
    world.Frames(1, 0.02f);
    EXPECT_EQ(events, (Events{"system begin", "FixedUpdate", "system fixed", "Update", "routine",
                              "LateUpdate", "end of frame", "system end", "system done"}));
}

class Doomed : public engine::Component {
public:
    explicit Doomed(Events* e) : events_(e) {}
    void OnDestroy() override { events_->push_back("destroyed"); }

private:
    Events* events_;
};

// The frame's last step comes after its deferred destroys and its scene change (what the store
// commits is the whole frame), and Shutdown tells every system once everything is gone.
TEST(FrameOrder, SystemsAreDoneAfterDestroysAndTheSceneChangeAndHearTheShutdown) {
    Events events;
    vornik_test::TestWorld world;
    world.e().sceneManager().Register("Next", [](engine::Scene&) {});
    world.e().AddSystem<Tracer>(&events);
    engine::GameObject* doomed = world.e().CreateGameObject("Doomed");
    doomed->AddComponent<Doomed>(&events);
    world.e().Destroy(doomed);
    world.e().sceneManager().LoadScene("Next");
    // A frame of 0.01 s is shorter than the fixed step of 0.02 s, which is why no "system fixed"
    // appears in the expected list.
    world.Frames(1, 0.01f);
    EXPECT_EQ(events, (Events{"system begin", "system end", "destroyed", "scene loaded", "system done"}));
    events.clear();
    world.e().Shutdown();
    // Doomed went in the frame before, so the shutdown has only the system left to tell.
    EXPECT_EQ(events, (Events{"system shutdown"}));
}

class Service : public engine::EngineSystem {};
class LocalService : public Service {};

// GetSystem (what every X::Of is written with) finds a system by a base class, and a system added
// after a lookup missed it is found by the next one.
TEST(FrameOrder, TheRegistryFindsSystemsByBaseAndSeesLateAdditions) {
    vornik_test::TestWorld world;
    // This miss must not be remembered as final, or the lookup after AddSystem would still return
    // null.
    EXPECT_EQ(world.e().GetSystem<Service>(), nullptr);
    auto& local = world.e().AddSystem<LocalService>();
    EXPECT_EQ(world.e().GetSystem<Service>(), &local);
    EXPECT_EQ(world.e().GetSystem<LocalService>(), &local);
    EXPECT_EQ(world.e().GetSystem<Service>(), &local);  // answered from the cache
    EXPECT_EQ(world.e().GetSystem<Tracer>(), nullptr);
}

TEST(FrameOrder, StartComesBeforeTheFirstFixedUpdate) {
    Events events;
    vornik_test::TestWorld world;
    world.e().CreateGameObject("S")->AddComponent<Stepper>(&events);
    world.Frames(1, 0.02f);
    // Stops the test if there are fewer than two entries, since the lines below index into the
    // list.
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[0], "Start");
    EXPECT_EQ(events[1], "FixedUpdate");
}

class Saver : public engine::Component {
public:
    void Update() override { engine::PlayerPrefs::Of(engine())->SetInt("Bank", 5000); }
};

TEST(FrameOrder, StoreIsCommittedAtTheEndOfEveryFrame) {
    // The options carry plain pointers to the store and the log. Both are declared before the
    // engine, so they are destroyed after it.
    auto prefs = engine::PlayerPrefs::OpenInMemory();
    engine::Log log;
    log.SetEchoToStderr(false);
    engine::EngineOptions options;
    options.log = &log;
    options.prefs = prefs.get();
    engine::Engine e(std::move(options));
    e.CreateGameObject("Wallet")->AddComponent<Saver>();
    e.Tick(1.0f / 60);
    // Update wrote the value within this same Tick, so nothing pending means that the commit came
    // after the Updates and before Tick returned.
    EXPECT_EQ(prefs->PendingChanges(), 0u);
    EXPECT_EQ(prefs->GetInt("Bank"), 5000);
}

}  // namespace
