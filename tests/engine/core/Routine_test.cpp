/*
 * Checks the coroutines that components start and the engine resumes at fixed points of a frame.
 * The routines of one component append to its event list, and its LateUpdate adds a marker, so a
 * test can compare the exact order of resumes within and across frames. A typical test builds the
 * fixture, starts a routine, which runs at once up to its first wait, then advances frames and
 * reads the events, the tick count or the handle. Further tests cover what ends a routine early:
 * stopping, deactivation, destruction and exceptions.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TestWorld.h"

using engine::GameObject;
using engine::Routine;
using vornik_test::TestWorld;
using Events = std::vector<std::string>;

namespace {

// Routines written the way game code writes them: members of a component.
class Waiter : public engine::Component {
public:
    Events events;
    bool flag = false;
    int ticks = 0;

    Routine Seconds(float s) {
        events.push_back("begin");
        co_await engine::WaitForSeconds(s);
        events.push_back("after seconds");
    }
    Routine Realtime(float s) {
        co_await engine::WaitForSecondsRealtime(s);
        events.push_back("after realtime");
    }
    Routine Frames() {
        for (int i = 0; i < 3; ++i) {
            co_await engine::NextFrame();
            events.push_back("frame " + std::to_string(engine().time().frameCount()));
        }
    }
    Routine Counting() {
        // Never ends by itself, so a test can end it from outside. The count is one for the start
        // plus one for each frame that resumed it.
        while (true) {
            ++ticks;
            co_await engine::NextFrame();
        }
    }
    Routine UntilFlag() {
        // The lambda captures this, so every check reads the current member and sees a flag the
        // test changes later.
        co_await engine::WaitUntil([this] { return flag; });
        events.push_back("flag up");
        co_await engine::WaitWhile([this] { return flag; });
        events.push_back("flag down");
    }
    Routine Inner(int n) {
        events.push_back("inner " + std::to_string(n) + " start");
        co_await engine::NextFrame();
        events.push_back("inner " + std::to_string(n) + " end");
    }
    Routine Outer() {
        events.push_back("outer start");
        // Awaiting the routine object itself runs it as part of this one, so the second inner
        // routine starts after the first has ended.
        co_await Inner(1);
        co_await Inner(2);
        events.push_back("outer end");
    }
    Routine Throws() {
        co_await engine::NextFrame();
        // Thrown after a wait, so the exception arises while a frame resumes the routine and not
        // inside StartCoroutine.
        throw std::runtime_error("no car found");
    }
    Routine ThrowsNested() {
        co_await Throws();
        events.push_back("must not run");
    }
    Routine WaitsForAnother() {
        // Here the inner routine is started on its own and the wait is on its handle, unlike the
        // direct nesting in Outer.
        co_await StartCoroutine(Inner(7));
        events.push_back("other ended");
    }
    Routine EndOfFrame() {
        co_await engine::WaitForEndOfFrame();
        events.push_back("end of frame " + std::to_string(engine().time().frameCount()));
    }
    Routine Fixed() {
        co_await engine::WaitForFixedUpdate();
        events.push_back("fixed");
    }
    void LateUpdate() override { events.push_back("late " + std::to_string(engine().time().frameCount())); }
};

// An awaitable from outside the core (like an HTTP request): anything with IsDone().
struct FakeRequest {
    bool done = false;
    bool IsDone() const { return done; }
};

class Requester : public engine::Component {
public:
    FakeRequest request;
    bool finished = false;
    Routine Send() {
        // The wait follows the member itself, so setting done from outside after the start is
        // enough to end it.
        co_await request;
        finished = true;
    }
};

struct Fixture {
    // Members are initialised in the order they are declared: the world must come first because
    // the object is created from it, and the component from the object.
    TestWorld world;
    GameObject* object = world.e().CreateGameObject("W");
    Waiter* w = object->AddComponent<Waiter>();
};

TEST(Routine, RunsSynchronouslyToTheFirstWait) {
    Fixture f;
    f.w->StartCoroutine(f.w->Seconds(1.0f));
    EXPECT_EQ(f.w->events, Events{"begin"});
}

TEST(Routine, NextFrameResumesAfterUpdateOfTheNextFrame) {
    Fixture f;
    // One frame runs before the start, so the counter stands at 1 and the first resume falls in
    // frame 2.
    f.world.Frames(1);
    f.w->events.clear();
    f.w->StartCoroutine(f.w->Frames());
    f.world.Frames(3);
    // Each frame entry stands before the late entry with the same number: the resume comes before
    // LateUpdate of that frame.
    EXPECT_EQ(f.w->events, (Events{"frame 2", "late 2", "frame 3", "late 3", "frame 4", "late 4"}));
}

TEST(Routine, WaitForSecondsCountsScaledTime) {
    Fixture f;
    f.w->StartCoroutine(f.w->Seconds(1.0f));
    f.world.Frames(59);
    EXPECT_EQ(f.w->events.back(), "late 59");
    f.world.Frames(1);
    // The entry is searched for and not read from the back, because LateUpdate of the same frame
    // appends after it.
    EXPECT_NE(std::find(f.w->events.begin(), f.w->events.end(), "after seconds"), f.w->events.end());
}

TEST(Routine, TimeScaleZeroFreezesScaledWaitsButNotRealtime) {
    Fixture f;
    f.w->StartCoroutine(f.w->Seconds(0.5f));
    f.w->StartCoroutine(f.w->Realtime(0.5f));
    // Set after both routines have started, so the scale applies to waits already under way.
    f.world.e().time().SetTimeScale(0.0f);
    f.world.Frames(120);
    auto has = [&](const char* e) {
        return std::find(f.w->events.begin(), f.w->events.end(), e) != f.w->events.end();
    };
    EXPECT_TRUE(has("after realtime"));
    EXPECT_FALSE(has("after seconds"));
    EXPECT_FLOAT_EQ(f.world.e().time().time(), 0.0f);
    f.world.e().time().SetTimeScale(1.0f);
    // The scaled half second passes only now; the 120 frozen frames added nothing to it.
    f.world.Frames(31);
    EXPECT_TRUE(has("after seconds"));
}

TEST(Routine, WaitUntilAndWaitWhile) {
    Fixture f;
    f.w->StartCoroutine(f.w->UntilFlag());
    f.world.Frames(3);
    f.w->events.clear();
    f.w->flag = true;
    // Frame 4 finds the flag up and goes on to WaitWhile, which holds because the flag is still
    // up; frame 5 finds it lowered.
    f.world.Frames(1);
    f.w->flag = false;
    f.world.Frames(1);
    EXPECT_EQ(f.w->events, (Events{"flag up", "late 4", "flag down", "late 5"}));
}

TEST(Routine, NestedRoutinesRunToTheirEndInOrder) {
    Fixture f;
    f.w->StartCoroutine(f.w->Outer());
    f.world.Frames(3);
    // Without the late markers the list holds just the routines' own entries, so the comparison
    // does not depend on the frame count.
    std::erase_if(f.w->events, [](const std::string& e) { return e.starts_with("late"); });
    EXPECT_EQ(f.w->events, (Events{"outer start", "inner 1 start", "inner 1 end", "inner 2 start",
                                   "inner 2 end", "outer end"}));
    EXPECT_EQ(f.world.e().runningRoutineCount(), 0u);
}

TEST(Routine, AwaitingAStartedRoutineWaitsForItsEnd) {
    Fixture f;
    f.w->StartCoroutine(f.w->WaitsForAnother());
    f.world.Frames(3);
    std::erase_if(f.w->events, [](const std::string& e) { return e.starts_with("late"); });
    EXPECT_EQ(f.w->events, (Events{"inner 7 start", "inner 7 end", "other ended"}));
}

TEST(Routine, EndOfFrameAndFixedUpdateWaits) {
    Fixture f;
    f.w->StartCoroutine(f.w->EndOfFrame());
    f.w->StartCoroutine(f.w->Fixed());
    // A frame of 0.02 s holds exactly one fixed step, so the fixed wait ends once, ahead of
    // LateUpdate, although its routine was started second.
    f.world.Frames(1, 0.02f);
    EXPECT_EQ(f.w->events, (Events{"fixed", "late 1", "end of frame 1"}));
}

TEST(Routine, AnyIsDoneObjectCanBeAwaited) {
    TestWorld world;
    auto* r = world.e().CreateGameObject("R")->AddComponent<Requester>();
    r->StartCoroutine(r->Send());
    world.Frames(5);
    EXPECT_FALSE(r->finished);
    r->request.done = true;
    world.Frames(1);
    EXPECT_TRUE(r->finished);
}

TEST(Routine, DeactivationStopsRoutinesButDisablingTheComponentDoesNot) {
    Fixture f;
    f.w->StartCoroutine(f.w->Counting());
    f.world.Frames(2);
    f.w->SetEnabled(false);
    f.world.Frames(2);
    EXPECT_EQ(f.w->ticks, 5);  // 1 at start + 4 frames
    f.object->SetActive(false);
    f.world.Frames(2);
    EXPECT_EQ(f.w->ticks, 5);
    EXPECT_EQ(f.world.e().runningRoutineCount(), 0u);
    f.object->SetActive(true);
    f.world.Frames(2);
    EXPECT_EQ(f.w->ticks, 5);  // not restarted
}

TEST(Routine, DeactivatingAParentStopsRoutinesBelow) {
    TestWorld world;
    GameObject* parent = world.e().CreateGameObject("P");
    auto* w = parent->CreateChild("C")->AddComponent<Waiter>();
    w->StartCoroutine(w->Counting());
    // Takes effect immediately for the whole subtree: the count is read without running a frame.
    parent->SetActive(false);
    EXPECT_EQ(world.e().runningRoutineCount(), 0u);
}

TEST(Routine, StopByHandleAndStopAll) {
    Fixture f;
    auto a = f.w->StartCoroutine(f.w->Counting());
    auto b = f.w->StartCoroutine(f.w->Seconds(10.0f));
    EXPECT_TRUE(f.w->IsRunning(a));
    f.w->StopCoroutine(a);
    EXPECT_FALSE(f.w->IsRunning(a));
    EXPECT_TRUE(f.w->IsRunning(b));
    f.w->StopCoroutine(a);  // a stale handle is harmless
    f.w->StopAllCoroutines();
    EXPECT_FALSE(f.w->IsRunning(b));
    f.world.Frames(2);
    // The single tick comes from the synchronous start; the two frames after the stop add none.
    EXPECT_EQ(f.w->ticks, 1);
}

TEST(Routine, StaleHandleDoesNotStopTheRoutineInItsSlot) {
    Fixture f;
    auto old = f.w->StartCoroutine(f.w->Counting());
    f.w->StopCoroutine(old);
    // This start may take the place the first one gave up, so a handle must identify one
    // particular start and not just a place.
    auto fresh = f.w->StartCoroutine(f.w->Counting());
    f.w->StopCoroutine(old);
    EXPECT_TRUE(f.w->IsRunning(fresh));
}

TEST(Routine, DestroyStopsRoutines) {
    Fixture f;
    f.w->StartCoroutine(f.w->Counting());
    f.world.e().Destroy(f.object);
    f.world.Frames(1);
    EXPECT_EQ(f.world.e().runningRoutineCount(), 0u);
}

TEST(Routine, StartOnAnInactiveObjectIsRefused) {
    Fixture f;
    f.object->SetActive(false);
    // Calling Counting() only creates the routine. Its body waits for StartCoroutine to accept it,
    // which is why ticks stays 0 after the refusal.
    auto h = f.w->StartCoroutine(f.w->Counting());
    EXPECT_FALSE(h.valid());
    EXPECT_EQ(f.w->ticks, 0);
    EXPECT_EQ(f.world.LogCount("is not active"), 1);
}

TEST(Routine, ExceptionEndsTheRoutineAndIsLogged) {
    Fixture f;
    f.w->StartCoroutine(f.w->ThrowsNested());
    f.w->StartCoroutine(f.w->Counting());
    f.world.Frames(3);
    // The exception passes from Throws through the awaiting ThrowsNested and ends both, yet it is
    // logged once, with the component type and the object name.
    EXPECT_EQ(f.world.LogCount("Exception in Waiter.routine on W: no car found"), 1);
    EXPECT_EQ(std::count(f.w->events.begin(), f.w->events.end(), "must not run"), 0);
    // One tick at the start plus three frames makes 4.
    EXPECT_EQ(f.w->ticks, 4);  // the other routine goes on
    EXPECT_EQ(f.world.e().runningRoutineCount(), 1u);
}

TEST(Routine, InvokeCallsAnOperationLater) {
    TestWorld world;
    auto* w = world.e().CreateGameObject("W")->AddComponent<Waiter>();
    // Waiter has no operation under this name, so the outcome is a single log entry and not a
    // crash.
    w->Invoke("Missing", 0.1f);
    world.Frames(10);
    EXPECT_EQ(world.LogCount("Waiter has no operation \"Missing\""), 1);
}

}  // namespace
