#pragma once

#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "content/boot/BootScenes.h"
#include "content/drive/DriveScenes.h"
#include "engine/automation/ScriptDriver.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/PlayerVehicleManager.h"
#include "engine/vehicle/VehicleSettings.h"
#include "game/boot/BootCommands.h"
#include "game/boot/DATA.h"
#include "game/boot/GameData.h"
#include "game/boot/GameRules.h"
#include "game/boot/LoadingScript.h"
#include "game/drive/DriveCommands.h"
#include "game/drive/GoToCity.h"

namespace drivetest {

/// The garage is another part of the game: here it is its interface and the map buttons.
inline void BuildGarageWithMapButtons(engine::Scene& scene) {
    engine::GameObject* ui = scene.CreateGameObject("GarageUI");
    ui->AddComponent<engine::Canvas>();
    scene.CreateGameObject("MapButtons")->AddComponent<game::GoToCity>()->GarageUI = ui;
}

/// Whether the game's rules (stored settings applied at start, the drive hooks) are installed.
enum class GameRules { Installed, Left };

/// The real boot and map content over an in-memory store, played by the script driver, with the
/// game's rules installed unless asked otherwise. The garage is a stand-in (its interface and the
/// map buttons): the settings screen is never opened.
struct DriveGame {
    explicit DriveGame(int traffic = 0, int seed = 7, GameRules rules = GameRules::Installed)
        : prefs(engine::PlayerPrefs::OpenInMemory()), engine(Options(*this)), driver(engine) {
        engine.random().InitState(static_cast<uint32_t>(seed));
        if (rules == GameRules::Installed) game::InstallGameRules(engine, {});
        content::RegisterBootScenes(engine);
        content::RegisterDriveScenes(engine);
        engine.sceneManager().Register("Garage", BuildGarageWithMapButtons);
        game::RegisterBootCommands(driver);
        game::RegisterDriveCommands(driver);
        engine.sceneManager().LoadScene("Loading");
        Run("waitscene Garage\nframes 2");
        data().SetInt("TrafficState", traffic > 0 ? 1 : 0);
        data().SetInt("TrafficMuch", traffic);
    }
    static engine::EngineOptions Options(DriveGame& g) {
        g.log.SetEchoToStderr(false);
        engine::EngineOptions o;
        o.log = &g.log;
        o.prefs = g.prefs.get();
        return o;
    }
    /// Into a map from the garage, past the 2-s player-car lookups.
    void Enter(std::string_view map = "City") {
        engine.FindObjectOfType<game::GoToCity>()->LoadingScript->LoadLevel(std::string(map));
        Run("waitscene " + std::string(map) + "\nwait 2.5");
    }
    game::DATA& data() { return game::GameData::Of(engine); }
    engine::VehicleSettings& vehicles() { return engine::VehicleSettings::Of(engine); }
    /// Runs script lines; fails the test on a failed line. Returns what they printed.
    std::string Run(std::string_view script) {
        std::ostringstream out;
        engine::ScriptRunResult result = driver.Run(script, out);
        EXPECT_TRUE(result.ok) << result.Describe();
        return out.str();
    }
    /// One query's answer without its line end.
    std::string Ask(std::string_view query) {
        std::string answer = Run(query);
        if (!answer.empty() && answer.back() == '\n') answer.pop_back();
        return answer;
    }
    bool Active(std::string_view path) { return Ask("active " + std::string(path)) == "1"; }
    /// A bound input button pressed for one frame and let go, as the window's bindings publish it.
    void Press(std::string_view button) {
        engine::Input::Of(engine).SetButton(button, true);
        Run("frames 1");
        engine::Input::Of(engine).SetButton(button, false);
        Run("frames 3");  // the car takes gear and engine presses at its next physics step
    }
    engine::CarController* car() { return engine::PlayerVehicleManager::Of(engine).activePlayerVehicle(); }
    int Pref(std::string_view key) { return data().GetInt(key); }
    bool Logged(std::string_view fragment) const {
        for (const auto& line : log.History())
            if (line.find(fragment) != std::string::npos) return true;
        return false;
    }

    engine::Log log;
    std::unique_ptr<engine::PlayerPrefs> prefs;
    engine::Engine engine;
    engine::ScriptDriver driver;
};

}  // namespace drivetest
