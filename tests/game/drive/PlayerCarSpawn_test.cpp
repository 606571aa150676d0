/*
 * Checks which car a stored selection puts on the start position, and that the "speed" command
 * reports the speed of the player's car. Both tests meet at PlayerVehicleManager: a car counts
 * only once it is the active player vehicle there.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "engine/automation/ScriptDriver.h"
#include "game/drive/DriveCommands.h"
#include "game/drive/PlayerCarSpawn.h"
#include "tests/game/drive/DriveWorld.h"

namespace {

using drivetest::DriveWorld;

TEST(PlayerCarSpawn, TheChosenCarOrCarZeroForAnIndexWithoutTemplate) {
    struct Case {
        int selected;
        const char* spawned;
        bool logged;
    };
    // Only templates 0 and 1 exist in this world. 99 and -3 therefore both fall back to car 0 and
    // leave a log line, while choosing 0 outright must not log.
    const Case cases[] = {
        {1, "1(Clone)", false}, {0, "0(Clone)", false}, {99, "0(Clone)", true}, {-3, "0(Clone)", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selected);
        DriveWorld world;
        for (int i = 0; i < 2; ++i)
            world.engine.RegisterTemplate(
                engine::Template{game::PlayerCarSpawn::TemplateName(i), drivetest::TestCar().build});
        world.data().SetInt("CAR_Selected", c.selected);
        engine::GameObject* start = world.engine.CreateGameObject("StartPos");
        start->transform()->SetPosition({5.0f, 1.0f, 7.0f});
        // The car is checked below without running a frame, so it is spawned by the time this
        // block ends. StartPos has to be assigned inside it.
        world.engine.BuildHierarchy([&] {
            world.engine.CreateGameObject("Spawn")->AddComponent<game::PlayerCarSpawn>()->StartPos = start;
        });
        engine::CarController* car = world.players().activePlayerVehicle();
        ASSERT_NE(car, nullptr);
        EXPECT_EQ(car->gameObject()->name(), c.spawned);
        EXPECT_EQ(car->gameObject()->tag(), "Player");
        EXPECT_TRUE(car->canControl);
        EXPECT_NEAR(car->transform()->position().x, 5.0f, 1e-4f);
        EXPECT_EQ(world.Logged("driving car 0"), c.logged);
    }
}

TEST(DriveCommands, SpeedPrintsThePlayerCarsSpeedOrFails) {
    DriveWorld world;
    engine::ScriptDriver driver(world.engine);
    game::RegisterDriveCommands(driver);
    std::ostringstream out;
    // Run before any car exists, and it must print nothing: the same stream is compared as a whole
    // at the end.
    engine::ScriptRunResult none = driver.Run("speed", out);
    EXPECT_FALSE(none.ok);
    EXPECT_NE(none.message.find("no player car"), std::string::npos);
    engine::CarController* car = world.players().SpawnVehicle(drivetest::TestCar(), {0, 5, 0},
                                                              glm::quat(1, 0, 0, 0), true, true, true);
    // No frame runs between this line and the command, so the controller cannot recompute the
    // value.
    car->speed = 42.5f;
    ASSERT_TRUE(driver.Run("speed", out).ok);
    EXPECT_EQ(out.str(), "42.5\n");
}

}  // namespace
