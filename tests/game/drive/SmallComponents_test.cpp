/*
 * Checks the small map components one at a time, each in a world holding just the objects it
 * needs. Payouts are read back from the stored balance, timed components are sampled shortly
 * before and after their moment, and the others are judged by an object's state or direction after
 * some frames. Times are counted in frames at 60 per second, so the tolerances are given in whole
 * frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/vehicle/AIDriver.h"
#include "game/boot/Wallet.h"
#include "game/drive/FirstInitCity.h"
#include "game/drive/FixRotate.h"
#include "game/drive/GhanGhan.h"
#include "game/drive/ObjLookAtCamera.h"
#include "game/drive/PDD.h"
#include "game/drive/RealTimeObjectActivator.h"
#include "game/drive/TrafficContract.h"
#include "tests/game/drive/DriveWorld.h"

namespace {

using drivetest::DriveWorld;

TEST(PDD, PaysTheAmountWrittenWithCommasAndNothingForBadText) {
    struct Case {
        const char* text;
        int paid;
    };
    // Commas are dropped before reading, so "1,500" turns 1000 into 2500. A stray letter, a sign,
    // a leading space or a number too large for an int makes the whole text worth nothing; "1,5x0"
    // does not pay its leading digits.
    const Case cases[] = {{"1,500", 1500}, {"250", 250}, {"1,000,000", 1000000}, {"", 0},     {"abc", 0},
                          {"1,5x0", 0},    {"-500", 0},  {"99999999999", 0},     {" 100", 0}, {"0", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        DriveWorld world;
        // Starting above zero shows that bad text leaves the balance alone and does not clear it.
        world.data().SetInt("Bank", 1000);
        auto* pdd = world.engine.CreateGameObject("PrizePayout")->AddComponent<game::PDD>();
        pdd->LevelNameParser = c.text;
        pdd->PayAmount();
        EXPECT_EQ(world.data().GetInt("Bank"), 1000 + c.paid);
    }
}

// The waits add up: the intro object must go between 1.9 s and 2.1 s, and the computer car must
// wake between 4.9 s and 5.1 s.
TEST(SmallComponents, TimedStartsOfTheIntroObjectAndTheDelayedComputerCar) {
    DriveWorld world;
    world.engine.CreateGameObject("Ground")->AddComponent<engine::BoxCollider>()->size = {200, 1, 200};
    world.engine.CreateGameObject("FirstInitCity")->AddComponent<game::FirstInitCity>();
    engine::GameObject* ai = world.engine.CreateGameObject("GhanGhan");
    ai->transform()->SetPosition({0, 1, 0});
    // Controller and driver are switched off inside the block, so neither can begin before
    // GhanGhan is in place to wake them.
    world.engine.BuildHierarchy([&] {
        drivetest::TestCar().build(*ai);
        ai->GetComponent<engine::CarController>()->SetEnabled(false);
        auto* driver = ai->AddComponent<engine::AIDriver>();
        driver->points = {{0, 0, 60}, {0, 0, 120}};
        driver->SetEnabled(false);
        ai->AddComponent<game::GhanGhan>();
    });
    world.Seconds(1.9f);
    EXPECT_NE(world.engine.Find("FirstInitCity"), nullptr);
    world.Seconds(0.2f);
    EXPECT_EQ(world.engine.Find("FirstInitCity"), nullptr);
    world.Seconds(2.8f);
    EXPECT_FALSE(ai->GetComponent<engine::AIDriver>()->enabled());
    world.Seconds(0.2f);
    EXPECT_TRUE(ai->GetComponent<engine::AIDriver>()->enabled());
    EXPECT_TRUE(ai->GetComponent<engine::CarController>()->enabled());
    world.Seconds(3.0f);
    // The first waypoint lies straight ahead along z, so progress shows on that axis.
    EXPECT_GT(ai->transform()->position().z, 2.0f) << "the computer car drives off";
}

// Only the value 1 turns the sun on; 2 shows that not every nonzero setting counts. The sun begins
// switched off, so a change can come only from the component.
TEST(SmallComponents, RealTimeSunFollowsTheSetting) {
    for (int setting : {0, 1, 2}) {
        DriveWorld world;
        world.data().SetInt("LRealTime", setting);
        engine::GameObject* sun = world.engine.CreateGameObject("RealTimeSun");
        sun->SetActive(false);
        world.engine.CreateGameObject("Lighting")->AddComponent<game::RealTimeObjectActivator>()->Sun = sun;
        world.Frames(1);
        EXPECT_EQ(sun->activeSelf(), setting == 1);
    }
}

TEST(SmallComponents, FixRotateTurnsOncePerSecondAboutForward) {
    DriveWorld world;
    auto* spin = world.engine.CreateGameObject("Token")->AddComponent<game::FixRotate>();
    spin->rotateEular = {0.0f, 30.0f, 0.0f};
    world.Seconds(0.25f);
    // One turn per second is 6 degrees a frame, so 15 frames give 90. The tolerance admits one
    // frame more or less.
    EXPECT_NEAR(spin->rotateEular.z, 90.0f, 6.1f);
    EXPECT_FLOAT_EQ(spin->rotateEular.y, 30.0f);
    world.Seconds(1.0f);
    // 60 more frames add 360 degrees, and the angle must read about 90 again, not 450. The
    // tolerance is two frames here.
    EXPECT_NEAR(spin->rotateEular.z, 90.0f, 12.0f) << "a whole turn later it is where it was";
}

TEST(SmallComponents, SignFacesTheCameraAboutTheVerticalOnly) {
    DriveWorld world;
    engine::GameObject* camera = world.engine.CreateGameObject("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>();
    // Three times as high as it is far away: a sign that also tilted would point mostly upward,
    // with y near 0.95. Turning about the vertical alone leaves the direction at (1, 0, 0).
    camera->transform()->SetPosition({10.0f, 30.0f, 0.0f});
    engine::GameObject* sign = world.engine.CreateGameObject("Sign");
    sign->AddComponent<game::ObjLookAtCamera>();
    world.Frames(2);
    const glm::vec3 forward = sign->transform()->forward();
    EXPECT_NEAR(forward.x, 1.0f, 1e-3f);
    EXPECT_NEAR(forward.y, 0.0f, 1e-3f);
}

TEST(SmallComponents, TrafficCarsHitByTheCarAreSwitchedOff) {
    DriveWorld world;
    world.engine.CreateGameObject("Ground")->AddComponent<engine::BoxCollider>()->size = {200, 1, 200};
    engine::CarController* car = world.players().SpawnVehicle(drivetest::TestCar(), {0, 1, 0},
                                                              glm::quat(1, 0, 0, 0), true, true, true);
    // The component sits on the player's car and switches off what that car hits; the traffic car
    // carries no script of its own.
    car->gameObject()->AddComponent<game::TrafficContract>();
    auto make = [&](const char* name, const char* tag, float x) {
        engine::GameObject* other = world.engine.CreateGameObject(name);
        other->SetTag(tag);
        // Both bodies are 4 long, so centres about 12 apart leave the car roughly 8 to gather
        // speed before the hit.
        other->transform()->SetPosition({x, 1.0f, 12.0f});
        other->AddComponent<engine::Rigidbody>()->mass = 800.0f;
        other->AddComponent<engine::BoxCollider>()->size = {2, 1.5f, 4};
        return other;
    };
    engine::GameObject* traffic = make("TrafficCar", "TrafficCar", 0.0f);
    engine::Input::Of(world.engine).SetAxis("gas", 1.0f);
    car->gasInput = 1.0f;
    // Allows up to 5 s for the hit and stops as soon as the traffic car is off. The throttle is
    // set again before each frame, so it does not depend on what the controller leaves in the
    // field.
    for (int i = 0; i < 300 && traffic->activeSelf(); ++i) {
        car->gasInput = 1.0f;
        world.Frames(1);
    }
    EXPECT_FALSE(traffic->activeSelf());
}

}  // namespace
