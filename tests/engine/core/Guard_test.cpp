/*
 * Checks that an exception from game code stops at the engine's guard, is logged with its origin
 * and does not end the frame. Faulty throws from Awake, from Update or from a bound operation,
 * while Steady counts its updates to show that other objects carry on. LogCount then checks both
 * the text and how often it was logged. Messages about a component name its type, the hook and the
 * object's path; templates and systems have a wording of their own.
 */
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/reflect/BindOperation.h"
#include "engine/reflect/Reflect.h"

using vornik_test::TestWorld;

namespace {

class Faulty : public engine::Component {
    // Registers the type under its name, by which FindObjectOfTypeName looks it up.
    VORNIK_COMPONENT(Faulty)
public:
    bool throwInAwake = false;
    int updates = 0;
    void Awake() override {
        if (throwInAwake) throw std::runtime_error("bad awake");
    }
    void Update() override {
        // Counted before the throw, so the failing call is included: four frames give 4 updates
        // but one log line, as only the second call throws.
        ++updates;
        if (updates == 2) throw std::invalid_argument("price \"1,0x0\" is not a number");
    }
    void Buy() { throw std::runtime_error("not enough money"); }
    // Makes Buy reachable by its name, which is how BindOperation finds it in the listener test.
    static void Reflect(engine::TypeBuilder<Faulty>& t) { t.Op("Buy", &Faulty::Buy); }
};

class Steady : public engine::Component {
public:
    int updates = 0;
    void Update() override { ++updates; }
};

TEST(Guard, ExceptionInAHookIsLoggedWithTypeAndPathAndTheFrameGoesOn) {
    TestWorld world;
    engine::GameObject* shop = world.e().CreateGameObject("Canvas")->CreateChild("Shop");
    auto* faulty = shop->AddComponent<Faulty>();
    auto* steady = world.e().CreateGameObject("Other")->AddComponent<Steady>();
    world.Frames(4);
    EXPECT_EQ(world.LogCount("Exception in Faulty.Update on Canvas/Shop: price \"1,0x0\" is not a number"),
              1);
    EXPECT_EQ(faulty->updates, 4);  // the failing call ended, later frames call it again
    EXPECT_EQ(steady->updates, 4);
}

TEST(Guard, ExceptionInAwakeDoesNotStopOnEnableOrTheBuild) {
    TestWorld world;
    engine::Template t{"Shop", [](engine::GameObject& root) {
                           // The flag is set after AddComponent and still reaches Awake, because
                           // hooks wait until the template's function has returned. On an active
                           // object outside a build, Awake would already have run with the flag
                           // false.
                           root.AddComponent<Faulty>()->throwInAwake = true;
                           root.CreateChild("Child")->AddComponent<Steady>();
                       }};
    engine::GameObject* shop = world.e().Instantiate(t);
    EXPECT_EQ(world.LogCount("Exception in Faulty.Awake on Shop(Clone): bad awake"), 1);
    // A failed Awake does not disable the component: OnEnable follows and the child built after it
    // is enabled too.
    EXPECT_TRUE(shop->GetComponent<Faulty>()->isActiveAndEnabled());
    EXPECT_TRUE(shop->Find("Child")->GetComponent<Steady>()->isActiveAndEnabled());
}

TEST(Guard, ListenerExceptionIsLoggedThroughTheGuard) {
    TestWorld world;
    auto* faulty = world.e().CreateGameObject("Dialog")->AddComponent<Faulty>();
    auto listener = engine::BindOperation(*faulty, "Buy");
    // Guarded returns false when the call threw and true when it ended normally. The text
    // "onClick" takes the place of the hook's name in the message.
    EXPECT_FALSE(world.e().Guarded(faulty, "onClick", listener));
    EXPECT_EQ(world.LogCount("Exception in Faulty.onClick on Dialog: not enough money"), 1);
    EXPECT_TRUE(world.e().Guarded(faulty, "onClick", [] {}));
}

TEST(Guard, TemplateBuildFailureKeepsWhatWasBuilt) {
    TestWorld world;
    engine::Template t{"Broken", [](engine::GameObject& root) {
                           root.CreateChild("Made");
                           // Thrown after the child exists: Instantiate still returns the root
                           // with what was made so far, not null.
                           throw std::runtime_error("missing part");
                       }};
    engine::GameObject* made = world.e().Instantiate(t);
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made->Find("Made"), nullptr);
    EXPECT_EQ(world.LogCount("Exception in template Broken: missing part"), 1);
}

class FailingSystem : public engine::EngineSystem {
public:
    int frames = 0;
    void OnFrameEnd(engine::Engine&) override {
        ++frames;
        // A failure does not remove the system, so three frames give three calls and three log
        // lines.
        throw std::runtime_error("socket closed");
    }
};

TEST(Guard, SystemFailuresAreLoggedAndTheLoopGoesOn) {
    TestWorld world;
    auto& system = world.e().AddSystem<FailingSystem>();
    auto* steady = world.e().CreateGameObject("Other")->AddComponent<Steady>();
    world.Frames(3);
    EXPECT_EQ(system.frames, 3);
    EXPECT_EQ(steady->updates, 3);
    EXPECT_EQ(world.LogCount("Exception in system OnFrameEnd: socket closed"), 3);
}

TEST(Guard, ComponentsAreFoundByRegisteredTypeName) {
    TestWorld world;
    engine::GameObject* o = world.e().CreateGameObject("Shop");
    auto* faulty = o->AddComponent<Faulty>();
    EXPECT_EQ(world.e().FindObjectOfTypeName("Faulty"), faulty);
    EXPECT_EQ(world.e().FindObjectOfTypeName("Steady"), nullptr);
    // Lookup by type name skips inactive objects unless the second argument asks for them, like
    // the lookup by type.
    o->SetActive(false);
    EXPECT_EQ(world.e().FindObjectOfTypeName("Faulty"), nullptr);
    EXPECT_EQ(world.e().FindObjectOfTypeName("Faulty", true), faulty);
}

}  // namespace
