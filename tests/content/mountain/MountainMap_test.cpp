// The mountain map as its bundle carries it: the road data, and the whole way from the garage's
// button through the bundle into the map and back, with the real content.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include <glm/geometric.hpp>

#include "content/Content.h"
#include "content/mountain/MountainMap.h"
#include "content/mountain/MountainRoad.h"
#include "engine/automation/ScriptDriver.h"
#include "engine/bundle/BundleScene.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/traffic/TrafficSpawner.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/PlayerVehicleManager.h"
#include "engine/vehicle/VehicleSettings.h"
#include "game/boot/DATA.h"
#include "game/boot/GameData.h"
#include "game/content/AssetDownloader.h"
#include "game/drive/ChalosMapTraffic.h"
#include "game/drive/GoToCity.h"
#include "game/drive/StopGame.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Reads the road from the source tree, not from a packed bundle. A file that cannot be opened
// gives an empty string.
std::string RoadText() {
    std::ifstream in(fs::path(VORNIK_SOURCE_DIR) / "assets/bundles/chalosmap/road.json");
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A parse error is recorded without ending the test, and a default road is handed back so that the
// caller has something to work on.
content::MountainRoad Road() {
    auto road = content::MountainRoad::Parse(RoadText());
    EXPECT_TRUE(road) << road.error();
    return road ? *road : content::MountainRoad{};
}

TEST(MountainRoadTest, SeveralKilometresOfClimbsAndHairpinsThatNeverCrossThemselves) {
    const content::MountainRoad road = Road();
    const auto segments = road.Segments();
    ASSERT_FALSE(segments.empty());
    EXPECT_GT(road.Length(), 4000.0f);
    // The net height from the road's first point to its last; dips on the way are not added up.
    const float climb = segments.back().to.y - segments.front().from.y;
    EXPECT_GT(climb, 250.0f);
    // A hairpin spans a run of segments and is counted where the run ends: flags 0 1 1 1 0 1 0
    // give 2. A run reaching the last segment would not be counted.
    int hairpins = 0;
    for (size_t i = 0; i + 1 < segments.size(); ++i)
        if (segments[i].hairpin && !segments[i + 1].hairpin) ++hairpins;
    EXPECT_GE(hairpins, 4);
    // No two stretches of road meet (apart from neighbours along the road) unless far apart in height.
    for (size_t i = 0; i < segments.size(); ++i)
        for (size_t j = i + 1; j < segments.size(); ++j) {
            // Segments less than 80 m apart along the road are neighbours and naturally lie close
            // together.
            if (segments[j].distance - segments[i].distance < 80.0f) continue;
            const glm::vec3 a = segments[i].from, b = segments[j].from;
            const float flat = glm::length(glm::vec2(a.x - b.x, a.z - b.z));
            // Compares the segments' starting points, seen from above. With a 9 m wide road, two
            // starts 18 m or less apart must differ by more than 8 m in height. The first pair
            // that breaks this ends the test.
            ASSERT_TRUE(flat > road.width * 2.0f || std::abs(a.y - b.y) > 8.0f)
                << "segments " << i << " and " << j << " are " << flat << " m apart";
        }
    // Every step of the road is short and turns little, so the boxes close up.
    for (const auto& s : segments) {
        // The small margins here and on the turn leave room for rounding in the generated
        // segments.
        EXPECT_LE(glm::length(s.to - s.from), road.segmentLength + 0.5f);
        EXPECT_LE(std::abs(s.turn), road.maxTurnPerSegment + 0.01f);
    }
    for (float d : road.pickups) EXPECT_LE(d, road.Length());
}

TEST(MountainRoadTest, BadDataNamesTheEntry) {
    // Changes the first occurrence only. A pattern no longer found in road.json fails the test, so
    // a case cannot go on unnoticed with unchanged data.
    auto replaced = [](std::string text, const std::string& from, const std::string& to) {
        const size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    };
    const std::string good = RoadText();
    // Apart from the bare brace, each case is the good road with a single change, so the error can
    // only come from that entry. Width 9.0 turned into 90.0, for example, must give an error
    // containing "road: width 90".
    const std::pair<std::string, const char*> cases[] = {
        {"{", "not a JSON object"},
        {replaced(good, "\"width\": 9.0", "\"width\": 90.0"), "road: width 90"},
        {replaced(good, "\"kind\": \"hairpin\"", "\"kind\": \"loop\""), "pieces["},
        {replaced(good, "\"grade\": 0.07", "\"grade\": 0.7"), "grade 0.7"},
        {replaced(good, "\"pickups\": [", "\"pickups\": [999999, "), "past the road's end"},
        {replaced(good, "\"lake\"", "\"pond\""), "valley: lake"},
    };
    for (const auto& [text, message] : cases) {
        auto road = content::MountainRoad::Parse(text);
        ASSERT_FALSE(road) << message;
        EXPECT_NE(road.error().find(message), std::string::npos) << road.error();
    }
}

// The real game content over an in-memory store and a temporary persistent-data folder.
struct MountainGame {
    // Returns with the garage loaded and two frames run, so a test can click its buttons at once.
    MountainGame() : prefs(engine::PlayerPrefs::OpenInMemory()), engine(Options(*this)), driver(engine) {
        content::RegisterContent(engine);
        content::AddScriptCommands(driver);
        engine.sceneManager().LoadScene(content::StartScene());
        Run("waitscene Garage 20\nframes 2");
    }
    // Runs while the game is still being constructed: it may touch the folder, the log and the
    // store, which exist by then, but not the engine or the driver.
    static engine::EngineOptions Options(MountainGame& g) {
        g.log.SetEchoToStderr(false);
        engine::EngineOptions o;
        o.log = &g.log;
        o.prefs = g.prefs.get();
        o.persistentDataPath = g.dir.path() / "persistent";
        return o;
    }
    // A failing script is recorded but does not stop the test; whatever it printed until then is
    // still returned.
    std::string Run(std::string_view script) {
        std::ostringstream out;
        engine::ScriptRunResult result = driver.Run(script, out);
        EXPECT_TRUE(result.ok) << result.Describe();
        return out.str();
    }
    /// Frames with a little wall time each (the bundle is read on another thread), until `done`, ~30 s at
    /// most.
    bool WaitFor(const std::function<bool()>& done) {
        // 6000 rounds of 5 ms sleep make the 30 s; the time the frames themselves take comes on
        // top.
        for (int i = 0; i < 6000; ++i) {
            if (done()) return true;
            Run("frames 1");
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // Asked once more, so that a condition met by the very last frame still counts.
        return done();
    }
    // Searches the whole history for a part of a line, so a message logged earlier in the same
    // game matches too.
    bool Logged(const std::string& part) const {
        for (const auto& line : log.History())
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    bool InMountains() { return engine.sceneManager().activeSceneName() == "chalosmap"; }
    game::DATA& data() { return game::GameData::Of(engine); }
    // Lies under the persistent-data path that Options gives the engine.
    fs::path BundleFile() const { return dir.path() / "persistent" / "AssetData" / "chalosmap.vbundle"; }
    // Packs the bundle from the source folder, writes it where the game looks for it, and stores
    // the values that mark it as installed. A failed ASSERT returns from this method only, not
    // from the test that called it.
    void InstallBundle() {
        auto bundle = engine::PackBundleFolder(fs::path(VORNIK_SOURCE_DIR) / "assets/bundles/chalosmap");
        ASSERT_TRUE(bundle) << bundle.error();
        fs::create_directories(BundleFile().parent_path());
        // WriteFile's result tests true on an error, hence the negated check.
        ASSERT_FALSE(bundle->WriteFile(BundleFile()));
        data().SetBool("chalosmap_Active", true);
        data().SetInt("chalosmap_Bundle", 1);
        data().prefs().SetInt(game::AssetDownloader::BuildCodeKey, 1);
    }
    engine::CarController* car() { return engine::PlayerVehicleManager::Of(engine).activePlayerVehicle(); }
    game::AssetDownloader* offer() { return engine.FindObjectOfType<game::AssetDownloader>(true); }
    bool garageUiShown() { return engine.Find("Canvas/GarageUI") != nullptr; }

    // The order of these members matters: they are constructed from top to bottom, and the
    // engine's options take the folder's path and plain pointers to the log and the store.
    // Destruction runs the other way, so the driver goes first, then the engine, and what they use
    // goes last.
    testsupport::TempFolder dir{"vornik-mountain"};
    engine::Log log;
    std::unique_ptr<engine::PlayerPrefs> prefs;
    engine::Engine engine;
    engine::ScriptDriver driver;
};

TEST(MountainMapTest, AMissingBundleLeavesThePlayerInTheGarageWithTheOfferShownAgain) {
    MountainGame game;
    // The store says installed by this build, but the file is gone.
    game.data().SetBool("chalosmap_Active", true);
    game.data().prefs().SetInt(game::AssetDownloader::BuildCodeKey, 1);
    game.Run("click Canvas/GarageUI/DownPanel/StartGame\nframes 2");
    ASSERT_NE(game.offer(), nullptr);
    // The stored flag alone keeps the offer hidden; the missing file is noticed only when the map
    // is chosen.
    EXPECT_FALSE(game.offer()->DownloadPanel->activeSelf());
    game.Run("click Canvas/GarageUI/Maps/LoadChalos");
    // The failure arrives some frames after the click, so the test waits for its log line and then
    // gives the interface two frames to follow.
    ASSERT_TRUE(game.WaitFor([&] { return game.Logged("offering the download again"); }));
    game.Run("frames 2");
    EXPECT_EQ(game.engine.sceneManager().activeSceneName(), "Garage");
    EXPECT_TRUE(game.garageUiShown());
    EXPECT_TRUE(game.offer()->DownloadPanel->activeSelf());
    EXPECT_TRUE(game.offer()->DownloadBtn->gameObject()->activeInHierarchy());
    EXPECT_FALSE(game.offer()->LevelSelect->interactable);
    // The flag set at the start has been cleared, so the stored state agrees with the missing file
    // again.
    EXPECT_FALSE(game.data().GetBool("chalosmap_Active"));
}

TEST(MountainMapTest, ACorruptBundleIsRefusedTheSameWay) {
    MountainGame game;
    game.InstallBundle();
    std::string image;
    {
        // The inner scope closes the file before it is written again.
        std::ifstream in(game.BundleFile(), std::ios::binary);
        image.assign(std::istreambuf_iterator<char>(in), {});
    }
    // Flips one bit in the middle byte. The file keeps its size, so only a check of its contents
    // can tell the difference.
    image[image.size() / 2] ^= 0x01;
    // The temporary stream is flushed and closed at the end of this statement, before the game
    // opens the file.
    std::ofstream(game.BundleFile(), std::ios::binary) << image;
    game.Run("click Canvas/GarageUI/DownPanel/StartGame\nframes 2\nclick Canvas/GarageUI/Maps/LoadChalos");
    ASSERT_TRUE(game.WaitFor([&] { return game.Logged("offering the download again"); }));
    game.Run("frames 2");
    EXPECT_EQ(game.engine.sceneManager().activeSceneName(), "Garage");
    EXPECT_TRUE(game.garageUiShown());
    EXPECT_TRUE(game.offer()->DownloadPanel->activeSelf());
    // Tells this refusal from that of a missing file, which ends in the same offer.
    EXPECT_TRUE(game.Logged("checksum"));
}

TEST(MountainMapTest, FromTheGarageOntoTheMountainRoadAndBack) {
    MountainGame game;
    game.InstallBundle();
    game.Run("click Canvas/GarageUI/DownPanel/StartGame\nframes 2");
    // With the bundle installed the map can be chosen; after a refused load this button is not
    // interactable.
    EXPECT_TRUE(game.offer()->LevelSelect->interactable);
    game.Run("click Canvas/GarageUI/Maps/LoadChalos");
    ASSERT_TRUE(game.WaitFor([&] { return game.InMountains(); }));
    game.Run("wait 2.5");
    EXPECT_FALSE(fs::exists(game.BundleFile().string() + ".part"));
    ASSERT_NE(game.car(), nullptr);
    const glm::vec3 start = game.car()->transform()->position();
    EXPECT_GT(start.y, 10.0f) << "the car stands on the start pad above the valley";

    // The map's own rules: five traffic cars to start with, the slider in the pause menu, the
    // simulation preset of a fresh install.
    auto* traffic = game.engine.FindObjectOfType<game::ChalosMapTraffic>();
    ASSERT_NE(traffic, nullptr);
    EXPECT_EQ(traffic->TStraffic->numberOfCars, 5);
    EXPECT_EQ(traffic->TrafficSlider->value(), 5.0f);
    EXPECT_EQ(engine::VehicleSettings::Of(game.engine).behaviorType, engine::BehaviorType::Simulation);
    EXPECT_NE(game.engine.FindIncludingInactive("CargoJob/PickupPoints/Pickup0"), nullptr);
    EXPECT_NE(game.engine.FindIncludingInactive("CargoJob/DeliveryPoints/Delivery0"), nullptr);
    EXPECT_NE(game.engine.Find("StopGameCanvas/StopGameButton"), nullptr);

    // Along the first straight of the road, and still on it.
    game.Run("drive gas 1\nwait 6\ndrive gas 0");
    // More than 40 m in a straight line within 6 s, while the height stays within 2 m of the
    // start: a car that had left the road down the slope would fail the second check.
    const glm::vec3 moved = game.car()->transform()->position();
    EXPECT_GT(glm::length(moved - start), 40.0f);
    EXPECT_NEAR(moved.y, start.y, 2.0f);
    // The script's "speed" command prints a number, which is read back from the output; the gas
    // has been released by then.
    EXPECT_GT(std::stof(game.Run("speed")), 20.0f);

    // The restart button does nothing here; the pause menu goes back to the garage.
    game.Run("call StopGame.RestartGame\nframes 5");
    // The frames in between give a wrongly started scene change time to show.
    EXPECT_EQ(game.engine.sceneManager().activeSceneName(), "chalosmap");
    game.Run("call StopGame.LoadGarage\nwaitscene Garage 20\nframes 2");
    EXPECT_TRUE(game.garageUiShown());
    // Once its scene was built the bundle was let go.
    EXPECT_FALSE(game.engine.sceneManager().HasScene("chalosmap"));
}

TEST(MountainMapTest, TheDriftChoiceAndTheMapSwitchThatFindsNoBundle) {
    MountainGame game;
    game.InstallBundle();
    // Set before the map loads, since the map picks its driving preset from it; without it a fresh
    // install gets Simulation, as the test above shows.
    game.data().SetInt("ChalosRaceMode", 1);
    // Calls the loading method directly, without going through the map chooser's button.
    game.Run("call GoToCity.LoadChalos");
    ASSERT_TRUE(game.WaitFor([&] { return game.InMountains(); }));
    game.Run("wait 2.5");
    EXPECT_EQ(engine::VehicleSettings::Of(game.engine).behaviorType, engine::BehaviorType::Drift);
    // The bundle is gone now: switching to the mountain map from its own pause menu keeps the car.
    fs::remove(game.BundleFile());
    game.Run("call StopGame.LoadChalosMap");
    // Here the load starts from the map itself, so the test waits for the general failure message,
    // not for the garage's renewed offer.
    ASSERT_TRUE(game.WaitFor([&] { return game.Logged("could not be loaded"); }));
    game.Run("frames 2");
    EXPECT_EQ(game.engine.sceneManager().activeSceneName(), "chalosmap");
    // The failed switch must leave the player in the running map with a car that is still active.
    ASSERT_NE(game.car(), nullptr);
    EXPECT_TRUE(game.car()->gameObject()->activeInHierarchy());
}

}  // namespace
