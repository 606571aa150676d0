/*
 * Drives a simulated car on flat ground and checks how it accelerates, brakes, shifts, slides,
 * burns fuel, takes damage and reports its state. Spawn places a car and lets it settle; a test
 * then writes the car's inputs, either field by field or through SetInput, and Run advances the
 * engine frame by frame while a callback watches or stops the run. Settings shared by the cars of
 * one engine live in VehicleSettings and are read from the fixture. Since gtest builds a new
 * fixture for each test, a changed setting does not reach the next one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/reflect/TypeInfo.h"
#include "engine/vehicle/PlayerVehicleManager.h"
#include "engine/vehicle/VehicleSettings.h"
#include "tests/engine/vehicle/VehicleTestCar.h"

namespace engine {
namespace {

class CarTest : public ::testing::Test {
protected:
    Engine engine;
    // Taken from the engine above, so the engine has to stay declared first: members are
    // initialised in the order they are declared.
    VehicleSettings& settings = VehicleSettings::Of(engine);
    Template carTemplate = testcar::MakeCarTemplate();

    void SetUp() override { testcar::MakeGround(engine); }

    CarController* Spawn(glm::vec3 at = {0.0f, 0.3f, 0.0f}) {
        CarController* car = PlayerVehicleManager::Of(engine).SpawnVehicle(
            carTemplate, at, glm::quat(1, 0, 0, 0), true, true, true);
        Run(1.0f);  // settle on the suspension
        return car;
    }
    // Runs frames of 1/60 s for `seconds` of game time, calling `each` before every frame;
    // stops early when `each` returns false.
    void Run(float seconds, const std::function<bool()>& each = {}) {
        // Rounded and not cut off, so that a product just under a whole number does not lose a
        // frame.
        int frames = static_cast<int>(std::lround(seconds * 60.0f));
        for (int i = 0; i < frames; ++i) {
            // An empty function counts as false and is skipped. The callback sees the state left
            // by the frame before, so what the last frame does has to be checked after Run.
            if (each && !each()) return;
            engine.Tick(1.0f / 60.0f);
        }
    }
    // Holds full gas until the car reaches toKmh or the time runs out, then lets go. The car may
    // end up slower than asked, so callers check its speed themselves.
    float Accelerate(CarController& car, float toKmh, float maxSeconds) {
        float t = 0.0f;
        car.gasInput = 1.0f;
        Run(maxSeconds, [&] {
            t += 1.0f / 60.0f;
            return car.speed < toKmh;
        });
        car.gasInput = 0.0f;
        return t;
    }
};

TEST_F(CarTest, FullGasReachesSixtyWithinTenSecondsShiftingUpAndBrakesToAStop) {
    CarController* car = Spawn();
    ASSERT_NE(car, nullptr);
    EXPECT_LT(car->speed, 1.0f);
    EXPECT_TRUE(car->engineRunning);
    for (WheelCollider* w : car->wheels()) EXPECT_TRUE(w->isGrounded);
    int highestGear = 0;
    float rpmSeen = 0.0f;
    car->gasInput = 1.0f;
    Run(10.0f, [&] {
        highestGear = std::max(highestGear, car->currentGear);
        rpmSeen = std::max(rpmSeen, car->engineRPM);
        return car->speed < 60.0f;
    });
    EXPECT_GE(car->speed, 60.0f);
    // Gears count from 0, so 1 means that the car shifted up into second by itself.
    EXPECT_GE(highestGear, 1);
    EXPECT_GT(rpmSeen, car->minEngineRPM * 2.0f);
    // The revs may overshoot the limit by a tenth.
    EXPECT_LE(rpmSeen, car->maxEngineRPM * 1.1f);
    EXPECT_NEAR(car->transform()->eulerAngles().y, 0.0f, 3.0f);  // straight ahead
    EXPECT_GT(car->transform()->position().z, 20.0f);

    car->gasInput = 0.0f;
    car->brakeInput = 1.0f;
    Run(0.5f);
    EXPECT_TRUE(car->brakeLightsOn);
    // Stops as soon as the car is nearly still, because a brake held at a standstill would go on
    // to drive it backwards.
    Run(6.0f, [&] { return car->speed >= 1.0f; });
    EXPECT_LT(car->speed, 1.0f);
}

TEST_F(CarTest, BrakingAtAStandstillReversesAndGasGoesForwardAgain) {
    CarController* car = Spawn();
    car->brakeInput = 1.0f;
    Run(3.0f);
    EXPECT_EQ(car->direction, -1);
    EXPECT_TRUE(car->reverseLightsOn);
    // forwardSpeed has a sign and is negative in reverse, while speed is its size, as the limit
    // below uses it.
    EXPECT_LT(car->forwardSpeed, -5.0f);
    EXPECT_LT(car->transform()->position().z, -2.0f);
    // Reverse is held to a third of the top speed. With the test car's 220 that is about 73, plus
    // 1 for overshoot.
    EXPECT_LE(car->speed, car->maxspeed / 3.0f + 1.0f);
    car->brakeInput = 0.0f;
    car->gasInput = 1.0f;
    // Part of these four seconds goes into stopping the backward roll before the car can pull
    // forward.
    Run(4.0f);
    EXPECT_EQ(car->direction, 1);
    EXPECT_GT(car->forwardSpeed, 5.0f);
}

TEST_F(CarTest, TopSpeedIsRespected) {
    CarController* car = Spawn();
    car->maxspeed = 45.0f;
    float fastest = 0.0f;
    car->gasInput = 1.0f;
    Run(15.0f, [&] {
        fastest = std::max(fastest, car->speed);
        // Runs the full time, since the peak may come after the limit is first reached.
        return true;
    });
    // The lower bound shows that the car came near its limit; without it a car that hardly moved
    // would pass too.
    EXPECT_GT(fastest, 40.0f);
    EXPECT_LT(fastest, 47.0f);
}

TEST_F(CarTest, NitroAddsAccelerationOnlyWhenInstalled) {
    struct Case {
        bool useNOS;
        float boost;
        bool faster;
    };
    // Nitro needs both the installation and the boost input, so just the last case is faster. The
    // first case has neither and must stay first, because its speed becomes the baseline.
    const Case cases[] = {
        {false, 0.0f, false}, {true, 0.0f, false}, {false, 2.5f, false}, {true, 2.5f, true}};
    float baseline = -1.0f;
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "useNOS " << c.useNOS << " boost " << c.boost);
        CarController* car = Spawn({0.0f, 0.3f, 0.0f});
        car->useNOS = c.useNOS;
        car->boostInput = c.boost;
        car->gasInput = 1.0f;
        Run(3.0f);
        EXPECT_EQ(car->nosActive, c.faster);
        EXPECT_EQ(car->nosFlameActive, c.faster);
        if (baseline < 0.0f) baseline = car->speed;
        if (c.faster)
            EXPECT_GT(car->speed, baseline + 8.0f);
        else
            EXPECT_NEAR(car->speed, baseline, 0.5f);
        engine.Destroy(car->gameObject());
        // The tick completes the destruction, so the next car does not spawn into this one at the
        // same spot.
        engine.Tick(1.0f / 60.0f);
    }
}

TEST_F(CarTest, SuspensionDistanceAndCamberChangeAtRunTime) {
    CarController* car = Spawn();
    float noseBefore = car->FrontLeftWheelCollider()->transform()->position().y;
    float tailBefore = car->RearLeftWheelCollider()->transform()->position().y;
    car->SetFrontSuspensionDistance(0.5f);
    Run(2.0f);
    EXPECT_FLOAT_EQ(car->FrontLeftWheelCollider()->suspensionDistance, 0.5f);
    EXPECT_FLOAT_EQ(car->RearLeftWheelCollider()->suspensionDistance, 0.2f);
    // The longer front travel lifts the nose by at least 0.15, while the tail may shift slightly
    // either way as the body pitches.
    EXPECT_GT(car->FrontLeftWheelCollider()->transform()->position().y, noseBefore + 0.15f);
    EXPECT_LT(std::abs(car->RearLeftWheelCollider()->transform()->position().y - tailBefore), 0.1f);

    car->SetRearCamber(10.0f);
    Run(0.1f);
    struct Case {
        WheelCollider* wheel;
        float camber;
    };
    // Both rear wheels lean, and one front wheel is included to show that the front axle is left
    // alone.
    const Case cases[] = {{car->RearLeftWheelCollider(), 10.0f},
                          {car->RearRightWheelCollider(), 10.0f},
                          {car->FrontLeftWheelCollider(), 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wheel->name());
        EXPECT_FLOAT_EQ(c.wheel->camber, c.camber);
        glm::vec3 wheelUp = c.wheel->worldRotation * glm::vec3(0, 1, 0);
        // Positive camber leans the top of the wheel outward (left wheels toward +X).
        float outward = c.wheel->isLeft() ? wheelUp.x : -wheelUp.x;
        // The sideways part of a unit vector leaning by 10 degrees is sin(10°), about 0.174; the
        // tolerance of 0.02 is roughly one degree.
        EXPECT_NEAR(outward, std::sin(glm::radians(c.camber)), 0.02f);
    }
}

TEST_F(CarTest, MovingTheCentreOfMassAtRunTimeKeepsTheCarOnItsWheels) {
    CarController* car = Spawn();
    car->rigid()->centerOfMass = {0.0f, 0.1f, 0.3f};
    car->gasInput = 1.0f;
    Run(3.0f);
    for (WheelCollider* w : car->wheels()) EXPECT_TRUE(w->isGrounded);
    EXPECT_GT(car->speed, 30.0f);
    // An up vector with y above 0.99 means that the body tilts by less than about 8 degrees.
    EXPECT_GT(car->transform()->up().y, 0.99f);
}

TEST_F(CarTest, HandbrakeTurnSlidesOnTheDriftPresetWhileAGentleTurnGrips) {
    struct Case {
        const char* what;
        BehaviorType preset;
        float steer;
        float handbrake;
        bool slides;
    };
    const Case cases[] = {
        {"drift, handbrake turn", BehaviorType::Drift, 1.0f, 1.0f, true},
        {"simulation, gentle turn", BehaviorType::Simulation, 0.2f, 0.0f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Chosen before the spawn, so the car settles and accelerates under the same preset it
        // turns with.
        settings.behaviorType = c.preset;
        CarController* car = Spawn();
        Accelerate(*car, 50.0f, 12.0f);
        ASSERT_GE(car->speed, 49.0f);
        float maxSlip = 0.0f;
        bool drifted = false;
        // The handbrake turn is made off the gas; the gentle one keeps a little gas so that the
        // car does not simply slow down.
        car->gasInput = c.handbrake > 0.0f ? 0.0f : 0.3f;
        car->steerInput = c.steer;
        car->handbrakeInput = c.handbrake;
        Run(1.5f, [&] {
            WheelHit hit;
            // There is no slip to read while the wheel is off the ground, so those frames are left
            // out.
            if (car->RearRightWheelCollider()->GetGroundHit(hit))
                maxSlip = std::max(maxSlip, std::abs(hit.sidewaysSlip));
            // Stays true once seen, so a short drift within the run is enough.
            drifted = drifted || car->driftingNow;
            return true;
        });
        EXPECT_EQ(maxSlip > 0.25f, c.slides) << maxSlip;
        EXPECT_EQ(drifted, c.slides);
        engine.Destroy(car->gameObject());
        engine.Tick(1.0f / 60.0f);
    }
}

TEST_F(CarTest, FuelIsUsedOnlyWhenConsumptionIsOnAndAnEmptyTankStopsTheEngine) {
    for (bool consumption : {false, true}) {
        SCOPED_TRACE(consumption);
        CarController* car = Spawn();
        car->useFuelConsumption = consumption;
        // Set high so that two seconds of full gas use more than 5 of the 100 in the tank.
        car->fuelConsumptionRate = 5.0f;
        car->gasInput = 1.0f;
        Run(2.0f);
        if (consumption)
            EXPECT_LT(car->fuelTank, 95.0f);
        else
            EXPECT_FLOAT_EQ(car->fuelTank, 100.0f);
        // Nearly empty for both cases: with consumption on, this runs out within the second; with
        // it off, the level plays no part and the engine keeps running.
        car->fuelTank = 0.05f;
        Run(1.0f);
        EXPECT_EQ(car->engineRunning, !consumption);
        if (consumption) {
            car->StartEngine();
            EXPECT_FALSE(car->engineRunning);  // nothing to burn
        }
        engine.Destroy(car->gameObject());
        engine.Tick(1.0f / 60.0f);
    }
}

TEST_F(CarTest, CrashDeformsTheFrontAndARepairRestoresIt) {
    GameObject* wall = engine.CreateGameObject("Wall");
    wall->transform()->SetPosition({0.0f, 1.0f, 30.0f});
    // One metre thick around z = 30, so the car meets its near face at z = 29.5. Being 2 high and
    // centred at 1, the wall stands on the ground.
    wall->AddComponent<BoxCollider>()->size = {10.0f, 2.0f, 1.0f};
    for (bool useDamage : {true, false}) {
        SCOPED_TRACE(useDamage);
        CarController* car = Spawn();
        car->useDamage = useDamage;
        car->gasInput = 1.0f;
        // Ends at the first contact or after six seconds; the count below tells which.
        Run(6.0f, [&] { return car->collisionCount == 0; });
        car->gasInput = 0.0f;
        Run(0.5f);
        EXPECT_GT(car->collisionCount, 0);
        if (!useDamage) {
            EXPECT_EQ(car->damage.total(), 0.0f);
            // There is no damage to inspect or repair, and this is the last case.
            break;
        }
        EXPECT_GT(car->damage.zone(CarDamage::kFront), 0.0f);
        EXPECT_GT(car->damage.zone(CarDamage::kFront), car->damage.zone(CarDamage::kRear));
        EXPECT_LE(car->damage.zone(CarDamage::kFront), car->maximumDamage);
        ASSERT_FALSE(car->damage.dents().empty());
        // Dents are kept in the car's own space, where +z is forward, so this one lies at the nose
        // and not somewhere in the world.
        EXPECT_GT(car->damage.dents().back().localPoint.z, 1.0f);
        // A request that the car clears itself when the repair is done, which may take several
        // frames.
        car->repairNow = true;
        Run(2.0f);
        EXPECT_FALSE(car->repairNow);
        EXPECT_EQ(car->damage.total(), 0.0f);
        EXPECT_TRUE(car->damage.dents().empty());
        engine.Destroy(car->gameObject());
        engine.Tick(1.0f / 60.0f);
    }
}

TEST_F(CarTest, WheelContactsRollForwardAndSlideSideways) {
    CarController* car = Spawn();
    car->gasInput = 1.0f;
    Run(2.0f);
    car->gasInput = 0.0f;
    glm::vec3 forward = car->transform()->forward();
    // With +z forward and +y up, the car's right is -x.
    glm::vec3 right = car->transform()->rotation() * glm::vec3(-1, 0, 0);
    for (WheelCollider* w : car->wheels()) {
        SCOPED_TRACE(w->name());
        WheelHit hit;
        ASSERT_TRUE(w->GetGroundHit(hit));
        EXPECT_GT(glm::dot(hit.forwardDir, forward), 0.99f);
        EXPECT_GT(glm::dot(hit.sidewaysDir, right), 0.99f);
        EXPECT_NEAR(hit.sidewaysSlip, 0.0f, 0.05f);
        EXPECT_GT(w->rpm, 0.0f);
    }
    // A hard turn slides the tail outward: to the left in a right-hand turn.
    settings.behaviorType = BehaviorType::Drift;
    car->steerInput = 1.0f;
    car->handbrakeInput = 1.0f;
    // sidewaysDir points right, so sliding to the left is negative and the minimum keeps the
    // strongest slide. The preset changed while the car was moving, so it has to take effect
    // without a new spawn.
    float slip = 0.0f;
    Run(1.0f, [&] {
        WheelHit hit;
        if (car->RearRightWheelCollider()->GetGroundHit(hit)) slip = std::min(slip, hit.sidewaysSlip);
        return true;
    });
    EXPECT_LT(slip, -0.25f);
}

TEST_F(CarTest, WithoutControlTheCarIgnoresItsDriverUnlessExternallyControlled) {
    CarController* car = Spawn();
    car->canControl = false;
    car->gasInput = 1.0f;
    Run(2.0f);
    EXPECT_LT(car->speed, 1.0f);
    // The gas input is still held from before; this flag alone decides that it counts again.
    car->externalController = true;
    Run(2.0f);
    EXPECT_GT(car->speed, 10.0f);
}

TEST_F(CarTest, ARemoteCarKeepsTheGearItIsGiven) {
    CarController* car = Spawn();
    car->externalController = true;
    // Hands the choice of gear to whoever sets currentGear, so the car must not shift on its own
    // even in a gear too tall for its speed.
    car->externalGearbox = true;
    car->currentGear = 2;
    car->gasInput = 1.0f;
    Run(3.0f);
    EXPECT_EQ(car->currentGear, 2);
    EXPECT_FALSE(car->automaticGear);
    EXPECT_GT(car->speed, 5.0f);  // third gear pulls, slowly
}

TEST_F(CarTest, ManualGearboxShiftsOnlyWhenAsked) {
    // Has to come before Spawn, as the car is expected to start out in manual mode.
    settings.useAutomaticGear = false;
    CarController* car = Spawn();
    car->gasInput = 1.0f;
    Run(4.0f);
    EXPECT_EQ(car->currentGear, 0);
    EXPECT_FALSE(car->automaticGear);
    car->GearShiftUp();
    // A shift takes time: the request marks the change at once, and the new gear is in when the
    // half second is over.
    EXPECT_TRUE(car->changingGear);
    Run(0.5f);
    EXPECT_EQ(car->currentGear, 1);
    car->GearShiftToN();
    float rpm = car->engineRPM;
    Run(1.0f);
    EXPECT_TRUE(car->NGear);
    EXPECT_GT(car->engineRPM, rpm * 0.9f);  // full throttle in neutral revs freely
    EXPECT_LT(car->forwardSpeed, 80.0f);
}

TEST_F(CarTest, AManualGearboxShiftsUpAndDownThroughTheInput) {
    settings.useAutomaticGear = false;
    CarController* car = Spawn();
    CarInput in;
    in.gasInput = 1.0f;
    car->SetInput(in);
    Run(3.0f);
    ASSERT_EQ(car->currentGear, 0);
    float firstGearRpm = car->engineRPM;
    EXPECT_GT(firstGearRpm, car->maxEngineRPM * 0.5f);
    // Presses add up until the car's next physics step takes them.
    in.gearUpRequests = 1;
    car->SetInput(in);
    car->SetInput(in);
    // Two calls with one press each make 2, so a press is not lost when several frames pass before
    // a physics step.
    EXPECT_EQ(car->gearUpRequests, 2);
    Run(1.0f);
    EXPECT_EQ(car->gearUpRequests, 0);
    // Both presses were taken, one gear each, from 0 to 2.
    EXPECT_EQ(car->currentGear, 2);
    EXPECT_LT(car->engineRPM, firstGearRpm * 0.8f);  // same speed, taller gear, lower revs
    // The struct is reused, so the count has to go back to 0, or the next SetInput would ask for
    // another shift.
    in.gearUpRequests = 0;
    car->SetInput(in);
    float before = car->speed;
    Run(2.0f);
    EXPECT_GT(car->speed, before + 5.0f);  // third gear pulls on
    in.gearDownRequests = 1;
    car->SetInput(in);
    Run(0.5f);
    EXPECT_EQ(car->currentGear, 1);
    // Without control the presses are dropped.
    car->canControl = false;
    in.gearDownRequests = 1;
    car->SetInput(in);
    Run(0.5f);
    EXPECT_EQ(car->currentGear, 1);
    // The count goes to 0 although the gear stayed, so the press does not take effect later, when
    // control returns.
    EXPECT_EQ(car->gearDownRequests, 0);
    // Stopped, down from first engages reverse and the brake pedal drives backwards.
    car->canControl = true;
    // A new struct, so the gas held until now is released as well.
    CarInput stop;
    stop.brakeInput = 1.0f;
    car->SetInput(stop);
    Run(6.0f, [&] { return car->speed > 0.5f; });
    stop.brakeInput = 0.0f;
    stop.gearDownRequests = 2;  // the second press comes during the change to first: no skipping
    car->SetInput(stop);
    Run(1.0f);
    EXPECT_EQ(car->currentGear, 0);
    // The car was in second gear. One press brings first, and the other is lost during that
    // change, so two quick presses cannot throw it into reverse.
    EXPECT_EQ(car->direction, 1);
    // Sent with the car standing in first and no change under way, so this press engages reverse.
    stop.gearDownRequests = 1;
    car->SetInput(stop);
    Run(0.5f);
    EXPECT_EQ(car->direction, -1);
    // Cleared before the pedal is pressed, so that SetInput does not add another shift.
    stop.gearDownRequests = 0;
    stop.brakeInput = 1.0f;
    car->SetInput(stop);
    Run(2.0f);
    EXPECT_LT(car->forwardSpeed, -5.0f);
    EXPECT_TRUE(car->reverseLightsOn);
}

TEST_F(CarTest, EngineButtonStopsAndStartsThroughTheInput) {
    CarController* car = Spawn();
    CarInput in;
    in.engineStartStopRequests = 1;
    car->SetInput(in);
    Run(0.1f);
    EXPECT_FALSE(car->engineRunning);
    // The same struct still holds one request, so this is a second press, and it starts the engine
    // again.
    car->SetInput(in);
    Run(0.1f);
    EXPECT_TRUE(car->engineRunning);
}

TEST_F(CarTest, TheParticleSwitchTurnsEveryEffectOff) {
    CarController* car = Spawn();
    car->useExhaustFlame = true;
    car->useNOS = true;
    car->boostInput = 2.5f;
    settings.dontUseAnyParticleEffects = true;
    // Full steering, handbrake, gas and boost together give the effects a cause, so that the zeros
    // below come from the switch.
    car->steerInput = 1.0f;
    car->handbrakeInput = 1.0f;
    car->gasInput = 1.0f;
    Run(3.0f);
    for (WheelCollider* w : car->wheels()) {
        EXPECT_FALSE(w->skidmarkActive);
        EXPECT_EQ(w->smokeIntensity, 0.0f);
    }
    EXPECT_EQ(car->exhaustSmoke, 0.0f);
    EXPECT_TRUE(car->nosActive);  // the nitro burns, unseen
    EXPECT_FALSE(car->nosFlameActive);
    EXPECT_FALSE(car->exhaustFlameActive);
}

TEST_F(CarTest, HooksRunAtCreationAndEveryStep) {
    int created = 0, steps = 0, frames = 0;
    settings.carCreatedHooks.push_back([&](CarController& car) {
        ++created;
        car.maxspeed -= 40.0f;  // what an upgrade level does
    });
    settings.carFixedStepHooks.push_back([&](CarController&) { ++steps; });
    settings.carUpdateHooks.push_back([&](CarController&) { ++frames; });
    // Throws on purpose: the spawn must still finish and the other hooks must still run.
    settings.carCreatedHooks.push_back([](CarController&) { throw std::runtime_error("a bad hook"); });
    CarController* car = Spawn();  // one second
    EXPECT_EQ(created, 1);
    // The test car's 220 less the 40 taken off by the first hook.
    EXPECT_FLOAT_EQ(car->maxspeed, 180.0f);
    // Physics runs in steps of 0.02 s, so one second has 50 of them against 60 frames, and the
    // step hook runs at a different rate from the update hook.
    EXPECT_EQ(steps, 50);
    EXPECT_EQ(frames, 60);
}

TEST_F(CarTest, FieldsAreReflectedForTheAutomationDriver) {
    CarController* car = Spawn();
    car->gasInput = 1.0f;
    Run(2.0f);
    auto speed = GetField(*car, "speed");
    ASSERT_TRUE(speed) << speed.error();
    EXPECT_FLOAT_EQ(std::get<float>(*speed), car->speed);
    // The reflected name "gear" differs from the member it reads, currentGear.
    auto gear = GetField(*car, "gear");
    ASSERT_TRUE(gear);
    EXPECT_EQ(std::get<int>(*gear), car->currentGear);
    // Here a returned value would be an error, so an empty result means that the operation ran.
    // SetField below reports in the same way.
    EXPECT_FALSE(InvokeOperation(*car, "KillEngine").has_value());
    EXPECT_FALSE(car->engineRunning);
    EXPECT_FALSE(SetField(*car, "maxspeed", Value(100.0f)).has_value());
    EXPECT_FLOAT_EQ(car->maxspeed, 100.0f);
}

}  // namespace
}  // namespace engine
