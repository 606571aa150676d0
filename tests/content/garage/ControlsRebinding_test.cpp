#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSource.h"
#include "tests/game/garage/selection/GarageWorld.h"

namespace {

using garagetest::GarageWorld;

int HornPlays(GarageWorld& w) {
    engine::GameObject* horn = w.engine.Find("JobsCanvas/Gadgets/Horn");
    auto* source = horn ? horn->GetComponent<engine::AudioSource>() : nullptr;
    return source ? source->playCount : -1;
}

// The whole road of a rebinding, headless as a script plays it: the garage's settings, the controls
// screen, a key pressed for the horn, then in the City the new key sounds the horn and the old one not.
TEST(ControlsRebinding, AKeyChosenOnTheScreenDrivesTheActionOnTheMap) {
    GarageWorld w;
    ASSERT_EQ(w.Boot(), "");
    ASSERT_EQ(w.Run("click Canvas/GarageUI/VornikCloudAndMore/Settings\n"
                    "click Canvas/Settings/Controller\n"
                    "click Canvas/Settings/ControllerPanel/Keys\n"
                    "click Canvas/Settings/KeysPanel/Key_horn/Key0\n"
                    "key j down\nframes 1\nkey j up\nframes 1\n"
                    "text Canvas/Settings/KeysPanel/Key_horn/Key0/Text\n"),
              "J\n");
    ASSERT_EQ(w.Run("call LoadingScript.LoadLevel City\nwaitscene City 30\nwait 2.5\n"), "");
    const int before = HornPlays(w);
    ASSERT_GE(before, 0);
    ASSERT_EQ(w.Run("key h down\nframes 1\nkey h up\nframes 3\n"), "");
    EXPECT_EQ(HornPlays(w), before) << "the old key is free";
    ASSERT_EQ(w.Run("key j down\nframes 1\nkey j up\nframes 3\n"), "");
    EXPECT_EQ(HornPlays(w), before + 1) << "the new key sounds the horn";
}

}  // namespace
