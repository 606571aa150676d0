#include "engine/text/BidiText.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/automation/ScriptDriver.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/HeadlessWorld.h"

namespace engine {
namespace {

// "علی" as typed (ain, lam, Farsi yeh) and as drawn: final yeh, medial lam, initial ain, left to right.
const std::string kAliTyped = "\u0639\u0644\u06CC";
const std::string kAliShown = "\uFBFD\uFEE0\uFECB";
// "سلام" as typed.
const std::string kSalamTyped = "\u0633\u0644\u0627\u0645";

TEST(BidiTextTest, ShapesAndOrdersTypedPersian) {
    struct Case {
        std::string typed, shown;
    };
    for (const Case& c : std::vector<Case>{
             {"", ""},
             {"Sara Karimi", "Sara Karimi"},
             {kAliTyped, kAliShown},
             // A Persian line reads right to left: the number typed after the name is drawn left of it.
             {kAliTyped + " 12", "12 " + kAliShown},
             // A Latin line keeps its order; the Persian word inside it is reversed on its own.
             {"Ali " + kAliTyped, "Ali " + kAliShown},
             // Each line on its own.
             {kAliTyped + "\nok", kAliShown + "\nok"},
             // The zero-width non-joiner breaks the joining and is not drawn.
             {"\u0639\u200C\u0644", "\uFEDD\uFEC9"},
             // Stored texts are already shaped and in visual order: drawn as they are.
             {kAliShown, kAliShown},
         }) {
        EXPECT_EQ(BidiText::ToVisual(c.typed), c.shown) << c.typed;
    }
}

TEST(BidiTextTest, LamAlefBecomesOneLigature) {
    // "لا" is drawn as the one lam-alef form; the joining marker FriBidi leaves behind is dropped.
    EXPECT_EQ(BidiText::ToVisual("\u0644\u0627"), "\uFEFB");
    // "سلام": isolated meem, final lam-alef, initial seen.
    EXPECT_EQ(BidiText::ToVisual(kSalamTyped), "\uFEE1\uFEFC\uFEB3");
}

TEST(BidiTextTest, InvalidUtf8ComesBackAsIs) {
    const std::string broken =
        "\xD8"
        "abc\xFF";
    EXPECT_FALSE(BidiText::ToVisual(broken).empty());
}

// Scene "Form": Canvas/Name (input field) with its label Canvas/Name/Label.
void BuildForm(Scene& scene) {
    GameObject* canvas = scene.CreateGameObject("Canvas");
    canvas->AddComponent<Canvas>();
    RectTransform::Ensure(*canvas);
    GameObject* name = canvas->CreateChild("Name");
    auto* field = name->AddComponent<InputField>();
    field->textComponent = name->CreateChild("Label")->AddComponent<Text>();
}

TEST(BidiTextTest, TypedPersianIsShownShapedAndKeptAsTyped) {
    testsupport::HeadlessWorld world;
    world.engine.sceneManager().Register("Form", BuildForm);
    world.engine.sceneManager().LoadScene("Form");
    world.engine.Tick(1.0f / 60.0f);
    ScriptDriver driver(world.engine);
    std::ostringstream out;
    ScriptRunResult r = driver.Run(
        "type Canvas/Name \"" + kAliTyped + " 12\"\ntext Canvas/Name/Label\nvalue Canvas/Name\n", out);
    ASSERT_TRUE(r.ok) << r.Describe();
    std::istringstream lines(out.str());
    std::string shown, kept;
    std::getline(lines, shown);
    std::getline(lines, kept);
    EXPECT_EQ(shown, "12 " + kAliShown);
    EXPECT_EQ(kept, kAliTyped + " 12");  // what is saved and sent stays what the player typed

    InputField* field = world.engine.FindObjectOfType<InputField>();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->DisplayText(), "12 " + kAliShown);
    field->contentType = InputContentType::Password;
    EXPECT_EQ(field->DisplayText(), "******");
}

}  // namespace
}  // namespace engine
