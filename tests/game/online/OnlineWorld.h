/*
 * Runs the game without a display against a server address chosen by the test, and offers short
 * ways to drive and read it. The constructor stores the address and registers the scenes; a test
 * then loads one, ticks with Until() or sends script lines through Run(), and reads the result by
 * object path. The helpers share the engine of the base world, and `lastFailure` describes the
 * latest script run.
 */
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>

#include "content/boot/BootScenes.h"
#include "content/online/OnlineScenes.h"
#include "engine/automation/ScriptDriver.h"
#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "game/boot/BuildSettings.h"
#include "game/boot/DATA.h"
#include "game/boot/GameData.h"
#include "tests/support/HeadlessWorld.h"

namespace onlinetest {

/// The headless game with the boot and online content, talking to `serverUrl`.
struct OnlineWorld : testsupport::HeadlessWorld {
    explicit OnlineWorld(const std::string& serverUrl)
        : HeadlessWorld(
              testsupport::WorldOptions{}.WithStore().WithSettings().Device("online-test-machine")) {
        game::RegisterBuildSettings(buildSettings);
        auto set = buildSettings.Set("server", serverUrl);
        // An address the settings refuse stops the test at construction, before a scene could use
        // it.
        if (!set) throw std::invalid_argument(set.error());
        content::RegisterBootScenes(engine);
        content::RegisterOnlineScenes(engine);
        driver = std::make_unique<engine::ScriptDriver>(engine);
    }

    game::DATA& data() { return game::GameData::Of(engine); }
    /// Ticks until the condition holds (at most ~30 s of wall time); false when it never did.
    bool Until(const std::function<bool()>& condition) {
        // 6000 rounds of 5 ms make the 30 s, while the game clock moves up to 100 s. The sleep
        // gives the transfer threads real time to finish.
        for (int i = 0; i < 6000; ++i) {
            if (condition()) return true;
            engine.Tick(1.0f / 60.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return condition();
    }
    /// Runs script lines; returns their output (a failure is reported through `ok`).
    std::string Run(const std::string& script, bool* ok = nullptr) {
        std::ostringstream out;
        auto result = driver->Run(script, out);
        if (ok) *ok = result.ok;
        lastFailure = result.ok ? "" : result.Describe();
        return out.str();
    }
    engine::GameObject* Object(const std::string& path) { return engine.FindIncludingInactive(path); }
    bool Active(const std::string& path) {
        auto* o = Object(path);
        // A missing object counts as inactive.
        return o && o->activeInHierarchy();
    }
    std::string TextOf(const std::string& path) {
        auto* o = Object(path);
        auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
        // The placeholder carries the path, so a failed comparison names the object that had no
        // text.
        return t ? t->text : "(no text at " + path + ")";
    }
    std::string Scene() { return engine.sceneManager().activeSceneName(); }
    // While a load is pending the active scene is about to be replaced, so its name alone does not
    // count.
    bool InScene(const std::string& name) { return Scene() == name && !engine.sceneManager().loadPending(); }

    std::unique_ptr<engine::ScriptDriver> driver;
    std::string lastFailure;
};

}  // namespace onlinetest
