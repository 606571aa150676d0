/*
 * Runs the script command `pick` against a colour picker in a small UI world and checks the
 * printed colour, the picker's state and the number of change notifications. A script string goes
 * through the driver to the picker, and a following `color` line reads the result back from the
 * swatch image. Colours are given by value or as a screen point on the hue strip or the square.
 * Scripts run in one world share its state, so later picks start from the hue and alpha that
 * earlier ones left.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/automation/ScriptDriver.h"
#include "engine/ui/ColorPicker.h"
#include "tests/engine/ui/UiWorld.h"

namespace engine {
namespace {

// A picker on a canvas of the 1280×720 screen: the square at (100, 100)-(300, 300), the hue
// strip at (320, 100)-(360, 300), the swatch beside them, and a panel that covers the square's
// lower-left corner.
struct PickWorld : testing::UiWorld {
    PickWorld() : driver(engine) {
        GameObject* canvas = MakeCanvas("Canvas");
        GameObject* root = MakeBox(*canvas, "Picker", {100.0f, 100.0f}, {300.0f, 200.0f}, false);
        picker = root->AddComponent<ColorPicker>();
        picker->saturationValueBox = &RectTransform::Ensure(*MakeBox(*root, "Square", {0, 0}, {200, 200}));
        picker->hueStrip = &RectTransform::Ensure(*MakeBox(*root, "Hue", {220, 0}, {40, 200}));
        swatch = MakeBox(*root, "Result", {270.0f, 0.0f}, {30.0f, 30.0f})->GetComponent<Image>();
        swatch->raycastTarget = false;
        picker->resultImage = swatch;
        MakeBox(*canvas, "Cover", {100.0f, 100.0f}, {20.0f, 20.0f});
        picker->onColorChanged.AddListener([this](Color) { ++changes; });
        Frames(1);
    }

    // The script's output, or "FAILED <why>".
    std::string Run(const std::string& script) {
        std::ostringstream out;
        ScriptRunResult result = driver.Run(script, out);
        // On failure the text printed so far is dropped and the message alone is returned.
        return result.ok ? out.str() : "FAILED " + result.message;
    }

    ScriptDriver driver;
    ColorPicker* picker = nullptr;
    Image* swatch = nullptr;
    int changes = 0;
};

TEST(PickCommand, PicksAColourByValueAndKeepsTheAlpha) {
    PickWorld w;
    // Set without a notification, so the count below starts from zero; the half alpha must then
    // survive each pick.
    w.picker->SetColorWithoutNotify(Color(1.0f, 1.0f, 1.0f, 0.5f));
    EXPECT_EQ(w.Run("pick Canvas/Picker FF0000\ncolor Canvas/Picker/Result\n"), "1.000 0.000 0.000 0.500\n");
    EXPECT_EQ(w.changes, 1);
    // The quotes are needed because a # at the start of a word begins a comment in a script. Hex
    // 33, 66 and 99 are 51, 102 and 153 of 255, hence 0.2, 0.4 and 0.6.
    EXPECT_EQ(w.Run("pick Canvas/Picker \"#336699\"\ncolor Canvas/Picker/Result\n"),
              "0.200 0.400 0.600 0.500\n");
    EXPECT_EQ(w.Run("pick Canvas/Picker 0 0.5 1\ncolor Canvas/Picker/Result\n"), "0.000 0.500 1.000 0.500\n");
    EXPECT_EQ(w.changes, 3);
    EXPECT_EQ(w.Run("pick Canvas/Picker 0 0.5 1\n"), "");
    EXPECT_EQ(w.changes, 3);  // the same colour again changes nothing
}

TEST(PickCommand, BlackAndGreyKeepTheHueOnTheStrip) {
    PickWorld w;
    // Black and grey have no hue of their own, so the hue of the green picked first, 1/3, has to
    // remain.
    ASSERT_EQ(w.Run("pick Canvas/Picker 00FF00\npick Canvas/Picker 000000\npick Canvas/Picker 808080\n"), "");
    EXPECT_NEAR(w.picker->hue(), 1.0f / 3.0f, 1e-4f);
    EXPECT_FLOAT_EQ(w.picker->saturation(), 0.0f);
}

TEST(PickCommand, PressesAPointOnTheStripAndTheSquareAsThePointerWould) {
    PickWorld w;
    // Hue 0.5 (cyan) on the strip, then saturation 0.75 and value 0.5 on the square.
    EXPECT_EQ(
        w.Run("pick Canvas/Picker at 340 200\npick Canvas/Picker at 250 200\ncolor Canvas/Picker/Result\n"),
        "0.125 0.500 0.500 1.000\n");
    EXPECT_NEAR(w.picker->hue(), 0.5f, 1e-4f);
}

TEST(PickCommand, RefusedPicksSayWhyAndChangeNothing) {
    struct Case {
        const char* line;
        const char* message;
    };
    // Messages are matched as substrings. The point 110 110 lies within the square but also under
    // the cover, which spans 100 to 120 on both axes.
    const Case cases[] = {
        {"pick Canvas/Picker GG0000", "expected a colour RRGGBB, got 'GG0000'"},
        {"pick Canvas/Picker FF00", "expected a colour RRGGBB"},
        {"pick Canvas/Picker 1.5 0 0", "a colour channel must be 0 to 1, not 1.5"},
        {"pick Canvas/Picker 1 x 0", "'x'"},
        {"pick Canvas/Picker 1 0", "usage: pick TARGET"},
        {"pick Canvas/Picker at 10 10", "point 10 10 is not on the colour picker Canvas/Picker"},
        {"pick Canvas/Picker at 110 110", "(Canvas/Cover is there)"},
        {"pick Canvas/Picker at 340", "usage: pick TARGET at X Y"},
        {"pick Canvas/Cover FF0000", "object Canvas/Cover has no ColorPicker"},
        {"pick Canvas/Nope FF0000", "no object at path 'Canvas/Nope'"},
    };
    for (const Case& c : cases) {
        // A new world for each case keeps one refusal from hiding the effects of another.
        PickWorld w;
        const Color before = w.picker->color();
        std::string out = w.Run(std::string(c.line) + "\n");
        EXPECT_NE(out.find("FAILED"), std::string::npos) << c.line;
        EXPECT_NE(out.find(c.message), std::string::npos) << c.line << ": " << out;
        EXPECT_EQ(w.picker->color(), before) << c.line;
        EXPECT_EQ(w.changes, 0) << c.line;
    }
}

TEST(PickCommand, AnInactiveOrDisabledPickerIsRefused) {
    PickWorld w;
    w.picker->SetEnabled(false);
    EXPECT_NE(w.Run("pick Canvas/Picker FF0000\n").find("colour picker Canvas/Picker is inactive"),
              std::string::npos);
    // The component is enabled again first, so the second refusal can come only from the inactive
    // object.
    w.picker->SetEnabled(true);
    w.picker->gameObject()->SetActive(false);
    EXPECT_NE(w.Run("pick Canvas/Picker FF0000\n").find("is inactive"), std::string::npos);
    EXPECT_EQ(w.changes, 0);
}

}  // namespace
}  // namespace engine
