/*
 * Drives the steering choice and the key binding panel with clicks and scripted key presses, then
 * compares the labels on the screen with the binding table. The tilt test builds its own worlds,
 * because the sensor has to be set before the screen opens. The others use a fixture that walks to
 * the keys panel first; gtest builds it anew for each test, so a changed binding does not reach
 * the next one.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/automation/ScriptDriver.h"
#include "engine/input/KeyBindings.h"
#include "engine/text/BidiText.h"
#include "engine/ui/Button.h"
#include "engine/ui/UI.h"
#include "game/boot/BootCommands.h"
#include "tests/game/settings/SettingsWorld.h"

namespace settingstest {
namespace {

// Tilt steering can be chosen only where a motion sensor is; elsewhere the screen says why.
TEST(ControlsScreen, TiltIsOfferedOnlyWithAMotionSensor) {
    for (bool sensor : {false, true}) {
        ScreenWorld w;
        w.motionSensor = sensor;
        w.Open();
        w.Frames(1);
        ASSERT_TRUE(engine::UI::Click(w.Object("Controller")));
        engine::GameObject& gyro = w.Object("ControllerPanel/Gyro");
        EXPECT_EQ(gyro.GetComponent<engine::Button>()->interactable, sensor) << sensor;
        EXPECT_EQ(w.Object("ControllerPanel/GyroUnavailable").activeInHierarchy(), !sensor) << sensor;
        // Clicking a button that is not interactable returns an error. ControlWith then reads 2,
        // against 1 after an accepted click on the tilt button.
        EXPECT_EQ(engine::UI::Click(gyro).ok(), sensor) << sensor;
        EXPECT_EQ(w.data().GetInt("ControlWith"), sensor ? 1 : 2) << sensor;
    }
    ScreenWorld w;
    w.motionSensor = false;
    w.Open();
    w.Frames(1);
    // Set while the screen is already open: the screen has to pick up the change on a later frame,
    // not only when it opens.
    engine::Input::Of(w.engine).accelerometerSupported = true;  // a gamepad with a sensor plugged in
    w.Frames(1);
    EXPECT_TRUE(w.Object("ControllerPanel/Gyro").GetComponent<engine::Button>()->interactable);
    // Uses activeSelf() because the controller panel was not clicked open in this world, and
    // activeInHierarchy() is false for whatever lies under a closed panel.
    EXPECT_FALSE(w.Object("ControllerPanel/GyroUnavailable").activeSelf());
}

struct KeysScreen : ::testing::Test {
    ScreenWorld w;
    // Initialised from `w.engine`, so it must stay declared after `w`.
    engine::ScriptDriver driver{w.engine};
    void SetUp() override {
        w.Open();
        game::RegisterBootCommands(driver);
        Run("frames 1\nclick Canvas/Settings/Controller\nclick Canvas/Settings/ControllerPanel/Keys");
    }
    // A script that fails also fails the test, with the output so far in the message. The returned
    // text has one line per answer, such as "1\n0\n" for two `active` queries.
    std::string Run(const std::string& script) {
        std::ostringstream out;
        const auto result = driver.Run(script, out);
        EXPECT_TRUE(result.ok) << result.Describe() << "\n" << out.str();
        return out.str();
    }
    // Chooses a slot and presses a key, as the player does.
    void Rebind(const std::string& action, int slot, const std::string& key) {
        // A frame follows both the press and the release, so the screen sees the key go down and
        // the key is up again before the next step.
        Run("click Canvas/Settings/KeysPanel/Key_" + action + "/Key" + std::to_string(slot) + "\nkey " + key +
            " down\nframes 1\nkey " + key + " up\nframes 1");
    }
    std::string Slot(const std::string& action, int slot) {
        return w.Object("KeysPanel/Key_" + action + "/Key" + std::to_string(slot) + "/Text")
            .GetComponent<engine::Text>()
            ->text;
    }
    std::string Message() { return w.Object("KeysPanel/Message").GetComponent<engine::Text>()->text; }
    // The result of Find() is dereferenced unchecked, so `action` must name an existing binding.
    const engine::KeyBinding& Bound(const char* action) {
        return *engine::KeyBindings::Of(w.engine).Find(action);
    }
};

TEST_F(KeysScreen, ListsEveryActionWithItsKeys) {
    EXPECT_EQ(Run("active Canvas/Settings/KeysPanel\nactive Canvas/Settings/ControllerPanel"), "1\n0\n");
    for (const engine::KeyBinding& b : engine::KeyBindings::Defaults()) {
        EXPECT_EQ(Slot(b.action, 0), b.keys[0]) << b.action;
        // An action with a single key shows "-" in its second slot.
        EXPECT_EQ(Slot(b.action, 1), b.keys.size() > 1 ? b.keys[1] : "-") << b.action;
    }
    // Labels hold Persian text already turned into display order, so the expected text goes
    // through the same conversion.
    EXPECT_EQ(w.Object("KeysPanel/Key_horn/Caption").GetComponent<engine::Text>()->text,
              engine::BidiText::ToVisual("بوق"));
    Run("click Canvas/Settings/KeysPanel/Back");
    EXPECT_EQ(Run("active Canvas/Settings/KeysPanel\nactive Canvas/Settings/ControllerPanel"), "0\n1\n");
}

TEST_F(KeysScreen, APressedKeyGoesIntoTheChosenSlot) {
    Run("click Canvas/Settings/KeysPanel/Key_horn/Key0");
    // The "?" marks the slot that waits for a key; the binding itself changes only once a key
    // arrives.
    EXPECT_EQ(Slot("horn", 0), "?");
    EXPECT_EQ(Message(), engine::BidiText::ToVisual("کلید تازه را بزنید (Esc: لغو)"));
    Run("key j down\nframes 1\nkey j up\nframes 1");
    EXPECT_EQ(Slot("horn", 0), "J");
    EXPECT_EQ(Bound("horn").keys, std::vector<std::string>{"J"});
    Rebind("horn", 1, "home");
    // Bindings keep the engine's spelling of a key: the script's "j" and "home" are stored as "J"
    // and "Home".
    EXPECT_EQ(Bound("horn").keys, (std::vector<std::string>{"J", "Home"}));
}

TEST_F(KeysScreen, AKeyInUseIsSwappedOrRefusedWithAMessage) {
    // E belongs to the engine action and H to the horn, so taking E for the horn hands H over in
    // return. Neither action ends up without a key.
    Rebind("horn", 0, "e");
    EXPECT_EQ(Bound("horn").keys, std::vector<std::string>{"E"});
    EXPECT_EQ(Bound("engine").keys, std::vector<std::string>{"H"});
    EXPECT_EQ(Slot("engine", 0), "H");
    EXPECT_EQ(Message(), engine::BidiText::ToVisual("کلیدها با «روشن و خاموش» جابجا شدند"));

    Rebind("horn", 1, "w");  // the empty slot has nothing to give the gas in exchange
    EXPECT_EQ(Bound("horn").keys, std::vector<std::string>{"E"});
    // The refused key stays with its owner, so no key serves two actions.
    EXPECT_EQ(Bound("gas").keys, (std::vector<std::string>{"Up", "W"}));
    EXPECT_EQ(Slot("horn", 1), "-");
    EXPECT_EQ(Message(), engine::BidiText::ToVisual("این کلید برای «گاز» است"));
}

TEST_F(KeysScreen, EscCancelsAndResetBringsTheDefaultsBack) {
    Rebind("gas", 0, "i");
    Rebind("gas", 1, "escape");
    EXPECT_EQ(Bound("gas").keys, (std::vector<std::string>{"I", "W"}));
    EXPECT_EQ(Slot("gas", 1), "W");
    EXPECT_EQ(Message(), engine::BidiText::ToVisual("لغو شد"));
    Run("click Canvas/Settings/KeysPanel/Reset");
    EXPECT_EQ(Bound("gas").keys, (std::vector<std::string>{"Up", "W"}));
    EXPECT_EQ(Slot("gas", 0), "Up");
    // Leaving the screen while it waits ends the wait: the next key is a key again.
    Run("click Canvas/Settings/KeysPanel/Key_gas/Key0\nclick Canvas/Settings/Sound");
    EXPECT_FALSE(engine::KeyBindings::Of(w.engine).capturing());
    EXPECT_EQ(Run("active Canvas/Settings/KeysPanel"), "0\n");
}

}  // namespace
}  // namespace settingstest
