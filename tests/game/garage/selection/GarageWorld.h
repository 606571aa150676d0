#pragma once

#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "content/Content.h"
#include "content/garage/GarageScene.h"
#include "engine/automation/ScriptDriver.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/boot/DATA.h"
#include "game/boot/GameData.h"
#include "game/boot/SceneNames.h"
#include "game/garage/CarSelectionV3.h"
#include "tests/support/HeadlessWorld.h"

namespace garagetest {

/// The game as the program registers it (plus the garage), headless over an in-memory store, on
/// the desktop role (no presence report to a server), with a script driver that knows the game's
/// commands. Its log is kept quiet and readable.
struct GarageWorld : testsupport::HeadlessWorld {
    GarageWorld() : HeadlessWorld(testsupport::WorldOptions{}.WithStore().OnDesktop()), driver(engine) {
        content::RegisterContent(engine);
        content::RegisterGarageScene(engine);
        content::AddScriptCommands(driver);
    }

    game::DATA& data() { return game::GameData::Of(engine); }
    game::CarSelectionV3* dealer() { return engine.FindObjectOfType<game::CarSelectionV3>(); }

    /// Runs a script; the output lines, or the failure with what was printed before it.
    std::string Run(std::string_view script) {
        std::ostringstream out;
        const engine::ScriptRunResult result = driver.Run(script, out);
        if (!result.ok) return "FAILED " + result.Describe() + "\n" + out.str();
        return out.str();
    }
    /// Boots through "Loading" (first-run defaults) into the garage and lets it start.
    std::string Boot() {
        engine.sceneManager().LoadScene(game::SceneNames::Loading);
        return Run("waitscene Garage 30\nframes 2\n");
    }

    engine::ScriptDriver driver;
};

}  // namespace garagetest
