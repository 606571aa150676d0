/*
 * Checks the parts of a car one by one on plain numbers, with no scene or physics behind them.
 * Brakes, AntiRollBars and DrivingAids are asked for single results, while Steering, FuelTank,
 * ExhaustEffects and CarLights carry state from call to call, so the order of the lines matters in
 * their tests. The exhaust test also needs a CarEngine, whose public fields it sets by hand to
 * stage each situation.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/vehicle/VehicleSettings.h"
#include "engine/vehicle/parts/AntiRollBars.h"
#include "engine/vehicle/parts/Brakes.h"
#include "engine/vehicle/parts/CarEngine.h"
#include "engine/vehicle/parts/CarLights.h"
#include "engine/vehicle/parts/DrivingAids.h"
#include "engine/vehicle/parts/ExhaustEffects.h"
#include "engine/vehicle/parts/FuelTank.h"
#include "engine/vehicle/parts/Steering.h"

namespace engine {
namespace {

TEST(Brakes, PedalHandBrakeAndAntiLock) {
    Brakes b{.brakeTorque = 1000.0f};
    // Rear wheels get 0.7 of the pedal's torque and the handbrake adds twice brakeTorque there,
    // with nothing at the front. Anti-lock weakens the pedal's share only: 1000 x 0.7 x 0.4 + 2000
    // = 2280.
    const struct {
        float pedal, handbrake;
        bool front;
        float antiLock, torque;
    } cases[] = {{1.0f, 0.0f, true, 1.0f, 1000.0f},  {1.0f, 0.0f, false, 1.0f, 700.0f},
                 {0.5f, 0.0f, true, 1.0f, 500.0f},   {0.0f, 1.0f, true, 1.0f, 0.0f},
                 {0.0f, 1.0f, false, 1.0f, 2000.0f}, {1.0f, 1.0f, false, 0.4f, 2280.0f},
                 {1.0f, 0.0f, true, 0.4f, 400.0f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(b.WheelTorque(c.pedal, c.handbrake, c.front, c.antiLock), c.torque)
            << c.pedal << " " << c.handbrake << (c.front ? " front" : " rear");
    // 1000 x 9.81 x 0.015 / 4 = 36.79. In the next line a mass of 0 and a wheel count of 0 are
    // both taken as 1, which leaves 0.147.
    EXPECT_NEAR(Brakes::RollingResistance(1000.0f, 4), 36.79f, 0.01f);
    EXPECT_NEAR(Brakes::RollingResistance(0.0f, 0), 0.147f, 0.001f);  // never divides by nothing
}

TEST(Steering, LockNarrowsWithSpeedAndTheWheelsTurnAtTheirRate) {
    Steering s;  // 40 degrees standing, 15 at 100 km/h, 240 degrees a second
    // The lock falls in a straight line, so 50 km/h lies midway between 40 and 15 degrees, and
    // above 100 km/h it stays at 15.
    const struct {
        float speed, lock;
    } locks[] = {{0.0f, 40.0f}, {50.0f, 27.5f}, {100.0f, 15.0f}, {250.0f, 15.0f}};
    for (const auto& l : locks) EXPECT_FLOAT_EQ(s.LockAt(l.speed), l.lock) << l.speed;

    s.Step(0.1f, 1.0f, 0.0f, 0.0f, 1.0f);
    EXPECT_FLOAT_EQ(s.steerAngleNow, 24.0f);  // 240 degrees/s for 0.1 s
    // Starts from the angle the last call left: another 24 degrees would make 48, but the lock
    // stops it at 40.
    s.Step(0.1f, 1.0f, 0.0f, 0.0f, 1.0f);
    EXPECT_FLOAT_EQ(s.steerAngleNow, 40.0f);
    s.Step(1.0f, 1.0f, 100.0f, 0.0f, 1.0f);
    EXPECT_FLOAT_EQ(s.steerAngleNow, 15.0f);
    // 15 + 50 would be 65, cut to 40.
    s.Step(1.0f, 1.0f, 100.0f, 50.0f, 1.0f);  // a correction never passes the standstill lock
    EXPECT_FLOAT_EQ(s.steerAngleNow, 40.0f);
    // The last argument scales the lock, 40 x 1.15 = 46. The way from 40 to -46 is 86 degrees,
    // which one second at 240 allows.
    s.Step(1.0f, -1.0f, 0.0f, 0.0f, 1.15f);
    EXPECT_FLOAT_EQ(s.steerAngleNow, -46.0f);  // the drift preset's wider lock
}

TEST(DrivingAids, EachAidWorksOnlyWhenOnHereAndInThePreset) {
    BehaviorPreset simulation;
    BehaviorPreset drift = VehicleSettings{}.driftPreset;
    // A default DrivingAids has its aids switched on, so each check below can vary either the aid
    // or the preset and see that both have a say.
    DrivingAids on;
    DrivingAids off{.ABS = false,
                    .TCS = false,
                    .ESP = false,
                    .steeringHelper = false,
                    .tractionHelper = false,
                    .applyCounterSteering = false};
    // The first argument is the wheel's slip: -0.5 is deep enough to release the brake to 0.4,
    // while -0.1 leaves it whole.
    EXPECT_FLOAT_EQ(on.AntiLock(-0.5f, simulation), 0.4f);
    EXPECT_FLOAT_EQ(on.AntiLock(-0.1f, simulation), 1.0f);
    EXPECT_FLOAT_EQ(on.AntiLock(-0.5f, drift), 1.0f);
    EXPECT_FLOAT_EQ(off.AntiLock(-0.5f, simulation), 1.0f);
    EXPECT_FLOAT_EQ(on.TractionControl(true, simulation), 0.6f);
    EXPECT_FLOAT_EQ(on.TractionControl(false, simulation), 1.0f);
    EXPECT_FLOAT_EQ(on.TractionControl(true, drift), 1.0f);
    EXPECT_FLOAT_EQ(off.TractionControl(true, simulation), 1.0f);
    // The result is 0.6 of the first argument; the two after it only decide whether there is any
    // correction.
    EXPECT_FLOAT_EQ(on.CounterSteer(10.0f, 50.0f, 10.0f, drift), 6.0f);
    EXPECT_FLOAT_EQ(on.CounterSteer(10.0f, 5.0f, 1.0f, drift), 0.0f);     // too slow
    EXPECT_FLOAT_EQ(on.CounterSteer(10.0f, 50.0f, -10.0f, drift), 0.0f);  // backwards
    EXPECT_FLOAT_EQ(off.CounterSteer(10.0f, 50.0f, 10.0f, drift), 0.0f);

    // The steering helper turns a sideways-drifting velocity toward the heading, keeping its speed.
    glm::vec3 fwd(0, 0, 1), sliding(5, 0, 10);
    glm::vec3 helped = on.HelpSteering(sliding, fwd, 0.5f, simulation);
    EXPECT_LT(helped.x, sliding.x);
    // A tenth of the way to the heading, whose x is 0: 5 becomes 4.5.
    EXPECT_NEAR(helped.x, 5.0f - (5.0f - 0.0f) * 0.1f, 1e-4f);
    EXPECT_EQ(off.HelpSteering(sliding, fwd, 0.5f, simulation), sliding);
    EXPECT_EQ(on.HelpSteering(glm::vec3(1, 0, 0), fwd, 0.5f, simulation), glm::vec3(1, 0, 0));  // too slow

    // Yaw: damping always, the traction helper while sliding, ESP trims to the expected rate.
    float damped = on.CorrectYaw(1.0f, 0.1f, false, 10.0f, -1.0f, simulation);
    // Damping takes 0.05 a second, so 0.005 in a step of 0.1 s.
    EXPECT_NEAR(damped, 1.0f - 0.005f, 1e-5f);
    EXPECT_LT(on.CorrectYaw(1.0f, 0.1f, true, 10.0f, -1.0f, simulation), damped);
    // Equal to the damped value even with every aid off, so damping does not depend on the
    // switches.
    EXPECT_FLOAT_EQ(off.CorrectYaw(1.0f, 0.1f, true, 10.0f, -1.0f, simulation), damped);
    float trimmed = on.CorrectYaw(2.0f, 0.1f, false, 60.0f, 0.5f, simulation);
    // Damping alone would leave 1.99. ESP has to take off more than another 0.5 in this one step,
    // yet must not pass the expected rate of 0.5.
    EXPECT_LT(trimmed, 2.0f * (1.0f - 0.005f) - 0.5f);
    EXPECT_GT(trimmed, 0.5f);
    EXPECT_FLOAT_EQ(on.CorrectYaw(2.0f, 0.1f, false, 60.0f, 0.5f, drift),
                    2.0f * (1.0f - 0.002f));  // the drift preset has no ESP
}

TEST(AntiRollBars, PushTheMoreCompressedSideDown) {
    AntiRollBars bars;
    // The difference in compression times the stiffness, 0.1 x 8000 = 800; swapping the sides
    // flips the sign.
    EXPECT_FLOAT_EQ(AntiRollBars::BarForce(0.15f, 0.05f, 8000.0f), 800.0f);
    EXPECT_FLOAT_EQ(AntiRollBars::BarForce(0.05f, 0.15f, 8000.0f), -800.0f);
    EXPECT_FLOAT_EQ(AntiRollBars::BarForce(0.15f, 0.05f, 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(bars.PitchForce(0.3f, 0.1f), 0.0f);  // no front-rear bar by default
    bars.antiRollVertical = 1000.0f;
    // Only half of 0.2 x 1000 is returned.
    EXPECT_FLOAT_EQ(bars.PitchForce(0.3f, 0.1f), 100.0f);
}

TEST(FuelTank, BurnsWithTheThrottleOnlyWhenConsumptionIsOn) {
    const struct {
        bool consumption, running;
        float fuelInput, left;
    } cases[] = {{false, true, 1.0f, 10.0f},
                 {true, false, 1.0f, 10.0f},
                 {true, true, 1.0f, 9.0f},
                 {true, true, 0.0f, 9.95f}};  // idling burns 5 %
    for (const auto& c : cases) {
        // One step of a whole second at rate 1 makes the loss easy to read: 1 at full throttle and
        // 0.05 when idling.
        FuelTank t{.useFuelConsumption = c.consumption, .fuelConsumptionRate = 1.0f, .fuelTank = 10.0f};
        EXPECT_FALSE(t.Step(1.0f, c.running, c.fuelInput));
        EXPECT_NEAR(t.fuelTank, c.left, 1e-4f) << c.consumption << c.running << c.fuelInput;
    }
    FuelTank t{.useFuelConsumption = true, .fuelConsumptionRate = 1.0f, .fuelTank = 0.5f};
    EXPECT_TRUE(t.hasFuel());
    // Step returns true when the tank runs dry. The step asks for 1 with only 0.5 left, and the
    // level stops at 0 instead of going negative.
    EXPECT_TRUE(t.Step(1.0f, true, 1.0f));
    EXPECT_EQ(t.fuelTank, 0.0f);
    EXPECT_FALSE(t.hasFuel());
    t.useFuelConsumption = false;
    // With consumption off, even an empty tank counts as having fuel.
    EXPECT_TRUE(t.hasFuel());
    t.fuelTank = 500.0f;  // never above the capacity
    // The level is brought back to the capacity even though the engine is stopped and consumption
    // is off.
    t.Step(0.02f, false, 0.0f);
    EXPECT_EQ(t.fuelTank, t.fuelTankCapacity);
}

TEST(ExhaustEffects, BackfireWhenTheThrottleIsLiftedOrCutAtHighRevs) {
    CarEngine engine;
    engine.StartEngine();
    engine.engineRPM = engine.maxEngineRPM * 0.8f;
    const struct {
        const char* what;
        bool installed;
        float before, now, rpmFraction;
        bool flame;
    } cases[] = {
        {"lifted at high revs", true, 1.0f, 0.0f, 0.8f, true},
        {"lifted at low revs", true, 1.0f, 0.0f, 0.4f, false},
        {"held on the limiter", true, 1.0f, 1.0f, 0.99f, true},
        {"gentle lift", true, 0.5f, 0.0f, 0.8f, false},
        {"no back-fire installed", false, 1.0f, 0.0f, 0.8f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ExhaustEffects x;
        x.useExhaustFlame = c.installed;
        engine.engineRPM = engine.maxEngineRPM * c.rpmFraction;
        engine.fuelInput = c.before;
        // The first step lets the part remember the throttle and fuel; a back-fire is judged by
        // the change seen in the second.
        x.Step(0.02f, true, engine, c.before);
        // In the limiter row the throttle stays at 1, so the loss of fuel alone must light the
        // flame.
        engine.fuelInput = c.rpmFraction >= 0.99f ? 0.0f : c.now;  // the limiter cuts the fuel
        x.Step(0.02f, true, engine, c.now);
        EXPECT_EQ(x.exhaustFlameActive, c.flame);
        if (!c.flame) continue;
        // 20 steps are 0.4 s, longer than the flame lasts, and the steady throttle gives no cause
        // for a new one.
        for (int i = 0; i < 20; ++i) {
            engine.fuelInput = 0.5f;
            x.Step(0.02f, true, engine, 0.5f);
        }
        EXPECT_FALSE(x.exhaustFlameActive);  // a quarter of a second
        x.Backfire(0.2f);
        // Only 0.02 s of the 0.2 s have passed, so it is the false that puts the flame out.
        x.Step(0.02f, false, engine, 0.5f);
        EXPECT_FALSE(x.exhaustFlameActive);  // particles off
    }
    ExhaustEffects x;
    engine.nosActive = true;
    engine.fuelInput = 1.0f;
    x.Step(0.02f, true, engine, 1.0f);
    EXPECT_TRUE(x.nosFlameActive);
    EXPECT_FLOAT_EQ(x.exhaustSmoke, 1.0f);
    engine.KillEngine();
    x.Step(0.02f, true, engine, 0.0f);
    EXPECT_EQ(x.exhaustSmoke, 0.0f);
}

TEST(CarLights, SwitchesAndIndicators) {
    CarLights l;
    l.ToggleLowBeam();
    // Toggled twice, so the high beam ends up off again, and the low beam stays on throughout.
    l.ToggleHighBeam();
    l.ToggleHighBeam();
    EXPECT_TRUE(l.lowBeamHeadLightsOn);
    EXPECT_FALSE(l.highBeamHeadLightsOn);
    // Requests are clamped to 0 to 3, so 7 becomes 3 and -1 becomes 0.
    const struct { int asked, set; } cases[] = {{2, 2}, {3, 3}, {7, 3}, {-1, 0}};
    for (const auto& c : cases) {
        l.SetIndicators(c.asked);
        EXPECT_EQ(l.indicatorsOn, c.set) << c.asked;
    }
}

}  // namespace
}  // namespace engine
