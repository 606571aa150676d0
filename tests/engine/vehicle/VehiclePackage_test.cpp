/*
 * Drives cars through a running Engine and checks what becomes of them: spawning and registering
 * the player's car, input from axes, buttons and tilt, trigger zones, AI driving, manual gears and
 * a scene change. PlayerVehicleManager makes a car from the shared template, then DrivingControls,
 * an AIDriver or the test itself writes the car's inputs, and nothing moves until the engine is
 * ticked. A check on motion therefore follows a run of ticks, and many drives begin with a second
 * in which the car settles on its wheels. Tolerances are wide where physics decides the outcome
 * and exact where a value is only passed along.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/UI.h"
#include "engine/vehicle/AIDriver.h"
#include "engine/vehicle/DrivingControls.h"
#include "engine/vehicle/PlayerVehicleManager.h"
#include "engine/vehicle/VehicleSettings.h"
#include "tests/engine/vehicle/VehicleTestCar.h"

namespace engine {
namespace {

// GoogleTest constructs a new fixture for every test, so each one starts with its own engine and
// its own template.
class VehiclePackageTest : public ::testing::Test {
protected:
    // Must stay the first member: the two references below are looked up from it, and members are
    // initialised in the order of their declaration.
    Engine engine;
    VehicleSettings& settings = VehicleSettings::Of(engine);
    PlayerVehicleManager& players = PlayerVehicleManager::Of(engine);
    Template carTemplate = testcar::MakeCarTemplate();

    // The ground has to be there before a car is ticked, or its wheels would have nothing to stand
    // on.
    void SetUp() override {
        engine.log().SetEchoToStderr(false);
        testcar::MakeGround(engine);
    }
    // Ticks whole frames of 1/60 s and drops the fraction: 0.2 s gives 12 ticks, and anything
    // shorter than one frame gives none.
    void Run(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds * 60.0f); i < n; ++i) engine.Tick(1.0f / 60.0f);
    }
};

TEST_F(VehiclePackageTest, SpawnRegistersThePlayerCarAsAsked) {
    struct Case {
        bool asPlayer, controllable, engineOn;
    };
    // The third case takes the car as the player's but leaves control and engine off, so the three
    // flags are shown to act independently.
    const Case cases[] = {{true, true, true}, {false, false, false}, {true, false, false}};
    for (const auto& c : cases) {
        // Every round starts without a player car. In the first round there is none to remove, so
        // the call has to cope with that as well.
        players.DeRegisterPlayerVehicle();
        CarController* car = players.SpawnVehicle(carTemplate, {5, 1, 0}, glm::quat(1, 0, 0, 0), c.asPlayer,
                                                  c.controllable, c.engineOn);
        ASSERT_NE(car, nullptr);
        EXPECT_EQ(car->gameObject()->name(), "TestCar(Clone)");
        EXPECT_EQ(players.activePlayerVehicle() == car, c.asPlayer);
        EXPECT_EQ(car->canControl, c.controllable);
        EXPECT_EQ(car->engineRunning, c.engineOn);
        EXPECT_NEAR(car->transform()->position().x, 5.0f, 1e-4f);
        engine.Destroy(car->gameObject());
        // The manager is asked only after a further tick, so the car's removal may take until then
        // to be complete.
        engine.Tick(1.0f / 60.0f);
        EXPECT_EQ(players.activePlayerVehicle(), nullptr);  // a destroyed car is no one's car
    }
}

TEST_F(VehiclePackageTest, RegisterAndDeregisterThePlayerCar) {
    // Spawned with all three flags off, so the control and the running engine seen below can only
    // come from RegisterPlayerVehicle.
    CarController* car = players.SpawnVehicle(carTemplate, {}, glm::quat(1, 0, 0, 0), false, false, false);
    players.RegisterPlayerVehicle(*car, true, true);
    EXPECT_EQ(players.activePlayerVehicle(), car);
    EXPECT_TRUE(car->canControl);
    EXPECT_TRUE(car->engineRunning);
    players.DeRegisterPlayerVehicle();
    EXPECT_EQ(players.activePlayerVehicle(), nullptr);
    EXPECT_TRUE(car->canControl);  // the car itself is left as it was
}

// A template that builds no CarController yields null and no player car, although asPlayer is
// true. The object already built from it must not linger either: after one tick its clone name can
// no longer be found.
TEST_F(VehiclePackageTest, SpawningATemplateWithoutACarFailsCleanly) {
    Template notACar{"Crate", [](GameObject& root) { root.AddComponent<BoxCollider>(); }};
    EXPECT_EQ(players.SpawnVehicle(notACar, {}, glm::quat(1, 0, 0, 0), true, true, true), nullptr);
    EXPECT_EQ(players.activePlayerVehicle(), nullptr);
    engine.Tick(1.0f / 60.0f);
    EXPECT_EQ(engine.Find("Crate(Clone)"), nullptr);
}

TEST_F(VehiclePackageTest, DrivingControlsFeedThePlayerCarFromInputAxesAndButtons) {
    CarController* car =
        players.SpawnVehicle(carTemplate, {0, 0.3f, 0}, glm::quat(1, 0, 0, 0), true, true, true);
    GameObject* ui = engine.CreateGameObject("Controls");
    auto* controls = ui->AddComponent<DrivingControls>();
    int starts = 0;
    // The hook is added after the component and is still counted, so DrivingControls starts during
    // the ticks and not inside AddComponent. Sixty ticks later the count is still one.
    settings.controlsStartHooks.push_back([&](DrivingControls&) { ++starts; });
    Run(1.0f);
    EXPECT_EQ(starts, 1);

    struct Case {
        const char* axis;
        float value;
        // A pointer to member lets each row name the car field its axis must reach, for example
        // "nitro" to boostInput.
        float CarController::*field;
    };
    const Case cases[] = {{"gas", 1.0f, &CarController::gasInput},
                          {"brake", 0.5f, &CarController::brakeInput},
                          {"steer", -0.75f, &CarController::steerInput},
                          {"handbrake", 1.0f, &CarController::handbrakeInput},
                          {"nitro", 1.0f, &CarController::boostInput}};
    // One tick is enough to carry a value to the car unchanged, sign included, and another to
    // clear it. Resetting the axis also keeps it out of the rows that follow.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.axis);
        engine::Input::Of(engine).SetAxis(c.axis, c.value);
        engine.Tick(1.0f / 60.0f);
        EXPECT_FLOAT_EQ(car->*c.field, c.value);
        engine::Input::Of(engine).SetAxis(c.axis, 0.0f);
        engine.Tick(1.0f / 60.0f);
        EXPECT_FLOAT_EQ(car->*c.field, 0.0f);
    }

    // A hold button, the gradual pedal, and a hook that changes what reaches the car.
    GameObject* gas = ui->CreateChild("Gas");
    controls->gasButton = gas->AddComponent<Button>();
    // With the gradual pedal a held button builds the gas up: under 0.1 after one tick, full
    // within the next second. Letting go is not gradual, as one tick brings it back to 0.
    controls->useGradualGasPedal = true;
    controls->gasButton->Press();
    engine.Tick(1.0f / 60.0f);
    EXPECT_GT(car->gasInput, 0.0f);
    EXPECT_LT(car->gasInput, 0.1f);
    Run(1.0f);
    EXPECT_FLOAT_EQ(car->gasInput, 1.0f);
    // Update hooks run after the inputs are gathered and before the car gets them, so a full pedal
    // arrives as 0.5. The hook stays installed, which means the drive at the end of this test has
    // its gas halved too.
    settings.controlsUpdateHooks.push_back([](DrivingControls& c) { c.inputs.gas *= 0.5f; });
    engine.Tick(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(car->gasInput, 0.5f);
    controls->gasButton->Release();
    engine.Tick(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(car->gasInput, 0.0f);

    // Tilt steering by the global controller type.
    settings.controllerType = ControllerType::Tilt;
    // The sideways 0.25 times this 2 gives the steering of 0.5 expected below; the -1 on the y
    // axis has no part in it.
    controls->tiltSensitivity = 2.0f;
    engine::Input::Of(engine).SetAcceleration({0.25f, -1.0f, 0.0f});
    engine.Tick(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(car->steerInput, 0.5f);

    // The gas axis of the automation driver moves the car.
    engine::Input::Of(engine).SetAxis("gas", 1.0f);
    // The tilt is still set, so the car drives a curve here. Only its speed is checked, not where
    // it ends up.
    Run(3.0f);
    EXPECT_GT(car->speed, 15.0f);
}

TEST_F(VehiclePackageTest, TriggerZoneSeesTheBodyColliderAndFindsTheCarAmongItsParents) {
    // Records what the trigger callbacks see. The tag sits on a child of the car while
    // CarController sits on the root, hence the search through the parents.
    struct Zone : Component {
        CarController* found = nullptr;
        std::string tag;
        bool stoppedInside = false;
        void OnTriggerEnter(Collider& other) override {
            // Other colliders may enter the volume as well; without this filter the last one in
            // would decide the tag.
            if (!other.CompareTag("BodyCollider")) return;
            tag = other.tag();
            found = other.GetComponentInParent<CarController>();
        }
        // Rewritten on each call for the car's body, so the flag tells how the car stood at the
        // latest contact, not whether it ever stopped.
        void OnTriggerStay(Collider& other) override {
            if (auto* car = other.GetComponentInParent<CarController>();
                car && other.CompareTag("BodyCollider"))
                stoppedInside = car->speed < 1.0f;
        }
    };
    GameObject* zoneObject = engine.CreateGameObject("Pump");
    // Together with the box size this covers z from 16 to 24 and y from -0.5 to 2.5.
    zoneObject->transform()->SetPosition({0, 1, 20});
    auto* box = zoneObject->AddComponent<BoxCollider>();
    box->size = {6, 3, 8};
    box->isTrigger = true;
    auto* zone = zoneObject->AddComponent<Zone>();

    CarController* car =
        players.SpawnVehicle(carTemplate, {0, 0.3f, 0}, glm::quat(1, 0, 0, 0), true, true, true);
    Run(1.0f);
    // Written straight to the car: this test has no DrivingControls that would overwrite it on the
    // next tick.
    car->gasInput = 1.0f;
    // Capped at 600 ticks, so a car that never gets there fails the checks below instead of
    // hanging the test. At z = 17 the nose is 2.1 m further on, at 19.1, well inside the zone.
    for (int i = 0; i < 600 && car->transform()->position().z < 17.0f; ++i) engine.Tick(1.0f / 60.0f);
    car->gasInput = 0.0f;
    car->brakeInput = 1.0f;
    for (int i = 0; i < 300 && car->speed >= 1.0f; ++i) engine.Tick(1.0f / 60.0f);
    car->brakeInput = 0.0f;  // held at a standstill it would engage reverse
    Run(0.2f);
    EXPECT_EQ(zone->found, car);
    EXPECT_EQ(zone->tag, "BodyCollider");
    EXPECT_TRUE(zone->stoppedInside) << car->transform()->position().z;
    // The wheels stand on the ground, not on the trigger volume.
    for (WheelCollider* w : car->wheels()) EXPECT_TRUE(w->isGrounded);
    // The zone's box overlaps the top of the ground at y = 0, so a wheel that took triggers for
    // ground could report "Pump" here.
    WheelHit hit;
    ASSERT_TRUE(car->RearRightWheelCollider()->GetGroundHit(hit));
    EXPECT_EQ(hit.collider->gameObject()->name(), "Ground");
}

TEST_F(VehiclePackageTest, AIDriverFollowsItsRouteAndChasesATarget) {
    CarController* car =
        players.SpawnVehicle(carTemplate, {0, 0.3f, 0}, glm::quat(1, 0, 0, 0), false, false, true);
    auto* ai = car->gameObject()->AddComponent<AIDriver>();
    // Turned off before the first tick, so the driver has no chance to touch the car during the
    // second that follows.
    ai->SetEnabled(false);
    ai->points = {{0, 0, 30}, {20, 0, 60}, {20, 0, 100}};
    // Without this the route would start over and reachedEnd could not be relied on.
    ai->loop = false;
    Run(1.0f);
    EXPECT_LT(car->speed, 1.0f);  // waits until enabled
    ai->SetEnabled(true);
    // Enabling claims the car at once, before any tick, and disabling at the end of the test gives
    // it back just as directly.
    EXPECT_TRUE(car->externalController);
    Run(25.0f);
    EXPECT_TRUE(ai->reachedEnd);
    glm::vec3 p = car->transform()->position();
    // Height is left out, as the route points lie at y = 0 and the car need not.
    EXPECT_LT(glm::length(glm::vec3(p.x, 0, p.z) - glm::vec3(20, 0, 100)), 15.0f);
    EXPECT_GT(p.x, 10.0f);  // it turned toward the second point

    GameObject* prey = engine.CreateGameObject("Prey");
    // Off to the side and behind the end of the route, so the same driver has to turn the car
    // round after its mode is switched.
    prey->transform()->SetPosition({-30, 0, 60});
    ai->mode = AIDriver::kChaseTarget;
    ai->target = prey;
    Run(20.0f);
    glm::vec3 q = car->transform()->position();
    EXPECT_LT(glm::length(glm::vec3(q.x, 0, q.z) - glm::vec3(-30, 0, 60)), 12.0f);
    engine.Destroy(prey);
    // Within these 30 ticks the driver must let go of the destroyed object; prey itself must not
    // be used any more.
    Run(0.5f);
    EXPECT_EQ(ai->target, nullptr);
    ai->SetEnabled(false);
    EXPECT_FALSE(car->externalController);
}

TEST_F(VehiclePackageTest, TheGearButtonsOfTheDrivingControlsShiftAManualGearbox) {
    // Set before the spawn, so the car never runs a tick with automatic shifting.
    settings.useAutomaticGear = false;
    CarController* car =
        players.SpawnVehicle(carTemplate, {0, 0.3f, 0}, glm::quat(1, 0, 0, 0), true, true, true);
    GameObject* ui = engine.CreateGameObject("Controls");
    auto* controls = ui->AddComponent<DrivingControls>();
    controls->gearUpButton = ui->CreateChild("GearUp")->AddComponent<Button>();
    controls->gearDownButton = ui->CreateChild("GearDown")->AddComponent<Button>();
    Run(1.0f);
    engine::Input::Of(engine).SetAxis("gas", 1.0f);
    Run(2.0f);
    // Two seconds of full gas have not changed the gear, so the changes below come from the
    // presses alone.
    EXPECT_EQ(car->currentGear, 0);
    struct Case {
        const char* what;
        std::function<void()> press;
        int gear;
    };
    // The rows build on each other, 0 to 1 to 2 and back to 1, so their order matters.
    const Case cases[] = {
        {"up button", [&] { UI::Click(*controls->gearUpButton); }, 1},
        {"up key", [&] { engine::Input::Of(engine).SetButton("gear_up", true); }, 2},
        {"down button", [&] { UI::Click(*controls->gearDownButton); }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.press();
        // Leaves 36 ticks for the shift to finish. The key stays down all that time and still
        // moves only one gear, so holding it counts as a single press.
        Run(0.6f);
        engine::Input::Of(engine).SetButton("gear_up", false);
        EXPECT_EQ(car->currentGear, c.gear);
        // Shifting must not disturb the gas that is held meanwhile.
        EXPECT_EQ(controls->lastInput().gasInput, 1.0f);
    }
}

TEST_F(VehiclePackageTest, AChasingAIDriverCatchesAMovingTarget) {
    // The target drives away on a straight line at 40 km/h; the chaser starts 40 m behind it.
    CarController* police =
        players.SpawnVehicle(carTemplate, {0, 0.3f, 0}, glm::quat(1, 0, 0, 0), false, false, true);
    GameObject* prey = engine.CreateGameObject("Prey");
    prey->transform()->SetPosition({10, 0, 40});
    auto* ai = police->gameObject()->AddComponent<AIDriver>();
    ai->mode = AIDriver::kChaseTarget;
    ai->target = prey;
    ai->chaseSpeed = 90.0f;
    float closest = 1e9f;
    for (int i = 0; i < 60 * 20; ++i) {
        // 40 km/h is 11.1 m/s or about 0.185 m a tick, some 222 m over the whole run. The target
        // moves before the tick, so the driver works with its new position.
        prey->transform()->SetPosition(prey->transform()->position() + glm::vec3(0, 0, 40.0f / 3.6f / 60.0f));
        engine.Tick(1.0f / 60.0f);
        glm::vec3 d = prey->transform()->position() - police->transform()->position();
        closest = std::min(closest, glm::length(glm::vec3(d.x, 0, d.z)));
    }
    EXPECT_LT(closest, ai->stopDistance + 4.0f);
    EXPECT_TRUE(police->externalController);
    // The closest distance could come from one brief pass, so the gap at the end is measured
    // separately.
    glm::vec3 d = prey->transform()->position() - police->transform()->position();
    EXPECT_LT(glm::length(glm::vec3(d.x, 0, d.z)), 15.0f);  // and it keeps up
}

TEST_F(VehiclePackageTest, ACarKeptAcrossASceneChangeDrivesOnInTheNextScene) {
    // The next scene is built empty, so no ground is waiting there for the car.
    engine.sceneManager().Register("Next", [](Scene&) {});
    CarController* car =
        players.SpawnVehicle(carTemplate, {0, 0.3f, 0}, glm::quat(1, 0, 0, 0), true, true, true);
    engine.DontDestroyOnLoad(car->gameObject());
    Run(1.0f);
    engine.sceneManager().LoadScene("Next");
    // Kept to six ticks: a longer fall would take the car below y = 0, where the new ground has
    // its top.
    Run(0.1f);
    // The ground stayed behind: the car falls, then lands on a new one.
    EXPECT_FALSE(car->RearLeftWheelCollider()->isGrounded);
    testcar::MakeGround(engine);
    car->gasInput = 1.0f;
    Run(4.0f);
    EXPECT_TRUE(car->RearLeftWheelCollider()->isGrounded);
    EXPECT_GT(car->speed, 20.0f);
    // The registration survives the scene change together with the car.
    EXPECT_EQ(players.activePlayerVehicle(), car);
}

}  // namespace
}  // namespace engine
