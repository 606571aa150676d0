/*
 * Pins down which component hooks run, and when, as objects are created, switched on and off,
 * moved and destroyed. Recorder writes its object's name and the hook into an Events list, and
 * most scenarios are rows of a table: a script to run and the exact list it must leave. The
 * scripts add entries of their own, such as "added" or "activate", which show whether a hook ran
 * inside a call or waited for a frame. The tests after the table cover update counts, references
 * and shutdown, where more than one list has to be checked.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TestWorld.h"

using engine::Component;
using engine::GameObject;
using vornik_test::Recorder;
using vornik_test::TestWorld;
using Events = std::vector<std::string>;

namespace {

// Awake looks for what the template built around it.
class SeesChildren : public Component {
public:
    explicit SeesChildren(Events* events) : events_(events) {}
    void Awake() override {
        // Both lookups succeed only if Awake is held back until the template is complete, because
        // Body, Wheel and the Recorder are added after this component.
        GameObject* wheel = gameObject()->Find("Body/Wheel");
        events_->push_back(std::string("Awake sees wheel: ") + (wheel ? "yes" : "no") +
                           ", sibling: " + (GetComponent<Recorder>() ? "yes" : "no"));
    }

private:
    Events* events_;
};

// Adds a Recorder to a new object from its Update, once.
class Spawner : public Component {
public:
    explicit Spawner(Events* events) : events_(events) {}
    void Update() override {
        if (done_) return;
        // Set before the object is created, so later Updates return at once. The entries around
        // the creation show that B's Awake and OnEnable run inside AddComponent, even in the
        // middle of an Update.
        done_ = true;
        events_->push_back("spawn");
        engine().CreateGameObject("B")->AddComponent<Recorder>(events_);
        events_->push_back("spawned");
    }

private:
    Events* events_;
    bool done_ = false;
};

struct LifecycleCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    std::function<void(TestWorld&, Events&)> run;
    Events expected;
};

class LifecycleTest : public testing::TestWithParam<LifecycleCase> {};

TEST_P(LifecycleTest, HooksRunInOrder) {
    Events events;  // outlives the world, whose shutdown still records
    TestWorld world;
    GetParam().run(world, events);
    // Compared while the world is still alive, so the hooks of its shutdown are not part of the
    // expected lists.
    EXPECT_EQ(events, GetParam().expected);
}

const LifecycleCase kCases[] = {
    {"CreatedActive",
     [](TestWorld& w, Events& ev) {
         // On an active object Awake and OnEnable run before AddComponent returns, hence before
         // "added". Start waits for the first frame, and the second frame shows that it is not
         // repeated.
         w.e().CreateGameObject("A")->AddComponent<Recorder>(&ev);
         ev.push_back("added");
         w.Frames(2);
     },
     {"A.Awake", "A.OnEnable", "added", "A.Start"}},
    {"CreatedDisabledComponentAwakesButDoesNotStart",
     [](TestWorld& w, Events& ev) {
         GameObject* a = w.e().CreateGameObject("A");
         // BuildHierarchy holds the hooks back until its function returns, so the component is
         // already disabled when they are due. Without it OnEnable would run inside AddComponent.
         // A disabled component still gets Awake; OnEnable and Start wait until it is enabled.
         w.e().BuildHierarchy([&] { a->AddComponent<Recorder>(&ev)->SetEnabled(false); });
         w.Frames(2);
         ev.push_back("enable");
         a->GetComponent<Recorder>()->SetEnabled(true);
         w.Frames(1);
     },
     {"A.Awake", "enable", "A.OnEnable", "A.Start"}},
    {"CreatedInactiveThenActivated",
     [](TestWorld& w, Events& ev) {
         GameObject* a = w.e().CreateGameObject("A");
         a->SetActive(false);
         // Nothing runs on an inactive object, however many frames pass. SetActive(true) then runs
         // Awake and OnEnable at once, and Start follows in the next frame.
         a->AddComponent<Recorder>(&ev);
         w.Frames(2);
         ev.push_back("activate");
         a->SetActive(true);
         w.Frames(1);
     },
     {"activate", "A.Awake", "A.OnEnable", "A.Start"}},
    {"ChildOfInactiveParentWaits",
     [](TestWorld& w, Events& ev) {
         GameObject* a = w.e().CreateGameObject("A");
         a->SetActive(false);
         // C is active itself, but its inactive parent holds it back. No frame follows the
         // activation, so the expected list has no C.Start.
         a->CreateChild("C")->AddComponent<Recorder>(&ev);
         w.Frames(1);
         ev.push_back("activate parent");
         a->SetActive(true);
     },
     {"activate parent", "C.Awake", "C.OnEnable"}},
    {"AddedDuringUpdateStartsNextFrame",
     [](TestWorld& w, Events& ev) {
         w.e().CreateGameObject("A")->AddComponent<Spawner>(&ev);
         // B is made during this frame's Update, too late for its Start, which therefore comes
         // after "frame 1 done".
         w.Frames(1);
         ev.push_back("frame 1 done");
         w.Frames(1);
     },
     {"spawn", "B.Awake", "B.OnEnable", "spawned", "frame 1 done", "B.Start"}},
    {"DeactivatedAndReactivated",
     [](TestWorld& w, Events& ev) {
         GameObject* a = w.e().CreateGameObject("A");
         a->AddComponent<Recorder>(&ev);
         a->CreateChild("C")->AddComponent<Recorder>(&ev);
         w.Frames(1);
         a->SetActive(false);
         // The object is already inactive, so the repeated call adds no second OnDisable.
         // Switching it on again brings OnEnable, but neither Awake nor Start a second time.
         a->SetActive(false);
         a->SetActive(true);
         w.Frames(1);
     },
     {"A.Awake", "A.OnEnable", "C.Awake", "C.OnEnable", "A.Start", "C.Start", "A.OnDisable", "C.OnDisable",
      "A.OnEnable", "C.OnEnable"}},
    {"DestroyedAtEndOfFrameChildrenFirstForOnDestroy",
     [](TestWorld& w, Events& ev) {
         GameObject* a = w.e().CreateGameObject("A");
         a->AddComponent<Recorder>(&ev);
         a->CreateChild("C")->AddComponent<Recorder>(&ev);
         w.Frames(1);
         ev.clear();
         // No hook runs inside the call. At the end of the frame OnDisable goes through the
         // hierarchy from the parent down, and only then does OnDestroy go from the children up.
         w.e().Destroy(a);
         ev.push_back("destroy requested");
         w.Frames(1);
     },
     {"destroy requested", "A.OnDisable", "C.OnDisable", "C.OnDestroy", "A.OnDestroy"}},
    {"DestroyedWhileInactiveSkipsOnDisable",
     [](TestWorld& w, Events& ev) {
         GameObject* a = w.e().CreateGameObject("A");
         a->AddComponent<Recorder>(&ev);
         w.Frames(1);
         // OnDisable runs here and is cleared from the list, so the destruction has nothing left
         // to disable and adds OnDestroy alone.
         a->SetActive(false);
         ev.clear();
         w.e().Destroy(a);
         w.Frames(1);
     },
     {"A.OnDestroy"}},
    {"NeverAwokenGetsNoOnDestroy",
     [](TestWorld& w, Events& ev) {
         GameObject* a = w.e().CreateGameObject("A");
         a->SetActive(false);
         a->AddComponent<Recorder>(&ev);
         // OnDestroy is the counterpart of Awake: a component that never got the one does not get
         // the other.
         w.e().Destroy(a);
         w.Frames(1);
     },
     {}},
    {"TemplateAwakesAfterWholeHierarchyIsBuilt",
     [](TestWorld& w, Events& ev) {
         engine::Template car{"Car", [&ev](GameObject& root) {
                                  // No hook runs before "built". Afterwards the hooks go from
                                  // parent to child, and on the root in the order the components
                                  // were added, so this one reports before the Recorder. An object
                                  // gets both Awake and OnEnable before its child gets Awake.
                                  root.AddComponent<SeesChildren>(&ev);
                                  root.AddComponent<Recorder>(&ev);
                                  GameObject* body = root.CreateChild("Body");
                                  body->AddComponent<Recorder>(&ev);
                                  body->CreateChild("Wheel")->AddComponent<Recorder>(&ev);
                                  ev.push_back("built");
                              }};
         w.e().Instantiate(car);
     },
     {"built", "Awake sees wheel: yes, sibling: yes", "Car(Clone).Awake", "Car(Clone).OnEnable", "Body.Awake",
      "Body.OnEnable", "Wheel.Awake", "Wheel.OnEnable"}},
    {"TemplatePartsLeftInactiveWait",
     [](TestWorld& w, Events& ev) {
         engine::Template t{"Panel", [&ev](GameObject& root) {
                                GameObject* hidden = root.CreateChild("Hidden");
                                hidden->AddComponent<Recorder>(&ev);
                                // Switching it off after adding the Recorder is early enough,
                                // because no hook has run yet during the build. Outside a build
                                // the Recorder would already be awake by this line.
                                hidden->SetActive(false);
                                root.CreateChild("Shown")->AddComponent<Recorder>(&ev);
                            }};
         GameObject* panel = w.e().Instantiate(t);
         ev.push_back("instantiated");
         panel->Find("Hidden")->SetActive(true);
     },
     {"Shown.Awake", "Shown.OnEnable", "instantiated", "Hidden.Awake", "Hidden.OnEnable"}},
};

INSTANTIATE_TEST_SUITE_P(Scenarios, LifecycleTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Lifecycle, StartRunsOnceBeforeTheFirstUpdate) {
    Events events;  // outlives the world, whose shutdown still records
    TestWorld world;
    auto* r = world.e().CreateGameObject("A")->AddComponent<Recorder>(&events);
    // Update and LateUpdate are written only with this flag set, which keeps them out of the other
    // tests' lists.
    r->recordUpdates = true;
    world.Frames(2);
    r->SetEnabled(false);
    // Off and on again between two frames gives OnDisable and OnEnable, but the next frame goes
    // straight to Update without another Start.
    r->SetEnabled(true);
    world.Frames(1);
    EXPECT_EQ(events, (Events{"A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate", "A.Update",
                              "A.LateUpdate", "A.OnDisable", "A.OnEnable", "A.Update", "A.LateUpdate"}));
}

TEST(Lifecycle, DisabledOrInactiveComponentsGetNoUpdates) {
    Events events;  // outlives the world, whose shutdown still records
    TestWorld world;
    auto* disabled = world.e().CreateGameObject("A")->AddComponent<Recorder>(&events);
    auto* inactive = world.e().CreateGameObject("B")->AddComponent<Recorder>(&events);
    world.Frames(1);
    disabled->SetEnabled(false);
    inactive->gameObject()->SetActive(false);
    world.Frames(3);
    // Each counted the one frame before it was switched off; the three frames after that add
    // nothing.
    EXPECT_EQ(disabled->updateCount, 1);
    EXPECT_EQ(inactive->updateCount, 1);
    EXPECT_FALSE(disabled->isActiveAndEnabled());
    EXPECT_FALSE(inactive->isActiveAndEnabled());
}

TEST(Lifecycle, ReparentingUnderAnInactiveParentDisables) {
    Events events;  // outlives the world, whose shutdown still records
    TestWorld world;
    GameObject* hidden = world.e().CreateGameObject("Hidden");
    hidden->SetActive(false);
    GameObject* a = world.e().CreateGameObject("A");
    a->AddComponent<Recorder>(&events);
    // Moving A changes whether it is active in the hierarchy but not its own flag, and OnDisable
    // runs inside the call. SetParent(nullptr) makes it a root again and brings OnEnable back.
    a->SetParent(hidden);
    EXPECT_FALSE(a->activeInHierarchy());
    EXPECT_TRUE(a->activeSelf());
    a->SetParent(nullptr);
    EXPECT_TRUE(a->activeInHierarchy());
    EXPECT_EQ(events, (Events{"A.Awake", "A.OnEnable", "A.OnDisable", "A.OnEnable"}));
}

TEST(Lifecycle, DestroyedComponentLeavesItsObject) {
    Events events;  // outlives the world, whose shutdown still records
    TestWorld world;
    GameObject* a = world.e().CreateGameObject("A");
    auto* r = a->AddComponent<Recorder>(&events);
    world.Frames(1);
    world.e().Destroy(r);
    EXPECT_EQ(a->GetComponent<Recorder>(), r);  // still there until the end of the frame
    world.Frames(1);
    EXPECT_EQ(a->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(events.back(), "A.OnDestroy");
}

TEST(Lifecycle, DelayedDestroyWaitsForGameTime) {
    TestWorld world;
    GameObject* a = world.e().CreateGameObject("A");
    engine::Ref<GameObject> ref(a);
    world.e().Destroy(a, 0.5f);
    world.Frames(29);  // 29/60 s
    EXPECT_TRUE(ref);
    // 31 frames are about 0.517 s, past the delay of 0.5 s. Going two frames on avoids testing at
    // 30/60 s, right on the limit, where rounding could decide.
    world.Frames(2);
    EXPECT_FALSE(ref);
}

TEST(Lifecycle, ShutdownDestroysEverything) {
    Events events;
    {
        TestWorld world;
        world.e().CreateGameObject("A")->AddComponent<Recorder>(&events);
        GameObject* s = world.e().CreateGameObject("S");
        s->AddComponent<Recorder>(&events);
        // Keeping an object across scenes does not spare it from the shutdown; S is merely
        // destroyed after A.
        world.e().DontDestroyOnLoad(s);
        // Drops the creation hooks; the list then fills when the world is destroyed at the end of
        // this block, and is read after it.
        events.clear();
    }
    EXPECT_EQ(events, (Events{"A.OnDisable", "A.OnDestroy", "S.OnDisable", "S.OnDestroy"}));
}

}  // namespace
