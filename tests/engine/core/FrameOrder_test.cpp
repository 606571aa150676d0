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
        StartCoroutine(Waits());
    }
    void FixedUpdate() override { events_->push_back("FixedUpdate"); }
    void Update() override { events_->push_back("Update"); }
    void LateUpdate() override { events_->push_back("LateUpdate"); }
    Routine Waits() {
        while (true) {
            co_await engine::NextFrame();
            events_->push_back("routine");
            co_await engine::WaitForEndOfFrame();
            events_->push_back("end of frame");
        }
    }

private:
    Events* events_;
};

class Tracer : public engine::EngineSystem {
public:
    explicit Tracer(Events* e) : events_(e) {}
    void OnFrameBegin(engine::Engine&) override { events_->push_back("system begin"); }
    void OnFixedStep(engine::Engine&, float) override { events_->push_back("system fixed"); }
    void OnFrameEnd(engine::Engine&) override { events_->push_back("system end"); }

private:
    Events* events_;
};

TEST(FrameOrder, OneFrameRunsItsPhasesInOrder) {
    Events events;
    vornik_test::TestWorld world;
    world.e().AddSystem<Tracer>(&events);
    world.e().CreateGameObject("S")->AddComponent<Stepper>(&events);
    world.Frames(1, 0.02f);  // exactly one fixed step
    events.clear();
    world.Frames(1, 0.02f);
    EXPECT_EQ(events, (Events{"system begin", "FixedUpdate", "system fixed", "Update", "routine",
                              "LateUpdate", "end of frame", "system end"}));
}

TEST(FrameOrder, StartComesBeforeTheFirstFixedUpdate) {
    Events events;
    vornik_test::TestWorld world;
    world.e().CreateGameObject("S")->AddComponent<Stepper>(&events);
    world.Frames(1, 0.02f);
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[0], "Start");
    EXPECT_EQ(events[1], "FixedUpdate");
}

class Saver : public engine::Component {
public:
    void Update() override { engine::PlayerPrefs::Of(engine())->SetInt("Bank", 5000); }
};

TEST(FrameOrder, StoreIsCommittedAtTheEndOfEveryFrame) {
    auto prefs = engine::PlayerPrefs::OpenInMemory();
    engine::Log log;
    log.SetEchoToStderr(false);
    engine::EngineOptions options;
    options.log = &log;
    options.prefs = prefs.get();
    engine::Engine e(std::move(options));
    e.CreateGameObject("Wallet")->AddComponent<Saver>();
    e.Tick(1.0f / 60);
    EXPECT_EQ(prefs->PendingChanges(), 0u);
    EXPECT_EQ(prefs->GetInt("Bank"), 5000);
}

}  // namespace
