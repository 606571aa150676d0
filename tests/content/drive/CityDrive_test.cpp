#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "content/boot/BootScenes.h"
#include "content/drive/CityMap.h"
#include "content/drive/DriveScenes.h"
#include "engine/automation/ScriptDriver.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/minimap/MapItem.h"
#include "engine/minimap/MinimapView.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/traffic/TrafficSpawner.h"
#include "engine/ui/Canvas.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/PlayerVehicleManager.h"
#include "game/boot/BootCommands.h"
#include "game/boot/DATA.h"
#include "game/boot/GameData.h"
#include "game/boot/LoadingScript.h"
#include "game/drive/DriveCommands.h"
#include "game/drive/GoToCity.h"
#include "game/multiplayer/VornikNetworkManager.h"

namespace {

// The garage is built by another part of the game: here it is its interface and the map buttons.
void BuildGarageWithMapButtons(engine::Scene& scene) {
    // The interface and the map buttons are separate objects, and the buttons component is handed
    // the interface it works with.
    engine::GameObject* ui = scene.CreateGameObject("GarageUI");
    ui->AddComponent<engine::Canvas>();
    scene.CreateGameObject("MapButtons")->AddComponent<game::GoToCity>()->GarageUI = ui;
}

// The real boot and map content over an in-memory store, played by the script driver.
struct ScriptedGame {
    ScriptedGame() : prefs(engine::PlayerPrefs::OpenInMemory()), engine(Options(*this)), driver(engine) {
        // Scenes and commands are registered before the first load, because the loading scene
        // leads on to the garage by name and the scripts use the commands.
        content::RegisterBootScenes(engine);
        content::RegisterDriveScenes(engine);
        engine.sceneManager().Register("Garage", BuildGarageWithMapButtons);
        game::RegisterBootCommands(driver);
        game::RegisterDriveCommands(driver);
        engine.sceneManager().LoadScene("Loading");
    }
    // Runs while the game is still being constructed, so it may touch only the log and the store,
    // which are built before the engine.
    static engine::EngineOptions Options(ScriptedGame& g) {
        g.log.SetEchoToStderr(false);
        engine::EngineOptions o;
        o.log = &g.log;
        // The engine gets a plain pointer; the store stays owned by the harness.
        o.prefs = g.prefs.get();
        return o;
    }
    game::DATA& data() { return game::GameData::Of(engine); }
    /// Runs script lines; fails the test on a failed line. Returns what they printed.
    std::string Run(std::string_view script) {
        std::ostringstream out;
        engine::ScriptRunResult result = driver.Run(script, out);
        // A failed line marks the test as failed but does not stop it, so the output so far is
        // still returned.
        EXPECT_TRUE(result.ok) << result.Describe();
        return out.str();
    }
    // Reads the number at the start of the printed text; text without one would throw.
    float Speed() { return std::stof(Run("speed")); }
    // Null while there is no active car, as in the shared city before hosting, so tests check it
    // before use.
    engine::CarController* car() { return engine::PlayerVehicleManager::Of(engine).activePlayerVehicle(); }

    // The order matters: members are built from top to bottom and destroyed in reverse. The engine
    // needs the log and the store, and the driver needs the engine.
    engine::Log log;
    std::unique_ptr<engine::PlayerPrefs> prefs;
    engine::Engine engine;
    engine::ScriptDriver driver;
};

TEST(CityDrive, TheSharedCityPanelLeadsBackToTheGarageGivingUpAJoin) {
    ScriptedGame game;
    game.Run("waitscene Garage\nframes 2");
    game.engine.FindObjectOfType<game::GoToCity>()->LoadingScript->LoadLevel("CityLocalMulti");
    game.Run("waitscene CityLocalMulti\nframes 2");
    EXPECT_EQ(game.car(), nullptr) << "no car before a game is hosted or joined";
    // A join to an address where nobody answers is still under way when the player goes back.
    game.Run(
        "type MultiplayerCanvas/MultyPlayerPanel/IPInput 127.0.0.1\n"
        "click MultiplayerCanvas/MultyPlayerPanel/JoinButton\n"
        "frames 2\n"
        "click MultiplayerCanvas/MultyPlayerPanel/BackButton\n"
        "waitscene Garage");
    // Going back must drop the pending join, so the network state in the garage reads as offline
    // with zero counts.
    EXPECT_EQ(game.Run("net"), "offline 0 0 0\n");
}

TEST(CityDrive, FromTheGarageIntoTheCityDrivingBrakingPausingAndBack) {
    ScriptedGame game;
    game.Run("waitscene Garage\nframes 2");
    // Settings are written in the garage, before the City is entered with the next command.
    game.data().SetInt("TrafficState", 0);  // an empty road ahead
    game.data().SetInt("CAR_Selected", 4);
    game.Run("call GoToCity.LoadCity\nwaitscene City\nframes 2");
    EXPECT_EQ(game.Run("pref int OCC"), "1\n");
    ASSERT_NE(game.car(), nullptr);
    // The chosen number 4 becomes the name of the car's object, which shows that the selection
    // reached the map.
    EXPECT_EQ(game.car()->gameObject()->name(), "4(Clone)");
    EXPECT_EQ(game.car()->gameObject()->tag(), "Player");
    EXPECT_EQ(game.Run("active StopGameCanvas/StopGamePanel"), "0\n");
    EXPECT_FLOAT_EQ(engine::Camera::main(game.engine)->farClipPlane, 250.0f) << "the first-run CameraFar";

    game.Run("wait 2.5\ndrive gas 1");
    float top = 0.0f;
    // At most 60 steps of half a second, so the car has 30 seconds of game time to reach 60; the
    // loop ends early once it does.
    for (int i = 0; i < 60 && top < 60.0f; ++i) {
        game.Run("wait 0.5");
        top = game.Speed();
    }
    EXPECT_GE(top, 60.0f);
    game.Run("drive gas 0\ndrive brake 1");
    // Starts from the speed just reached, so the loop cannot end before the brake has worked.
    float speed = top;
    // Checked every frame: held at a standstill, the brake pedal backs the car up.
    for (int i = 0; i < 1800 && speed >= 1.0f; ++i) {
        game.Run("frames 1");
        speed = game.Speed();
    }
    EXPECT_LT(speed, 1.0f);
    game.Run("drive brake 0");
    // Only x is compared: the road runs along z, so the distance driven is free while sideways
    // drift must stay within 3.
    EXPECT_NEAR(game.car()->transform()->position().x, content::CityMap::Start.x, 3.0f)
        << "straight up the road";

    game.Run("click StopGameCanvas/StopGameButton");
    EXPECT_EQ(game.Run("active StopGameCanvas/StopGamePanel"), "1\n");
    // Pausing takes the controls from the car as well as showing the panel, and continuing has to
    // undo both.
    EXPECT_FALSE(game.car()->canControl);
    game.Run("click StopGameCanvas/StopGamePanel/ContinueGameButton");
    EXPECT_EQ(game.Run("active StopGameCanvas/StopGamePanel"), "0\n");
    EXPECT_TRUE(game.car()->canControl);

    game.Run("click StopGameCanvas/StopGameButton\nclick StopGameCanvas/StopGamePanel/BackToGarageButton");
    game.Run("waitscene Garage\nframes 2");
    EXPECT_EQ(game.Run("scene"), "Garage\n");
    EXPECT_EQ(game.Run("pref int OCC"), "1\n") << "only the city entry counts";
}

TEST(CityDrive, TrafficFollowsTheSettings) {
    struct Case {
        int state, much;
        size_t expectedAtMost;
        bool some;
    };
    // With traffic off, an amount of 10 must still give no cars; with it on, an amount of 4 must
    // give between 1 and 4.
    const Case cases[] = {{0, 10, 0, false}, {1, 4, 4, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        ScriptedGame game;
        game.Run("waitscene Garage\nframes 2");
        game.data().SetInt("TrafficState", c.state);
        game.data().SetInt("TrafficMuch", c.much);
        game.data().SetInt("TrafficDis", 150);
        // Three seconds of play give the spawner time to place cars before they are counted.
        game.Run("call GoToCity.LoadCity\nwaitscene City\nwait 3");
        auto* spawner = game.engine.FindObjectOfType<engine::TrafficSpawner>(true);
        ASSERT_NE(spawner, nullptr);
        const size_t cars = spawner->cars().size();
        EXPECT_LE(cars, c.expectedAtMost);
        EXPECT_EQ(cars > 0, c.some);
    }
}

TEST(CityDrive, EveryMapHasItsPauseMenuCarAndCamera) {
    for (const char* map : {"City", "Airport", "Parking", "CityLocalMulti"}) {
        SCOPED_TRACE(map);
        ScriptedGame game;
        game.Run("waitscene Garage\nframes 2");
        // Loads by scene name through the same loader the buttons component holds, so one loop can
        // cover all four maps.
        game.engine.FindObjectOfType<game::GoToCity>()->LoadingScript->LoadLevel(map);
        game.Run(std::string("waitscene ") + map + "\nframes 2");
        if (std::string(map) == "CityLocalMulti") {
            // The shared city's cars come from the network: host a game (on any free port).
            auto* manager = game.engine.FindObjectOfType<game::VornikNetworkManager>();
            ASSERT_NE(manager, nullptr);
            manager->networkPort = 0;
            ASSERT_TRUE(manager->StartHost()) << manager->lastError;
            // The host's car is looked for only after a few frames, not straight after hosting.
            game.Run("frames 3");
        }
        ASSERT_NE(game.car(), nullptr);
        EXPECT_NE(game.engine.Find("StopGameCanvas/StopGameButton"), nullptr);
        EXPECT_NE(game.engine.FindIncludingInactive("StopGameCanvas/StopGamePanel/RestartGameButton"),
                  nullptr);
        EXPECT_NE(game.engine.Find("DrivingControlsCanvas"), nullptr);
        EXPECT_NE(game.engine.Find("StartPos"), nullptr);
        const float far = engine::Camera::main(game.engine)->farClipPlane;
        // Only the City takes the stored view distance of 250; the other three maps keep 1000.
        EXPECT_FLOAT_EQ(far, std::string(map) == "City" ? 250.0f : 1000.0f);
        // The minimap: centred on the player's car, with the map's roads or walls and the player's marker.
        auto* minimap = game.engine.FindObjectOfType<engine::MinimapView>();
        ASSERT_NE(minimap, nullptr);
        size_t areas = 0;
        bool player = false;
        for (const engine::MinimapIcon& icon : minimap->Icons()) {
            // Counts roads and blocks together, since a map may draw either kind; one of them is
            // enough.
            areas += icon.icon == "road" || icon.icon == "block" ? 1 : 0;
            // Stays true once the player's icon has been seen, whatever icons follow.
            player = player || icon.item->gameObject() == game.car()->gameObject();
        }
        EXPECT_GT(areas, 0u);
        EXPECT_TRUE(player);
        game.Run("wait 1");
        // After a second without input, a car that fell through the ground or slid away would be
        // fast or below -1.
        EXPECT_LT(game.car()->speed, 5.0f) << "the car stands on the ground at the start";
        EXPECT_GT(game.car()->transform()->position().y, -1.0f);
    }
}

}  // namespace
