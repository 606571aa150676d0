/*
 * Drives the settings screen through one text script and compares everything the script prints, so
 * object paths, stored values, colours and registered names are tested together.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/automation/ScriptDriver.h"
#include "game/boot/BootCommands.h"
#include "tests/game/settings/SettingsWorld.h"

namespace settingstest {
namespace {

// The screen as a script plays it: by object paths and registered names.
TEST(SettingsScript, ATabAndAnOptionAreClickedByPath) {
    ScreenWorld w;
    w.Open();
    engine::ScriptDriver driver(w.engine);
    game::RegisterBootCommands(driver);
    std::ostringstream out;
    const auto result = driver.Run(
        "frames 1\n"
        "click Canvas/Settings/Traffic\n"
        "active Canvas/Settings/TrafficPanel\n"
        "click Canvas/Settings/TrafficPanel/HighTraffic\n"
        "pref int TrafficMuch\n"
        "color Canvas/Settings/TrafficPanel/HighTraffic\n"
        "get Settings.tab\n"
        "click Canvas/Settings/Sound\n"
        "slide Canvas/Settings/SoundPanel/EffectSound 0.5\n"
        "pref float EffectVol\n"
        "call EffectSounds.NewCarPlay\n"
        "get EffectSounds.NewCarUnlocked\n",
        out);
    ASSERT_TRUE(result.ok) << result.Describe() << "\n" << out.str();
    // Clicks and calls print nothing here; the six lines answer the six queries in order. The
    // third is the selected colour #30C1C1D6 as fractions, 0x30 being 48 / 255 = 0.188.
    EXPECT_EQ(out.str(), "1\n25\n0.188 0.757 0.757 0.839\nTraffic\n0.5\ngen:fanfare\n");
}

}  // namespace
}  // namespace settingstest
