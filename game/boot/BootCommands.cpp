/*
 * Lets an automation script inspect stored values and wait for a scene. The handlers find the
 * game's data through the engine of the running command, so registration keeps no state of its
 * own. Queries answer at once, while the scene wait hands the driver a condition to test until it
 * holds or times out.
 */
#include "game/boot/BootCommands.h"

#include <memory>
#include <string>

#include "engine/automation/ScriptDriver.h"
#include "engine/core/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/boot/DATA.h"
#include "game/boot/GameData.h"
#include "game/boot/ValueText.h"

namespace game {

void RegisterBootCommands(engine::ScriptDriver& driver) {
    driver.AddCommand("pref", "int|float|bool|string KEY", 2, 2, [](engine::ScriptCommand& c) {
        DATA& data = GameData::Of(c.engine());
        const std::string& kind = c.arg(1);
        const std::string& key = c.arg(2);
        if (kind == "int")
            c.Print(ValueText::FromInt(data.GetInt(key)));
        else if (kind == "float")
            c.Print(ValueText::FromFloat(data.GetFloat(key)));
        else if (kind == "bool")
            c.Print(ValueText::FromBool(data.GetBool(key)));
        else if (kind == "string")
            c.Print(data.GetString(key));
        else
            return engine::CommandResult::Fail("pref: unknown kind '" + kind +
                                               "' (int, float, bool or string)");
        return engine::CommandResult::Ok();
    });
    // Reads the preference store directly instead of going through DATA, so it shows entries as
    // the platform store holds them.
    driver.AddCommand("plain", "int|string KEY", 2, 2, [](engine::ScriptCommand& c) {
        engine::PlayerPrefs& prefs = GameData::Of(c.engine()).prefs();
        const std::string& kind = c.arg(1);
        if (kind == "int")
            c.Print(ValueText::FromInt(prefs.GetInt(c.arg(2))));
        else if (kind == "string")
            c.Print(prefs.GetString(c.arg(2)));
        else
            return engine::CommandResult::Fail("plain: unknown kind '" + kind + "' (int or string)");
        return engine::CommandResult::Ok();
    });
    driver.AddCommand("has", "KEY", 1, 1, [](engine::ScriptCommand& c) {
        c.Print(GameData::Of(c.engine()).Exist(c.arg(1)) ? "1" : "0");
        return engine::CommandResult::Ok();
    });
    driver.AddCommand("waitscene", "NAME [SECONDS]", 1, 2, [](engine::ScriptCommand& c) {
        double timeout = c.driver().untilTimeout;
        // Arguments are numbered from 1, so a count above 2 means SECONDS was given; otherwise the
        // driver's own timeout applies.
        if (c.argCount() > 2) {
            auto seconds = c.Number(2);
            if (!seconds) return engine::CommandResult::Fail(seconds.error());
            if (*seconds <= 0) return engine::CommandResult::Fail("waitscene: SECONDS must be positive");
            timeout = *seconds;
        }
        // Done once the scene is active and one frame has run in it, so its components have started
        // and a click on its buttons reaches them as a player's would.
        engine::Engine& engine = c.engine();
        std::string name = c.arg(1);
        // The condition is tested repeatedly after this handler has returned, so the name is
        // captured by value and the frame number lives in shared storage. -1 means the scene is
        // not active yet.
        auto activeSince = std::make_shared<int64_t>(-1);
        return engine::CommandResult::Until(
            [&engine, name, activeSince] {
                engine::SceneManager& scenes = engine.sceneManager();
                // Losing the scene or starting another load restarts the wait, so an earlier
                // sighting does not count.
                if (scenes.activeSceneName() != name || scenes.loadPending()) {
                    *activeSince = -1;
                    return false;
                }
                // If the scene is first seen in frame 120, that test yields 120 > 120, which is
                // false; the wait ends in frame 121.
                if (*activeSince < 0) *activeSince = engine.time().frameCount();
                return engine.time().frameCount() > *activeSince;
            },
            timeout, "scene " + name);
    });
}

}  // namespace game
