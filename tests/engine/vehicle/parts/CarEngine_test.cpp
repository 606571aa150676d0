/*
 * Checks CarEngine alone, without a scene or physics: the revs of the wheels, the clutch and the
 * throttle are plain arguments, and time passes only through calls to Step. Each test has its own
 * engine, starts it where drive is wanted, steps it until the values settle and then reads its
 * public fields.
 */
#include <gtest/gtest.h>

#include "engine/vehicle/parts/CarEngine.h"

namespace engine {
namespace {

constexpr float kStep = 0.02f;

// Runs the engine for `seconds` at a fixed throttle, wheel revs and clutch; returns the last torque.
float RunEngine(CarEngine& e, float seconds, float throttle, float coupledRpm, float clutch) {
    float torque = 0.0f;
    for (float t = 0.0f; t < seconds; t += kStep) torque = e.Step(kStep, throttle, coupledRpm, clutch);
    return torque;
}

TEST(CarEngine, TorqueCurveRisesToItsPeakAndFallsTowardTheLimit) {
    // Fractions below 0 count as 0. The curve does go on past 1, since 5 gives less than 1 does,
    // but it is held at a limit from there.
    const struct {
        float fraction, torque;
    } cases[] = {{0.0f, 0.55f}, {0.65f, 1.0f}, {1.0f, 0.87f}, {-1.0f, 0.55f}, {5.0f, 0.787f}};
    for (const auto& c : cases)
        EXPECT_NEAR(CarEngine::TorqueCurve(c.fraction), c.torque, 0.01f) << c.fraction;
}

TEST(CarEngine, RevsFollowTheWheelsWhenEngagedAndTheThrottleWhenTheClutchIsOpen) {
    // The clutch blends the two sources of revs. In the last row half throttle alone aims at 1000
    // + 0.5 x 6000 = 4000, and halfway between that and the wheels' 2000 lies 3000.
    const struct {
        const char* what;
        float throttle, coupledRpm, clutch, rpm;
    } cases[] = {
        {"engaged, wheels at 3000", 1.0f, 3000.0f, 0.0f, 3000.0f},
        {"engaged, wheels below idle", 0.0f, 200.0f, 0.0f, 1000.0f},
        {"open, full throttle", 1.0f, 0.0f, 1.0f, 7000.0f},
        {"open, no throttle", 0.0f, 0.0f, 1.0f, 1000.0f},
        {"half open, half throttle", 0.5f, 2000.0f, 0.5f, 3000.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CarEngine e;
        // With the limiter on, the row with the open clutch and full throttle could not settle at
        // 7000.
        e.useRevLimiter = false;
        e.StartEngine();
        RunEngine(e, 3.0f, c.throttle, c.coupledRpm, c.clutch);
        EXPECT_NEAR(e.engineRPM, c.rpm, c.rpm * 0.02f);
    }
}

TEST(CarEngine, GivesTorqueOnlyRunningAndBelowTheLimiter) {
    CarEngine e;
    EXPECT_EQ(RunEngine(e, 1.0f, 1.0f, 3000.0f, 0.0f), 0.0f);  // not started
    EXPECT_EQ(e.engineRPM, 0.0f);
    e.StartEngine();
    EXPECT_EQ(e.engineRPM, e.minEngineRPM);
    // 0.65 is where the torque curve peaks at 1, so the full engineTorque comes out.
    float torque = RunEngine(e, 1.0f, 1.0f, 0.65f * e.maxEngineRPM, 0.0f);
    EXPECT_NEAR(torque, e.engineTorque, 1.0f);  // the peak at full throttle
    EXPECT_FLOAT_EQ(e.fuelInput, 1.0f);
    // Revved to the limit with the clutch open: the limiter cuts fuel and drive.
    RunEngine(e, 2.0f, 1.0f, 0.0f, 1.0f);
    // The limiter cuts in and out, so a single step might miss it; one cut among 20 steps is
    // enough.
    bool cut = false;
    for (int i = 0; i < 20; ++i)
        cut = cut || (e.Step(kStep, 1.0f, 0.0f, 1.0f) == 0.0f && e.fuelInput == 0.0f);
    EXPECT_TRUE(cut);
    EXPECT_LE(e.engineRPM, e.maxEngineRPM * 1.1f);
    e.KillEngine();
    EXPECT_EQ(e.fuelInput, 0.0f);
    RunEngine(e, 3.0f, 1.0f, 0.0f, 1.0f);
    EXPECT_LT(e.engineRPM, 100.0f);  // a stopped engine spins down
}

TEST(CarEngine, IdleControlAndTurboAndHeatFollowTheRevs) {
    CarEngine e;
    e.useTurbo = true;
    e.StartEngine();
    e.engineRPM = 500.0f;
    e.Step(kStep, 0.0f, 0.0f, 1.0f);
    EXPECT_GT(e.idleInput, 0.0f);  // below idle: the idle control opens the throttle
    // The throttle is closed, so all the fuel comes from the idle control.
    EXPECT_FLOAT_EQ(e.fuelInput, e.idleInput);
    RunEngine(e, 5.0f, 1.0f, 5000.0f, 0.0f);
    EXPECT_GT(e.turboBoost, 15.0f);
    EXPECT_GT(e.engineHeat, 15.0f);
    float boosted = e.Step(kStep, 1.0f, 5000.0f, 0.0f);
    // Turbo pressure needs time to fall, hence the five seconds before the second reading. Revs
    // and throttle are the same for both, which leaves the turbo to explain the gain of over 20 %.
    e.useTurbo = false;
    RunEngine(e, 5.0f, 1.0f, 5000.0f, 0.0f);
    EXPECT_LT(e.turboBoost, 1.0f);
    EXPECT_GT(boosted, e.Step(kStep, 1.0f, 5000.0f, 0.0f) * 1.2f);
}

TEST(CarEngine, GovernorEngineBrakingAndNitro) {
    CarEngine e;
    e.maxspeed = 180.0f;
    // Drive fades out over the last 2 before maxspeed: at 179 of 180, 1 / 2 = 0.5 is left. Reverse
    // has its own, much lower limit.
    const struct {
        float speed;
        bool reverse;
        float left;
    } governor[] = {{0.0f, false, 1.0f},   {178.0f, false, 1.0f}, {179.0f, false, 0.5f},
                    {180.0f, false, 0.0f}, {200.0f, false, 0.0f}, {50.0f, true, 1.0f},
                    {60.0f, true, 0.0f}};
    for (const auto& g : governor)
        EXPECT_FLOAT_EQ(e.Governor(g.speed, g.reverse), g.left) << g.speed << (g.reverse ? " reverse" : "");

    EXPECT_EQ(e.EngineBraking(0.0f), 0.0f);  // off
    e.StartEngine();
    e.engineRPM = e.maxEngineRPM;
    EXPECT_FLOAT_EQ(e.EngineBraking(0.0f), e.engineTorque * 0.04f);
    EXPECT_EQ(e.EngineBraking(0.5f), 0.0f);

    // The factor follows 1 + 0.4 x boost, so 1.0 gives 1.4 and 2.5 gives 2.0, where it is capped.
    // A boost of 0.4 would give 1.16 but is too weak to count, and without forward drive there is
    // no gain.
    const struct {
        bool installed;
        float boost;
        bool forward;
        float factor;
    } nitro[] = {{false, 2.5f, true, 1.0f}, {true, 0.4f, true, 1.0f}, {true, 2.5f, false, 1.0f},
                 {true, 1.0f, true, 1.4f},  {true, 2.5f, true, 2.0f}, {true, 9.0f, true, 2.0f}};
    for (const auto& n : nitro) {
        e.useNOS = n.installed;
        EXPECT_FLOAT_EQ(e.Nitro(n.boost, n.forward), n.factor) << n.installed << " " << n.boost;
        EXPECT_EQ(e.nosActive, n.factor > 1.0f);
    }
}

}  // namespace
}  // namespace engine
