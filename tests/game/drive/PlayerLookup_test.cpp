/*
 * Covers the delayed search for the player's car and the volume that puts a fallen car back at the
 * start. FindPlayer looks once, about two seconds after a component starts, and writes what it
 * finds into that component's reference; OutMapReset depends on the same lookup. The tests are
 * therefore built around the 2 s mark, with cars registered or falling just before or after it.
 */
#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "game/drive/FindPlayer.h"
#include "game/drive/OutMapReset.h"
#include "tests/game/drive/DriveWorld.h"

namespace {

using drivetest::DriveWorld;

// A component that needs the car, as every activity does.
class NeedsCar : public engine::Component {
public:
    // The coroutine is handed the reference itself and fills it later, so the field stays empty
    // until the lookup has run.
    void Start() override { StartCoroutine(game::FindPlayer(*this, PlayerCar)); }
    engine::Ref<engine::CarController> PlayerCar;
};

TEST(FindPlayer, TakesThePlayerCarTwoSecondsAfterTheStartAndNeverRetries) {
    struct Case {
        float registerAt;  // seconds after the start; negative: never
        bool found;
    };
    // 1.9 s and 2.2 s lie on either side of the lookup: the first registration is just in time,
    // the second is missed for good.
    const Case cases[] = {{0.0f, true}, {1.9f, true}, {2.2f, false}, {-1.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.registerAt);
        DriveWorld world;
        world.engine.CreateGameObject("Ground")->AddComponent<engine::BoxCollider>()->size = {100, 1, 100};
        // The first flag is false, which leaves the car unregistered; the test picks the moment of
        // registration itself.
        engine::CarController* car = world.players().SpawnVehicle(drivetest::TestCar(), {0, 2, 0},
                                                                  glm::quat(1, 0, 0, 0), false, true, true);
        auto* user = world.engine.CreateGameObject("Activity")->AddComponent<NeedsCar>();
        world.Frames(1);  // Start runs
        float elapsed = 0.0f;
        if (c.registerAt >= 0.0f) {
            for (; elapsed < c.registerAt; elapsed += 1.0f / 60.0f) world.Frames(1);
            world.players().RegisterPlayerVehicle(*car);
        }
        // Tops the wait up to 1.95 s. After a registration at 1.9 s that is two or three frames,
        // and the 0.2 s below then crosses the 2 s mark.
        world.Seconds(1.95f - elapsed);
        EXPECT_EQ(user->PlayerCar.get(), nullptr) << "empty for the first 2 s";
        world.Seconds(0.2f);
        EXPECT_EQ(user->PlayerCar.get(), c.found ? car : nullptr);
        // Registers the car in every row, including those that missed it, so a repeated lookup
        // would fill the empty reference within the next 3 s.
        world.players().RegisterPlayerVehicle(*car);
        world.Seconds(3.0f);
        EXPECT_EQ(user->PlayerCar.get(), c.found ? car : nullptr) << "no second look";
    }
}

TEST(FindPlayer, ADestroyedCarReadsAsEmpty) {
    DriveWorld world;
    engine::CarController* car = world.players().SpawnVehicle(drivetest::TestCar(), {0, 2, 0},
                                                              glm::quat(1, 0, 0, 0), true, true, true);
    auto* user = world.engine.CreateGameObject("Activity")->AddComponent<NeedsCar>();
    world.Seconds(2.2f);
    ASSERT_EQ(user->PlayerCar.get(), car);
    world.engine.Destroy(car->gameObject());
    // Nothing assigns PlayerCar here; the reference turns empty by itself once the frame has
    // carried out the destruction.
    world.Frames(1);
    EXPECT_EQ(user->PlayerCar.get(), nullptr);
}

struct ResetWorld : DriveWorld {
    ResetWorld() {
        start = engine.CreateGameObject("StartPos");
        start->transform()->SetPosition({50.0f, 3.0f, 20.0f});
        start->transform()->SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
        // A pit the car falls into: the reset volume lies below the open ground.
        engine::GameObject* pit = engine.CreateGameObject("Below");
        pit->transform()->SetPosition({0.0f, -20.0f, 0.0f});
        auto* box = pit->AddComponent<engine::BoxCollider>();
        // Centred at y -20, the volume reaches from -25 to -15 and 20 to each side. The start at x
        // 50 lies well outside, so x alone shows whether a body was moved.
        box->size = {40.0f, 10.0f, 40.0f};
        box->isTrigger = true;
        reset = pit->AddComponent<game::OutMapReset>();
        reset->StartPos = start;
        engine::GameObject* ground = engine.CreateGameObject("Ground");
        ground->transform()->SetPosition({50.0f, 0.0f, 20.0f});
        // The slab covers x 40 to 60 and z 10 to 30 with its top at 0.5, so a car put back at
        // height 3 has ground beneath it.
        ground->AddComponent<engine::BoxCollider>()->size = {20.0f, 1.0f, 20.0f};
    }
    engine::GameObject* start;
    game::OutMapReset* reset;
};

TEST(OutMapReset, ThePlayersCarBodyIsPutBackAtTheStartKeepingItsSpeed) {
    ResetWorld world;
    engine::CarController* car = world.players().SpawnVehicle(drivetest::TestCar(), {0, 10, 0},
                                                              glm::quat(1, 0, 0, 0), true, true, true);
    world.Seconds(2.2f);  // the lookup has the car, falling toward the volume
    ASSERT_EQ(world.reset->PlayerCar.get(), car);
    // The volume's top is at -15, so a car still above -14 has not entered it before the lookup
    // finished.
    ASSERT_GT(car->transform()->position().y, -14.0f);
    // Stops at the first frame in which the car is past x 25, halfway to the start. Position and
    // speed are then read before the car can land and lose its fall speed.
    for (int i = 0; i < 120 && car->transform()->position().x < 25.0f; ++i) world.Frames(1);
    const glm::vec3 at = car->transform()->position();
    // The wide tolerance allows for the distance a fast-falling car covers within a frame.
    EXPECT_NEAR(at.y, 3.0f, 1.0f);
    EXPECT_NEAR(at.x, 50.0f, 0.5f);
    EXPECT_NEAR(at.z, 20.0f, 0.5f);
    EXPECT_NEAR(car->transform()->eulerAngles().y, 90.0f, 2.0f);
    EXPECT_LT(car->rigid()->velocity().y, -5.0f) << "the fall speed is left as it was";
}

TEST(OutMapReset, OtherBodiesAndAnUnknownCarAreLeftAlone) {
    ResetWorld world;
    // A crate falls in: not a car body.
    engine::GameObject* crate = world.engine.CreateGameObject("Crate");
    crate->AddComponent<engine::Rigidbody>();
    crate->AddComponent<engine::BoxCollider>();
    // The player's car falls in before the lookup has run.
    engine::CarController* car = world.players().SpawnVehicle(drivetest::TestCar(), {0, -12, 0},
                                                              glm::quat(1, 0, 0, 0), true, true, true);
    // Ends before the 2 s lookup. The car starts 3 above the volume's top and enters it while the
    // reset does not know it yet.
    world.Seconds(1.5f);
    // A reset would have put the car at x 50.
    EXPECT_LT(car->transform()->position().x, 1.0f);
    EXPECT_LT(crate->transform()->position().y, -10.0f);
    EXPECT_LT(crate->transform()->position().x, 1.0f);
}

}  // namespace
