/*
 * Compares the component lists the engine keeps with a fresh walk of the scene that sorts
 * components by dynamic_cast and serves as the reference. ExpectLikeAWalk reads both and compares
 * them element by element, so a wrong order fails as well as a missing entry. The tests change the
 * scene one step at a time and compare after each step, which means a change meets lists that were
 * already read in the state before it. Two further tests do the changing from inside component
 * hooks, while the engine is in the middle of a frame.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "TestWorld.h"

using engine::GameObject;
using vornik_test::TestWorld;

namespace {

// Special derives from Marker so that one component fits two of the kinds asked for; Other is
// unrelated to both.
class Marker : public engine::Component {};
class Special : public Marker {};
class Other : public engine::Component {};

using Entries = std::vector<std::pair<engine::Component*, int>>;

// What a walk of the whole scene with casts gives: the lists kept between frames must say the same.
Entries WalkedKinds(engine::Engine& e) {
    Entries out;
    e.VisitObjects(true, [&](GameObject& o) {
        for (engine::Component* c : o.GetComponents<engine::Component>()) {
            // The most derived type is asked first: a Special is also a Marker, so testing Marker
            // first would give it 1 instead of 0. The numbers are the positions in
            // ComponentsOfKinds<Special, Marker, Other>, and -1 drops components of no listed
            // kind, such as a Checker.
            int kind = dynamic_cast<Special*>(c)  ? 0
                       : dynamic_cast<Marker*>(c) ? 1
                       : dynamic_cast<Other*>(c)  ? 2
                                                  : -1;
            if (kind >= 0) out.emplace_back(c, kind);
        }
        return true;
    });
    return out;
}

std::vector<Marker*> WalkedMarkers(engine::Engine& e, bool includeInactive) {
    std::vector<Marker*> out;
    e.VisitObjects(includeInactive, [&](GameObject& o) {
        for (Marker* m : o.GetComponents<Marker>()) out.push_back(m);
        return true;
    });
    return out;
}

void ExpectLikeAWalk(engine::Engine& e, const char* step) {
    // The same comparison runs from many places, so the step name is what tells a failure's
    // origin.
    SCOPED_TRACE(step);
    Entries kept;
    for (const engine::KindedComponent& k : e.ComponentsOfKinds<Special, Marker, Other>())
        kept.emplace_back(k.component, k.kind);
    EXPECT_EQ(kept, WalkedKinds(e));
    for (bool includeInactive : {false, true})
        EXPECT_EQ(e.FindObjectsOfType<Marker>(includeInactive), WalkedMarkers(e, includeInactive));
}

TEST(ComponentIndex, KeptListsAlwaysMatchAWalkOfTheScene) {
    TestWorld world;
    engine::Engine& e = world.e();
    e.sceneManager().Register("Empty", [](engine::Scene&) {});
    // A (Marker) / B (Special, Other) / C (Marker);  D (Other, Marker)
    GameObject* a = e.CreateGameObject("A");
    a->AddComponent<Marker>();
    GameObject* b = a->CreateChild("B");
    auto* special = b->AddComponent<Special>();
    b->AddComponent<Other>();
    GameObject* c = b->CreateChild("C");
    c->AddComponent<Marker>();
    GameObject* d = e.CreateGameObject("D");
    d->AddComponent<Other>();
    auto* dMarker = d->AddComponent<Marker>();
    ExpectLikeAWalk(e, "built");
    // Six entries: A's Marker, B's Special and Other, C's Marker, D's Other and Marker. B's
    // Special fits two kinds but is listed once.
    ASSERT_EQ((e.ComponentsOfKinds<Special, Marker, Other>().size()), 6u);

    c->AddComponent<Special>();
    ExpectLikeAWalk(e, "component added");

    // Destroy only schedules. The walk still finds the component until the frame has run, so the
    // lists must keep it for the first comparison and have dropped it by the second.
    e.Destroy(special);
    ExpectLikeAWalk(e, "destroy scheduled");
    world.Frames(1);
    ExpectLikeAWalk(e, "component destroyed");

    dMarker->SetEnabled(false);
    ExpectLikeAWalk(e, "component disabled");

    c->SetParent(d);
    ExpectLikeAWalk(e, "re-parented");
    // Moves root D ahead of A. No component comes or goes, yet the visiting order changes, so
    // lists that watched only additions and removals would be stale here.
    d->SetAsFirstSibling();
    ExpectLikeAWalk(e, "sibling order changed");

    b->SetActive(false);
    ExpectLikeAWalk(e, "object deactivated");
    // C hangs under D by now, so this takes both out of the active list and puts both back before
    // the next read.
    d->SetActive(false);
    d->SetActive(true);
    ExpectLikeAWalk(e, "object reactivated");

    e.Destroy(b);
    world.Frames(1);
    ExpectLikeAWalk(e, "object destroyed");

    e.DontDestroyOnLoad(d);
    ExpectLikeAWalk(e, "kept across scenes");
    e.sceneManager().LoadScene("Empty");
    world.Frames(1);
    ExpectLikeAWalk(e, "scene unloaded");
    EXPECT_EQ(e.FindObjectsOfType<Marker>().size(), 3u);  // D's (disabled) and C's two
}

// OnDestroy hooks see what a walk sees: the components already destroyed are gone from the lists.
TEST(ComponentIndex, DestroyedComponentsLeaveTheListsBeforeTheOnDestroyHooksRun) {
    TestWorld world;
    engine::Engine& e = world.e();
    struct Checker : engine::Component {
        explicit Checker(int* checks) : checks(checks) {}
        int* checks;
        void OnDestroy() override {
            ++*checks;
            ExpectLikeAWalk(engine(), "in OnDestroy");
        }
    };
    int checks = 0;
    GameObject* a = e.CreateGameObject("A");
    a->AddComponent<Marker>();
    a->AddComponent<Checker>(&checks);
    a->CreateChild("Child")->AddComponent<Special>();
    GameObject* b = e.CreateGameObject("B");
    auto* marker = b->AddComponent<Marker>();
    auto* bChecker = b->AddComponent<Checker>(&checks);
    ExpectLikeAWalk(e, "built");
    e.Destroy(marker);
    // Both destroys are carried out in the next frame, and the Checker's OnDestroy reads the lists
    // in the middle of that work.
    e.Destroy(bChecker);
    world.Frames(1);
    ExpectLikeAWalk(e, "one object left");  // the lists are up to date when A goes
    e.Destroy(a);
    world.Frames(1);
    // One call from B's Checker and one from A's. Without the count, a hook that never ran would
    // pass unnoticed.
    EXPECT_EQ(checks, 2);
    ExpectLikeAWalk(e, "all gone");
}

// A hook that adds components while the list is being read elsewhere gets them into the next read.
TEST(ComponentIndex, ComponentsAddedByHooksAppearInTheNextRead) {
    TestWorld world;
    engine::Engine& e = world.e();
    struct Spawner : engine::Component {
        void Update() override {
            // Creates a child while the engine is running Updates. The count is 1 in the first
            // frame, so frames 1, 2 and 3 spawn and frames 4 and 5 do not, which gives the three
            // Markers expected at the end.
            if (engine().time().frameCount() < 4)
                gameObject()->CreateChild("Spawned")->AddComponent<Marker>();
        }
    };
    e.CreateGameObject("Root")->AddComponent<Spawner>();
    for (int frame = 0; frame < 5; ++frame) {
        world.Frames(1);
        ExpectLikeAWalk(e, "after a frame");
    }
    EXPECT_EQ(e.FindObjectsOfType<Marker>().size(), 3u);
}

}  // namespace
