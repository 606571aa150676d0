#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "content/Content.h"
#include "engine/automation/ScriptDriver.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/PlayerVehicleManager.h"
#include "game/boot/DATA.h"
#include "game/boot/GameData.h"

namespace challengetest {

/// The whole game (every scene of the content) over an in-memory store, played by the script
/// driver the way `vornik --headless --script` plays it. A shared store plays a later run of the
/// same installation.
struct ChallengeGame {
    explicit ChallengeGame(engine::PlayerPrefs* shared = nullptr)
        : own(shared ? nullptr : engine::PlayerPrefs::OpenInMemory()),
          prefs(shared ? shared : own.get()),
          engine(Options(*this)),
          driver(engine) {
        content::RegisterContent(engine);
        content::AddScriptCommands(driver);
        engine.sceneManager().LoadScene(content::StartScene());
    }
    static engine::EngineOptions Options(ChallengeGame& g) {
        g.log.SetEchoToStderr(false);
        engine::EngineOptions o;
        o.log = &g.log;
        o.prefs = g.prefs;
        o.seed = 7;
        return o;
    }
    game::DATA& data() { return game::GameData::Of(engine); }
    engine::PlayerPrefs& plain() { return *prefs; }
    /// Runs script lines; fails the test on a failed line. Returns what they printed.
    std::string Run(std::string_view script) {
        std::ostringstream out;
        engine::ScriptRunResult result = driver.Run(script, out);
        EXPECT_TRUE(result.ok) << result.Describe();
        return out.str();
    }
    /// One printed line without its line break.
    std::string Ask(std::string_view query) {
        std::string line = Run(query);
        if (!line.empty() && line.back() == '\n') line.pop_back();
        return line;
    }
    engine::CarController* car() { return engine::PlayerVehicleManager::Of(engine).activePlayerVehicle(); }
    /// Boots to the garage.
    void Boot() { Run("waitscene Garage 30\nframes 2"); }

    std::unique_ptr<engine::PlayerPrefs> own;
    engine::PlayerPrefs* prefs;
    engine::Log log;
    engine::Engine engine;
    engine::ScriptDriver driver;
};

}  // namespace challengetest
