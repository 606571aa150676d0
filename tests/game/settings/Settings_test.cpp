/*
 * Tests the settings screen from stored value to visible effect. A typical test seeds the store,
 * builds the scene with Open() and runs Frames(1), in which the screen starts and reads those
 * values; seeding later would leave the start untested. It then works buttons and sliders through
 * engine::UI and compares the store, the button colours and the engine's quality, resolution,
 * vehicle, light and audio state. The table kOptionGroups runs the same two checks over each group
 * of exclusive buttons, and the last test calls the resolution arithmetic without a screen.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/reflect/TypeInfo.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "engine/vehicle/VehicleSettings.h"
#include "game/settings/EffectSounds.h"
#include "game/settings/MusicPlayer.h"
#include "game/settings/Settings.h"
#include "tests/game/settings/SettingsWorld.h"

namespace settingstest {
namespace {

// Hex colours are RRGGBBAA, so the last pair is alpha: an unselected tab (alpha 00) is fully
// transparent, while both option colours keep alpha D6.
const engine::Color kSelected = *engine::Color::ParseHtml("#30C1C1D6");
const engine::Color kOptionNormal = *engine::Color::ParseHtml("#808080D6");
const engine::Color kTabNormal = *engine::Color::ParseHtml("#00FF7600");
const engine::Color kUntouched = engine::Color::Magenta();

enum class Kind { Int, Float };

struct OptionGroup {
    const char* tab;    // tab button that opens the panel
    const char* panel;  // panel holding the buttons
    const char* key;
    Kind kind;
    // Values are float for both kinds. The whole numbers used here are exact in float, so the
    // tests can compare them with EXPECT_EQ.
    std::vector<std::pair<const char*, float>> buttons;
};

// GoogleTest finds this by argument-dependent lookup and prints the key as the parameter instead
// of dumping the struct's bytes.
void PrintTo(const OptionGroup& g, std::ostream* os) {
    *os << g.key;
}

// Each key must appear once, since it becomes a test name, and the values within a group must
// differ. On is not uniformly 1: OnDamage stores 0 and OffDamage 1.
const std::vector<OptionGroup> kOptionGroups = {
    {"Graphic", "GraphicPanel", "Graphic", Kind::Int, {{"Low", 0}, {"Medium", 2}, {"High", 5}}},
    {"Graphic", "GraphicPanel", "ScreenReso", Kind::Int, {{"b2x", 1}, {"b4x", 2}, {"b6x", 3}, {"b8x", 4}}},
    {"Graphic", "GraphicPanel", "CameraFar", Kind::Float, {{"C100", 150}, {"C250", 250}, {"C500", 500}}},
    {"Graphic", "GraphicPanel", "LRealTime", Kind::Int, {{"RealOn", 1}, {"RealOff", 0}}},
    {"Traffic", "TrafficPanel", "TrafficState", Kind::Int, {{"OnTraffic", 1}, {"OffTraffic", 0}}},
    {"Traffic",
     "TrafficPanel",
     "TrafficMuch",
     Kind::Int,
     {{"LowTraffic", 5}, {"MediumTraffic", 15}, {"HighTraffic", 25}}},
    {"Traffic", "TrafficPanel", "TrafficDis", Kind::Int, {{"Dis100", 100}, {"Dis200", 200}, {"Dis300", 300}}},
    {"Controller",
     "ControllerPanel",
     "ControlWith",
     Kind::Int,
     {{"Gyro", 1}, {"Buttons", 2}, {"Streeing", 3}}},
    {"Controller", "ControllerPanel", "Gear", Kind::Int, {{"Hands", 1}, {"Auto", 2}}},
    {"Controller", "ControllerPanel", "GearCar", Kind::Int, {{"GearHands", 1}, {"GearAuto", 0}}},
    {"Controller", "ControllerPanel", "Pedal", Kind::Int, {{"Drag", 1}, {"Normal", 2}}},
    {"DamageSystem", "DamageSystemPanel", "DamageState", Kind::Int, {{"OnDamage", 0}, {"OffDamage", 1}}},
    {"DamageSystem",
     "DamageSystemPanel",
     "DamagePower",
     Kind::Int,
     {{"LowPower", 0}, {"MediumPower", 1}, {"HighPower", 2}}},
    {"DamageSystem",
     "DamageSystemPanel",
     "DamageProxy",
     Kind::Int,
     {{"LowProxy", 0}, {"MediumProxy", 1}, {"HighProxy", 2}}},
    {"DamageSystem",
     "DamageSystemPanel",
     "DamageInterplate",
     Kind::Int,
     {{"LowInterplate", 0}, {"MediumInterplate", 1}, {"HightInterplate", 2}}},
};

// GoogleTest builds a new fixture for each test, so the store and the engine start fresh. Open()
// is left to the test so that it can seed the store first.
struct ScreenTest : ::testing::Test {
    ScreenWorld w;

    game::Settings& settings() { return *w.screen.settings; }
    engine::Color ColorOf(std::string_view path) {
        return w.Object(path).GetComponent<engine::Image>()->color;
    }
    // A failed ASSERT here leaves only this helper; the calling test is marked as failed but runs
    // on.
    void Click(std::string_view path) { ASSERT_TRUE(engine::UI::Click(w.Object(path))) << path; }
    engine::Slider& SliderAt(std::string_view path) { return *w.Object(path).GetComponent<engine::Slider>(); }
    float Stored(const char* key, Kind kind) {
        return kind == Kind::Int ? static_cast<float>(w.data().GetInt(key)) : w.data().GetFloat(key);
    }
    void Store(const char* key, Kind kind, float value) {
        if (kind == Kind::Int)
            w.data().SetInt(key, static_cast<int32_t>(value));
        else
            w.data().SetFloat(key, value);
    }
    // Paints every button of a group so that a refresh that colours nothing is visible.
    void MarkUntouched(const OptionGroup& g) {
        for (const auto& [button, value] : g.buttons)
            w.Object(std::string(g.panel) + "/" + button).GetComponent<engine::Image>()->color = kUntouched;
    }
};

// Joins the screen fixture with a group as parameter: 15 groups times two TEST_P bodies give 30
// tests, each with its own world.
struct OptionButtons : ScreenTest, ::testing::WithParamInterface<OptionGroup> {};

// Each button stores its value and leaves exactly its own button of the group selected.
TEST_P(OptionButtons, WriteTheirValueAndRecolourTheGroup) {
    const OptionGroup& g = GetParam();
    // Starting from the last button's value makes the first click a real change: TrafficMuch
    // begins at 25 and LowTraffic must write 5.
    Store(g.key, g.kind, g.buttons.back().second);
    w.Open();
    w.Frames(1);
    Click(g.tab);
    for (const auto& [button, value] : g.buttons) {
        Click(std::string(g.panel) + "/" + button);
        EXPECT_EQ(Stored(g.key, g.kind), value) << button;
        // Checks the whole group, so a highlight left on the previous button fails too. Comparing
        // the name pointers is enough, as both loops take them from the same entries.
        for (const auto& [other, otherValue] : g.buttons)
            EXPECT_EQ(ColorOf(std::string(g.panel) + "/" + other),
                      other == button ? kSelected : kOptionNormal)
                << "after " << button << ", " << other;
    }
}

// A value outside the group's list colours none of its buttons; the rest of the screen works.
TEST_P(OptionButtons, LeaveTheGroupUncolouredForAnUnknownValue) {
    const OptionGroup& g = GetParam();
    Store(g.key, g.kind, 7777);
    w.Open();
    // Has to run between Open(), which creates the buttons, and Frames(1), in which the screen
    // colours them. Painting afterwards would overwrite the very result under test.
    MarkUntouched(g);
    w.Frames(1);
    for (const auto& [button, value] : g.buttons)
        EXPECT_EQ(ColorOf(std::string(g.panel) + "/" + button), kUntouched) << button;
    // The first-run quality selects Medium, which shows that the bad value did not stop the other
    // groups from being coloured. When the quality group itself holds 7777, Medium stays magenta.
    EXPECT_EQ(ColorOf("GraphicPanel/Medium"), g.key == std::string("Graphic") ? kUntouched : kSelected);
}

INSTANTIATE_TEST_SUITE_P(Groups, OptionButtons, ::testing::ValuesIn(kOptionGroups),
                         [](const auto& info) { return std::string(info.param.key); });

TEST_F(ScreenTest, StartAppliesTheStoredSettingsAndOpensTheGraphicsTab) {
    w.data().SetInt("Graphic", 5);
    w.data().SetBool("SkidMark", true);
    w.data().SetInt("ControlWith", 3);
    w.data().SetInt("GearCar", 1);
    w.data().SetInt("LRealTime", 1);
    w.Open();
    w.Frames(1);
    EXPECT_EQ(engine::QualitySettings::Of(w.engine).GetQualityLevel(), 5);
    auto& vehicle = engine::VehicleSettings::Of(w.engine);
    EXPECT_TRUE(vehicle.useSkidmarks);
    EXPECT_EQ(vehicle.controllerType, engine::ControllerType::SteeringWheel);
    EXPECT_FALSE(vehicle.useAutomaticGear);
    EXPECT_TRUE(w.sun->activeSelf());
    // BuildSettingsScreen is given only the canvas and the fixture assigns neither pointer, so the
    // screen must have found the sun and the loader in the scene.
    EXPECT_EQ(settings().GarageSun, w.sun);
    EXPECT_EQ(settings().LoadingScript, w.loader);
    EXPECT_EQ(settings().tab, "Graphic");
    EXPECT_EQ(w.Object("AboutPanel/VersionCode").GetComponent<engine::Text>()->text, "v1.2.3");
    // First-run values: "ScreenReso" 3 on the native 1080 × 2340 screen.
    EXPECT_EQ(engine::Screen::Of(w.engine).requestedWidth, 756);
    // Choice 3 asks for 70 % of the native size: 1080 × 0.7 = 756 and 2340 × 0.7 = 1638.
    EXPECT_EQ(engine::Screen::Of(w.engine).requestedHeight, 1638);
    EXPECT_TRUE(engine::Screen::Of(w.engine).fullScreen);
    EXPECT_EQ(ColorOf("GraphicPanel/C250"), kSelected);
    EXPECT_EQ(ColorOf("GraphicPanel/C100"), kOptionNormal);
    // A normal start logs nothing. The message after << is evaluated only on failure, when the
    // history has a first entry.
    EXPECT_TRUE(w.log.History().empty()) << w.log.History().front();
}

TEST_F(ScreenTest, NeverWrittenKeysSelectAutomaticGearboxAndHideTheSun) {
    w.Open();
    w.Frames(1);
    // An unset key reads as 0, which the option table assigns to GearAuto and RealOff, so both
    // groups still show a selection and the sun is hidden.
    EXPECT_EQ(ColorOf("ControllerPanel/GearAuto"), kSelected);
    EXPECT_EQ(ColorOf("ControllerPanel/GearHands"), kOptionNormal);
    EXPECT_TRUE(engine::VehicleSettings::Of(w.engine).useAutomaticGear);
    EXPECT_FALSE(w.sun->activeSelf());
    EXPECT_EQ(ColorOf("GraphicPanel/RealOff"), kSelected);
    EXPECT_EQ(w.data().GetInt("LRealTime"), 0);  // showing it wrote nothing
}

TEST_F(ScreenTest, AQualityValueOutsideTheListLeavesTheEngineLevel) {
    // The list holds only 0, 2 and 5. The engine is preset to 4, a level no button sets, so
    // applying one of those, or the stored 1, would show.
    w.data().SetInt("Graphic", 1);
    engine::QualitySettings::Of(w.engine).SetQualityLevel(4);
    w.Open();
    w.Frames(1);
    EXPECT_EQ(engine::QualitySettings::Of(w.engine).GetQualityLevel(), 4);
}

struct Effect {
    const char* tab;
    const char* button;
    std::function<bool(ScreenWorld&)> holds;
    const char* what;
};

// The rows share one world and build on each other. Skidmark is clicked twice, on from the
// first-run off and then off again; RealOn precedes RealOff because the sun starts hidden.
// Reordering can make a check fail or pass without a change.
TEST_F(ScreenTest, ButtonsTakeEffectAtOnce) {
    const std::vector<Effect> effects = {
        {"Graphic", "GraphicPanel/Low",
         [](ScreenWorld& w) { return engine::QualitySettings::Of(w.engine).GetQualityLevel() == 0; },
         "quality 0"},
        {"Graphic", "GraphicPanel/High",
         [](ScreenWorld& w) { return engine::QualitySettings::Of(w.engine).GetQualityLevel() == 5; },
         "quality 5"},
        {"Graphic", "GraphicPanel/Medium",
         [](ScreenWorld& w) { return engine::QualitySettings::Of(w.engine).GetQualityLevel() == 2; },
         "quality 2"},
        {"Graphic", "GraphicPanel/b2x",
         [](ScreenWorld& w) {
             return engine::Screen::Of(w.engine).requestedWidth == 324 &&
                    engine::Screen::Of(w.engine).requestedHeight == 702;
         },
         "30 %"},
        {"Graphic", "GraphicPanel/b4x",
         [](ScreenWorld& w) {
             // Sizes come from the native resolution, not the current one: after an earlier row
             // asked for 324 wide, half must be 540, not 162.
             return engine::Screen::Of(w.engine).requestedWidth == 540 &&
                    engine::Screen::Of(w.engine).requestedHeight == 1170;
         },
         "50 %"},
        {"Graphic", "GraphicPanel/b8x",
         [](ScreenWorld& w) {
             return engine::Screen::Of(w.engine).requestedWidth == 1080 &&
                    engine::Screen::Of(w.engine).requestedHeight == 2340;
         },
         "native"},
        {"Graphic", "GraphicPanel/RealOn", [](ScreenWorld& w) { return w.sun->activeSelf(); }, "sun shown"},
        {"Graphic", "GraphicPanel/RealOff", [](ScreenWorld& w) { return !w.sun->activeSelf(); },
         "sun hidden"},
        {"Graphic", "GraphicPanel/Skidmark",
         [](ScreenWorld& w) { return engine::VehicleSettings::Of(w.engine).useSkidmarks; }, "skid marks on"},
        {"Graphic", "GraphicPanel/Skidmark",
         [](ScreenWorld& w) { return !engine::VehicleSettings::Of(w.engine).useSkidmarks; },
         "skid marks off"},
        {"Controller", "ControllerPanel/Gyro",
         [](ScreenWorld& w) {
             return engine::VehicleSettings::Of(w.engine).controllerType == engine::ControllerType::Tilt;
         },
         "tilt"},
        {"Controller", "ControllerPanel/Streeing",
         [](ScreenWorld& w) {
             return engine::VehicleSettings::Of(w.engine).controllerType ==
                    engine::ControllerType::SteeringWheel;
         },
         "wheel"},
        {"Controller", "ControllerPanel/Buttons",
         [](ScreenWorld& w) {
             return engine::VehicleSettings::Of(w.engine).controllerType ==
                    engine::ControllerType::TouchButtons;
         },
         "touch buttons"},
        {"Controller", "ControllerPanel/GearHands",
         [](ScreenWorld& w) { return !engine::VehicleSettings::Of(w.engine).useAutomaticGear; }, "manual"},
        {"Controller", "ControllerPanel/GearAuto",
         [](ScreenWorld& w) { return engine::VehicleSettings::Of(w.engine).useAutomaticGear; }, "automatic"},
    };
    w.Open();
    w.Frames(1);
    // No frame runs between click and check, so a handler that left its effect to the next frame
    // would fail.
    for (const Effect& e : effects) {
        Click(e.tab);
        Click(e.button);
        EXPECT_TRUE(e.holds(w)) << e.what;
    }
}

TEST_F(ScreenTest, ToggleButtonsFlipAndShowTheirState) {
    w.Open();
    w.Frames(1);
    EXPECT_EQ(ColorOf("GraphicPanel/ParticleEffect"), kSelected);  // first run: on
    EXPECT_EQ(ColorOf("GraphicPanel/Skidmark"), kOptionNormal);    // first run: off
    EXPECT_FALSE(engine::VehicleSettings::Of(w.engine).useSkidmarks);
    Click("GraphicPanel/ParticleEffect");
    EXPECT_FALSE(w.data().GetBool("ParticleEffects"));
    EXPECT_EQ(ColorOf("GraphicPanel/ParticleEffect"), kOptionNormal);
    Click("GraphicPanel/ParticleEffect");
    EXPECT_TRUE(w.data().GetBool("ParticleEffects"));
    EXPECT_EQ(ColorOf("GraphicPanel/ParticleEffect"), kSelected);
    Click("GraphicPanel/Skidmark");
    EXPECT_TRUE(w.data().GetBool("SkidMark"));
    EXPECT_EQ(ColorOf("GraphicPanel/Skidmark"), kSelected);
}

TEST_F(ScreenTest, TabsShowOnePanelAndColourTheirButton) {
    // Graphic is open at the start, so it is clicked last: by then About is shown and the click
    // has a panel to close.
    const std::vector<std::pair<const char*, const char*>> tabs = {
        {"Traffic", "TrafficPanel"},           {"Sound", "SoundPanel"}, {"Controller", "ControllerPanel"},
        {"DamageSystem", "DamageSystemPanel"}, {"About", "AboutPanel"}, {"Graphic", "GraphicPanel"}};
    w.Open();
    w.Frames(1);
    for (const auto& [tab, panel] : tabs) {
        Click(tab);
        for (const auto& [otherTab, otherPanel] : tabs) {
            EXPECT_EQ(w.Object(otherPanel).activeSelf(), otherPanel == panel) << tab << ": " << otherPanel;
            EXPECT_EQ(ColorOf(otherTab), otherTab == tab ? kSelected : kTabNormal) << tab << ": " << otherTab;
        }
    }
    // The loop ends on Graphic, and a name that matches no tab must leave that panel shown and its
    // button selected.
    settings().tab = "Garage";
    settings().TabChange();
    EXPECT_TRUE(w.Object("GraphicPanel").activeSelf());
    EXPECT_EQ(ColorOf("Graphic"), kSelected);
}

TEST_F(ScreenTest, SlidersShowTheStoredVolumesWithoutWritingThem) {
    w.data().SetFloat("MenuVol", 0.25f);
    w.data().SetFloat("EffectVol", 0.5f);
    w.data().SetFloat("MusicVol", 0.75f);
    w.data().SetFloat("Sensor", 7.0f);  // beyond the slider's range
    w.Open();
    w.Frames(1);
    EXPECT_FLOAT_EQ(SliderAt("SoundPanel/MenuSound").value(), 0.25f);
    EXPECT_FLOAT_EQ(SliderAt("SoundPanel/EffectSound").value(), 0.5f);
    EXPECT_FLOAT_EQ(SliderAt("SoundPanel/MusicPlayer").value(), 0.75f);
    EXPECT_FLOAT_EQ(SliderAt("ControllerPanel/Sensor").value(),
                    SliderAt("ControllerPanel/Sensor").maxValue());
    // The slider can only show its maximum, while the store keeps 7. Showing a value must
    // therefore not store it again, or the clamped number would replace the original.
    EXPECT_FLOAT_EQ(w.data().GetFloat("Sensor"), 7.0f);
}

struct SliderCase {
    const char* tab;
    const char* slider;
    float value;
    const char* key;
};

TEST_F(ScreenTest, SlidersStoreTheirValue) {
    const std::vector<SliderCase> cases = {
        {"Sound", "SoundPanel/MenuSound", 0.3f, "MenuVol"},
        {"Sound", "SoundPanel/EffectSound", 0.45f, "EffectVol"},
        {"Sound", "SoundPanel/MusicPlayer", 0.6f, "MusicVol"},
        {"Controller", "ControllerPanel/Sensor", 3.25f, "Sensor"},
    };
    w.Open();
    w.Frames(1);
    for (const SliderCase& c : cases) {
        Click(c.tab);
        // Goes through the UI layer, so the slider's handler runs and must have stored the value
        // by the time the call returns.
        ASSERT_TRUE(engine::UI::SetSliderValue(SliderAt(c.slider), c.value)) << c.slider;
        EXPECT_FLOAT_EQ(w.data().GetFloat(c.key), c.value) << c.slider;
    }
}

TEST_F(ScreenTest, MenuVolumeDrivesTheEffectsAndTheMenuMusic) {
    w.Open();
    w.Frames(1);
    Click("Sound");
    ASSERT_TRUE(engine::UI::SetSliderValue(SliderAt("SoundPanel/MenuSound"), 0.3f));
    EXPECT_FLOAT_EQ(w.screen.effects->audioSource->volume, 0.3f);
    // The menu music plays at half the menu volume, 0.3 × 0.5 = 0.15, while the effects source
    // takes it in full. The loader is disabled and no frame runs, so the slider's handler has to
    // pass the change on.
    EXPECT_FLOAT_EQ(w.loader->Audio->volume, 0.15f);
    ASSERT_TRUE(engine::UI::SetSliderValue(SliderAt("SoundPanel/MusicPlayer"), 0.2f));
    EXPECT_FLOAT_EQ(w.screen.music->audioSource->volume, 0.2f);
}

TEST_F(ScreenTest, AllSoundsMovesTheThreeSlidersAndStoresTheValue) {
    w.Open();
    w.Frames(1);
    Click("Sound");
    ASSERT_TRUE(engine::UI::SetSliderValue(SliderAt("SoundPanel/AllSounds"), 0.4f));
    for (const char* key : {"MenuVol", "EffectVol", "MusicVol"})
        EXPECT_FLOAT_EQ(w.data().GetFloat(key), 0.4f) << key;
    for (const char* slider : {"SoundPanel/MenuSound", "SoundPanel/EffectSound", "SoundPanel/MusicPlayer"})
        EXPECT_FLOAT_EQ(SliderAt(slider).value(), 0.4f) << slider;
    EXPECT_FLOAT_EQ(w.loader->Audio->volume, 0.2f);
    EXPECT_FLOAT_EQ(w.screen.music->audioSource->volume, 0.4f);
}

TEST_F(ScreenTest, VolumesAreClamped) {
    w.data().SetFloat("MenuVol", 3.0f);
    w.Open();
    w.Frames(1);
    EXPECT_FLOAT_EQ(w.screen.effects->audioSource->volume, 1.0f);
    w.screen.effects->UpdateVol(-0.5f);
    EXPECT_FLOAT_EQ(w.screen.effects->audioSource->volume, 0.0f);
    w.screen.effects->UpdateVol(1.7f);
    EXPECT_FLOAT_EQ(w.screen.effects->audioSource->volume, 1.0f);
    // Clamping comes before halving: a stored volume above 1, such as 3.0, counts as 1 and gives
    // 0.5. Halving first would make 1.5, which clamps to 1.
    w.loader->UpdateVol();
    EXPECT_FLOAT_EQ(w.loader->Audio->volume, 0.5f);
}

TEST_F(ScreenTest, OperationsAreReachableByName) {
    w.Open();
    w.Frames(1);
    w.data().SetInt("Pedal", 1);
    // InvokeOperation gives a false result when the call went through, as the state checked after
    // each one shows. ChangePedal colours from the store, where Pedal was set to 1 without a
    // click.
    EXPECT_FALSE(engine::InvokeOperation(settings(), "ChangePedal"));
    EXPECT_EQ(ColorOf("ControllerPanel/Drag"), kSelected);
    EXPECT_FALSE(engine::InvokeOperation(settings(), "DeActive", engine::Value(&w.Object("GraphicPanel"))));
    EXPECT_FALSE(w.Object("GraphicPanel").activeSelf());
    EXPECT_FALSE(engine::InvokeOperation(settings(), "ChangeSkidMark"));
    EXPECT_TRUE(w.data().GetBool("SkidMark"));
    // A slider handler given an object without a slider ends with a clear message.
    EXPECT_FALSE(
        w.engine.Guarded(&settings(), "test", [&] { settings().ChangeSensor(&w.Object("GraphicPanel")); }));
    EXPECT_TRUE(w.Logged("has no Slider"));
}

TEST(ScreenResolution, ScalesTheNativeSizeInSinglePrecision) {
    struct Case {
        int choice, width, height;
        std::optional<std::pair<int, int>> expected;
    };
    // Choices 1 to 4 stand for 30, 50, 70 and 100 %; 0 and 5 lie outside and give nullopt. Single
    // precision matters: as a float, 1080 * 0.7f rounds to exactly 756, but in double that product
    // stays just below and truncation would give 755.
    const std::vector<Case> cases = {
        {1, 1080, 2340, std::pair{324, 702}},  {2, 1080, 2340, std::pair{540, 1170}},
        {3, 1080, 2340, std::pair{756, 1638}}, {4, 1080, 2340, std::pair{1080, 2340}},
        {3, 1920, 1080, std::pair{1344, 756}}, {0, 1080, 2340, std::nullopt},
        {5, 1080, 2340, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(game::Settings::ResolutionFor(c.choice, c.width, c.height), c.expected) << c.choice;
}

}  // namespace
}  // namespace settingstest
