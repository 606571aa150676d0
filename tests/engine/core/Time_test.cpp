/*
 * Checks how frame times turn into scaled and unscaled clocks and into fixed steps. A counting
 * component records how many steps ran and which delta they saw, while tests vary frame length,
 * frame count and time scale.
 */
#include <gtest/gtest.h>

#include "TestWorld.h"

using vornik_test::TestWorld;

namespace {

class FixedCounter : public engine::Component {
public:
    int steps = 0;
    float seenDelta = 0.0f;
    void FixedUpdate() override {
        ++steps;
        // Read inside the step on purpose: here deltaTime gives the fixed step of 0.02 s and not
        // the length of the frame.
        seenDelta = engine().time().deltaTime();
    }
};

struct FixedCase {
    float frameDelta;
    int frames;
    float timeScale;
    int expectedSteps;
};

class FixedStepTest : public testing::TestWithParam<FixedCase> {};

TEST_P(FixedStepTest, StepsFollowScaledTime) {
    const FixedCase& c = GetParam();
    TestWorld world;
    auto* counter = world.e().CreateGameObject("C")->AddComponent<FixedCounter>();
    world.e().time().SetTimeScale(c.timeScale);
    world.Frames(c.frames, c.frameDelta);
    EXPECT_EQ(counter->steps, c.expectedSteps);
}

// Time left over after a step carries into the next frame: 0.05 s gives 2 steps and leaves 0.01 s,
// so the next frame has 0.06 s for 3 more. The capped frame has 0.333 s, which holds 16 whole
// steps.
INSTANTIATE_TEST_SUITE_P(Deltas, FixedStepTest,
                         testing::Values(FixedCase{1.0f / 60.0f, 60, 1.0f, 50},  // 1 s at 60 fps
                                         FixedCase{0.02f, 10, 1.0f, 10},         // one step per frame
                                         FixedCase{0.05f, 2, 1.0f, 5},           // 2.5 steps, then 5
                                         FixedCase{0.01f, 3, 1.0f, 1},           // one step every other frame
                                         FixedCase{1.0f, 1, 1.0f, 16},           // capped at 1/3 s
                                         FixedCase{1.0f / 60.0f, 60, 0.5f, 25},  // half speed
                                         FixedCase{1.0f / 60.0f, 60, 0.0f, 0}));  // paused

TEST(Time, ClocksAdvanceAndFixedDeltaIsSeenInFixedUpdate) {
    TestWorld world;
    auto* counter = world.e().CreateGameObject("C")->AddComponent<FixedCounter>();
    world.e().time().SetTimeScale(2.0f);
    // 30 frames of 1/60 s are 0.5 s unscaled and 1 s at double speed, hence 50 steps. The scale
    // changes the number of steps, not their size.
    world.Frames(30, 1.0f / 60.0f);
    const engine::Time& t = world.e().time();
    EXPECT_NEAR(t.time(), 1.0f, 1e-4f);
    EXPECT_NEAR(t.unscaledTime(), 0.5f, 1e-4f);
    EXPECT_NEAR(t.deltaTime(), 2.0f / 60.0f, 1e-6f);
    EXPECT_NEAR(t.unscaledDeltaTime(), 1.0f / 60.0f, 1e-6f);
    EXPECT_NEAR(t.realtimeSinceStartup(), 0.5f, 1e-4f);
    EXPECT_EQ(t.frameCount(), 30);
    EXPECT_FLOAT_EQ(counter->seenDelta, 0.02f);
    EXPECT_EQ(counter->steps, 50);
}

TEST(Time, LongFrameIsClampedBeforeScaling) {
    TestWorld world;
    world.Frames(1, 5.0f);
    EXPECT_NEAR(world.e().time().deltaTime(), 1.0f / 3.0f, 1e-6f);
    // The cap applies to the scaled delta alone; the unscaled one still reports the full 5 s.
    EXPECT_NEAR(world.e().time().unscaledDeltaTime(), 5.0f, 1e-6f);
}

}  // namespace
