/*
 * Exercises the widgets' rules for values and events: what a setter clamps, filters or refuses,
 * and which listeners hear about it. Tests act in two ways. Setters on a widget are the code's
 * path and adjust or ignore bad input, while the UI functions stand for the user and return a
 * result that is false, with an error text, when the action is refused. Listeners append to local
 * vectors, so both the number and the order of events can be compared.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/ColorPicker.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UI.h"
#include "tests/engine/ui/UiWorld.h"

namespace engine {
namespace {

using testing::UiWorld;

// NaN compares false with everything, so a clamp written with plain comparisons can let it
// through. The setters below must each end with a usable value.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(SliderTest, KeepsValueInRangeAndRounds) {
    struct Case {
        float min, max;
        bool whole;
        float set, expected;
    };
    // Whole numbers must also stay inside the range: in 0.5..2.5, setting 2.5 would round to 3, so
    // the result is 2, the largest whole number that fits. A reversed range 10..0 limits values
    // just as 0..10 does.
    for (const Case& c : std::vector<Case>{{0, 1, false, 0.25f, 0.25f},
                                           {0, 1, false, -3, 0},
                                           {0, 1, false, 7, 1},
                                           {0, 10, true, 3.4f, 3},
                                           {0, 10, true, 3.6f, 4},
                                           {0.5f, 2.5f, true, 0.6f, 1},  // rounding stays inside
                                           {0.5f, 2.5f, true, 2.5f, 2},  // 3 would be outside
                                           {10, 0, false, 20, 10},       // reversed range
                                           {10, 0, false, -5, 0}}) {
        UiWorld w;
        auto* slider = w.MakeCanvas("C")->AddComponent<Slider>();
        // The range and the rounding are set before the value, so it is the finished range that
        // limits it.
        slider->SetMinValue(c.min);
        slider->SetMaxValue(c.max);
        slider->SetWholeNumbers(c.whole);
        slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(slider->value(), c.expected) << c.min << ".." << c.max << " set " << c.set;
    }
}

TEST(SliderTest, NotifiesOnlyRealChanges) {
    UiWorld w;
    auto* slider = w.MakeCanvas("C")->AddComponent<Slider>();
    std::vector<float> seen;
    slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    slider->SetValue(0.5f);
    slider->SetValue(0.5f);  // no change
    slider->SetValue(kNaN);  // ignored
    slider->SetValue(9.0f);  // clamped to 1
    // Moves the value to 0.2 silently, so the next event has to come from the range change alone.
    slider->SetValueWithoutNotify(0.2f);
    slider->SetMaxValue(0.1f);  // the range moves under the value: 0.2 -> 0.1
    // Three events for six calls: the repeated 0.5, the NaN and the silent 0.2 leave no trace,
    // while 9 is reported as the clamped 1.
    EXPECT_EQ(seen, (std::vector<float>{0.5f, 1.0f, 0.1f}));
    EXPECT_FLOAT_EQ(slider->value(), 0.1f);
}

TEST(ImageTest, FillAmountIsClamped) {
    UiWorld w;
    auto* image = w.MakeCanvas("C")->AddComponent<Image>();
    struct Case {
        float set, expected;
    };
    // The cases share one image, so each starts from the amount the one before it left.
    for (const Case& c : std::vector<Case>{{0.3f, 0.3f}, {-1.0f, 0.0f}, {2.0f, 1.0f}, {kNaN, 1.0f}}) {
        image->SetFillAmount(c.set);
        EXPECT_FLOAT_EQ(image->fillAmount(), c.expected) << c.set;
    }
}

// A canvas "C" with a toggle group and three toggles, T0 to T2, which log their changes as "0+" or
// "0-". The listeners hold a pointer to this object, so it must not be copied or moved once built.
struct GroupFixture {
    UiWorld w;
    ToggleGroup* group;
    std::vector<Toggle*> toggles;
    std::vector<std::string> events;

    explicit GroupFixture(bool allowSwitchOff) {
        GameObject* canvas = w.MakeCanvas("C");
        group = canvas->AddComponent<ToggleGroup>();
        group->allowSwitchOff = allowSwitchOff;
        for (int i = 0; i < 3; ++i) {
            auto* t = canvas->CreateChild("T" + std::to_string(i))->AddComponent<Toggle>();
            // Joining comes before the listener is added and while the toggles are off, so the log
            // starts empty.
            t->SetGroup(group);
            t->onValueChanged.AddListener(
                [this, i](bool on) { events.push_back(std::to_string(i) + (on ? "+" : "-")); });
            toggles.push_back(t);
        }
    }
    std::vector<bool> States() const {
        std::vector<bool> s;
        for (Toggle* t : toggles) s.push_back(t->isOn());
        return s;
    }
};

TEST(ToggleGroupTest, TurningOneOnTurnsTheOthersOff) {
    GroupFixture f(false);
    ASSERT_TRUE(UI::SetToggle(*f.toggles[0], true));
    ASSERT_TRUE(UI::SetToggle(*f.toggles[2], true));
    EXPECT_EQ(f.States(), (std::vector<bool>{false, false, true}));
    // The order matters: toggle 0 reports that it went off before toggle 2 reports that it came
    // on, so a listener to "2+" already finds the others off.
    EXPECT_EQ(f.events, (std::vector<std::string>{"0+", "0-", "2+"}));
    EXPECT_EQ(f.group->ActiveToggles(), (std::vector<Toggle*>{f.toggles[2]}));
}

TEST(ToggleGroupTest, TheOneThatIsOnStaysOnUnlessSwitchOffIsAllowed) {
    GroupFixture strict(false);
    strict.toggles[1]->SetIsOn(true);
    // The user's path says why it was refused, and the error names the toggle by its path in the
    // tree, here C/T1.
    UiResult refused = UI::SetToggle(*strict.toggles[1], false);
    EXPECT_FALSE(refused);
    EXPECT_NE(refused.error().find("C/T1"), std::string::npos) << refused.error();
    strict.toggles[1]->SetIsOn(false);  // from code: ignored as well
    EXPECT_TRUE(strict.toggles[1]->isOn());
    // A click flips the toggle, and flipping this one would leave the group with none on, so it is
    // refused like SetToggle.
    EXPECT_TRUE(UI::Click(*strict.toggles[1]->gameObject()).error().size() > 0);

    GroupFixture loose(true);
    loose.toggles[1]->SetIsOn(true);
    EXPECT_TRUE(UI::SetToggle(*loose.toggles[1], false));
    EXPECT_FALSE(loose.group->AnyTogglesOn());
}

TEST(ToggleGroupTest, JoiningWhileOnAndDestroyingTheGroupAreSafe) {
    GroupFixture f(false);
    f.toggles[0]->SetIsOn(true);
    auto* extra = f.group->gameObject()->CreateChild("X")->AddComponent<Toggle>();
    // Turned on before it has a group and without an event, so it is the joining itself that has
    // to settle the conflict. The newcomer stays on and toggle 0 goes off.
    extra->SetIsOnWithoutNotify(true);
    extra->SetGroup(f.group);
    EXPECT_FALSE(f.toggles[0]->isOn());
    GameObject* groupOwner = f.w.engine.CreateGameObject("G");
    auto* group2 = groupOwner->AddComponent<ToggleGroup>();
    // Moves toggle 1 out of the first group, so the destruction below concerns this toggle alone.
    f.toggles[1]->SetGroup(group2);
    f.w.engine.Destroy(groupOwner);
    // The tick lets the destruction finish. The toggle must then have forgotten its group instead
    // of keeping a pointer to a dead one.
    f.w.engine.Tick(1.0f / 60.0f);
    EXPECT_EQ(f.toggles[1]->group(), nullptr);
    f.toggles[1]->SetIsOn(true);  // no group any more: nothing else changes
    EXPECT_TRUE(extra->isOn());
}

TEST(ButtonTest, ClickIsRefusedWhenInactiveDisabledOrNotInteractable) {
    UiWorld w;
    GameObject* canvas = w.MakeCanvas("Canvas");
    GameObject* panel = canvas->CreateChild("Panel");
    auto* button = panel->CreateChild("Buy")->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });

    // A way to make the button unusable, the way back, and a word the error must contain.
    struct Case {
        const char* name;
        std::function<void()> spoil, restore;
        const char* reason;
    };
    std::vector<Case> cases = {
        {"not interactable", [&] { button->interactable = false; }, [&] { button->interactable = true; },
         "not interactable"},
        {"parent inactive", [&] { panel->SetActive(false); }, [&] { panel->SetActive(true); }, "inactive"},
        {"self inactive", [&] { button->gameObject()->SetActive(false); },
         [&] { button->gameObject()->SetActive(true); }, "inactive"},
        {"disabled", [&] { button->SetEnabled(false); }, [&] { button->SetEnabled(true); }, "disabled"},
    };
    for (const Case& c : cases) {
        c.spoil();
        UiResult r = UI::Click(*button);
        EXPECT_FALSE(r) << c.name;
        EXPECT_NE(r.error().find("Canvas/Panel/Buy"), std::string::npos) << r.error();
        EXPECT_NE(r.error().find(c.reason), std::string::npos) << r.error();
        EXPECT_FALSE(UI::Press(*button)) << c.name;
        // Undone before the next case, so each refusal has a single cause and the click after the
        // loop can succeed.
        c.restore();
    }
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(UI::Click(*button));
    EXPECT_EQ(clicks, 1);
}

TEST(ButtonTest, AThrowingListenerIsLoggedAndTheOthersStillRun) {
    UiWorld w;
    auto* button = w.MakeCanvas("Canvas")->CreateChild("Buy")->AddComponent<Button>();
    std::vector<int> ran;
    button->onClick.AddListener([&] { ran.push_back(1); });
    button->onClick.AddListener([&] {
        ran.push_back(2);
        throw std::runtime_error("price is not a number");
    });
    button->onClick.AddListener([&] { ran.push_back(3); });
    // The click still counts as done: an error in a listener goes to the log and not to whoever
    // clicked.
    EXPECT_TRUE(UI::Click(*button));
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    // The log entry has to lead back to the source: the widget's type, its path, the event and the
    // exception's own text.
    EXPECT_TRUE(w.LogHas({"Button", "Canvas/Buy", "onClick", "price is not a number"}));
}

TEST(ButtonTest, HoldIsReleasedWhenTheButtonIsHidden) {
    UiWorld w;
    GameObject* canvas = w.MakeCanvas("Canvas");
    auto* pedal = canvas->CreateChild("Gas")->AddComponent<Button>();
    std::vector<std::string> events;
    pedal->onPress.AddListener([&] { events.push_back("press"); });
    pedal->onRelease.AddListener([&] { events.push_back("release"); });
    ASSERT_TRUE(UI::Press(*pedal));
    // Pressing a held button succeeds but raises no event, as the single "press" in the final list
    // shows.
    ASSERT_TRUE(UI::Press(*pedal));  // already held: no second press
    EXPECT_TRUE(pedal->isHeld());
    // Hiding a parent ends the hold and raises onRelease by itself, so a pedal cannot stay pressed
    // while it is off screen.
    canvas->SetActive(false);
    EXPECT_FALSE(pedal->isHeld());
    EXPECT_TRUE(UI::Release(*pedal));  // never refused, nothing to release
    EXPECT_EQ(events, (std::vector<std::string>{"press", "release"}));
}

TEST(InputFieldTest, KeepsTextValidForItsContentType) {
    struct Case {
        InputContentType type;
        int limit;
        std::string typed, stored, shown;
    };
    // Each letter takes three bytes in UTF-8, so the string has 9 bytes but 3 characters. Limits
    // and password stars count characters: a limit of 2 keeps 6 bytes, and "p" plus the three
    // letters shows four stars.
    const std::string persian = "\xef\xba\x8e\xef\xbb\xa3\xef\xba\xad";  // three shaped letters
    for (const Case& c : std::vector<Case>{
             {InputContentType::Standard, 0, "Ali Reza", "Ali Reza", "Ali Reza"},
             {InputContentType::Standard, 5, "abcdefgh", "abcde", "abcde"},
             {InputContentType::Standard, 2, persian, persian.substr(0, 6), persian.substr(0, 6)},
             {InputContentType::Standard, 0, "two\nlines", "twolines", "twolines"},
             {InputContentType::IntegerNumber, 0, "-12a3-4", "-1234", "-1234"},
             {InputContentType::IntegerNumber, 3, "98765", "987", "987"},
             {InputContentType::Password, 0, "p" + persian, "p" + persian, "****"},
         }) {
        UiWorld w;
        auto* field = w.MakeCanvas("C")->AddComponent<InputField>();
        // The type and the limit come first, because SetText filters the text by them as it is
        // stored.
        field->contentType = c.type;
        field->characterLimit = c.limit;
        field->SetText(c.typed);
        EXPECT_EQ(field->text(), c.stored) << c.typed;
        EXPECT_EQ(field->DisplayText(), c.shown) << c.typed;
    }
}

TEST(InputFieldTest, SetTextChangesThenEndsTheEdit) {
    UiWorld w;
    GameObject* canvas = w.MakeCanvas("C");
    auto* field = canvas->AddComponent<InputField>();
    field->textComponent = canvas->CreateChild("Label")->AddComponent<Text>();
    std::vector<std::string> events;
    field->onValueChanged.AddListener([&](std::string s) { events.push_back("changed " + s); });
    field->onEndEdit.AddListener([&](std::string s) { events.push_back("end " + s); });
    ASSERT_TRUE(UI::SetText(*field, "code42"));
    // The text is the same, so nothing "changed", but the edit still ends and onEndEdit runs
    // again.
    ASSERT_TRUE(UI::SetText(*field, "code42"));
    EXPECT_EQ(events, (std::vector<std::string>{"changed code42", "end code42", "end code42"}));
    EXPECT_EQ(field->textComponent->text, "code42");
    field->interactable = false;
    // A refused edit leaves the old text in place.
    EXPECT_FALSE(UI::SetText(*field, "other"));
    EXPECT_EQ(field->text(), "code42");
}

TEST(DropdownTest, ChoosingOutsideTheOptionsIsRefused) {
    UiWorld w;
    GameObject* canvas = w.MakeCanvas("C");
    auto* dropdown = canvas->AddComponent<Dropdown>();
    dropdown->captionText = canvas->CreateChild("Caption")->AddComponent<Text>();
    dropdown->SetOptions({"Low", "Medium", "High"});
    std::vector<int> seen;
    dropdown->onValueChanged.AddListener([&](int v) { seen.push_back(v); });
    EXPECT_TRUE(UI::ChooseDropdown(*dropdown, 2));
    EXPECT_FALSE(UI::ChooseDropdown(*dropdown, 3));
    EXPECT_FALSE(UI::ChooseDropdown(*dropdown, -1));
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(dropdown->captionText->text, "High");
    // The chosen index 2 does not exist in the shorter list, so the value falls back to 0 and the
    // caption follows. No event is raised for this, which is why the list below still holds just
    // the 2.
    dropdown->SetOptions({"Only"});
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_EQ(dropdown->captionText->text, "Only");
    EXPECT_EQ(seen, (std::vector<int>{2}));
}

TEST(ColorPickerTest, KeepsHueThroughGreysAndShowsTheSwatch) {
    UiWorld w;
    GameObject* canvas = w.MakeCanvas("C");
    auto* picker = canvas->AddComponent<ColorPicker>();
    picker->resultImage = canvas->CreateChild("Swatch")->AddComponent<Image>();
    std::vector<Color> seen;
    picker->onColorChanged.AddListener([&](Color c) { seen.push_back(c); });
    picker->SetColor(Color(0.0f, 0.0f, 1.0f, 1.0f));
    // Hue runs from 0 to 1 around the colour wheel, and blue lies at 240 of 360 degrees, which is
    // 2/3.
    EXPECT_NEAR(picker->hue(), 2.0f / 3.0f, 1e-4);
    picker->SetColor(Color::Black());
    EXPECT_NEAR(picker->hue(), 2.0f / 3.0f, 1e-4);  // black has no hue: the strip stays
    // Gives no hue of its own, so blue can come back only if the hue survived the black.
    picker->SetSaturationValue(1.0f, 1.0f);
    EXPECT_NEAR(picker->color().b, 1.0f, 1e-4);
    EXPECT_NEAR(picker->color().r, 0.0f, 1e-4);
    EXPECT_EQ(picker->resultImage->color, picker->color());
    // One event per call so far: blue, black, and blue again through saturation and brightness.
    EXPECT_EQ(seen.size(), 3u);
    // NaN becomes 0 and 2 is cut to 1, so both parts stay in 0..1.
    picker->SetSaturationValue(kNaN, 2.0f);  // clamped, no crash
    EXPECT_FLOAT_EQ(picker->saturation(), 0.0f);
    EXPECT_FLOAT_EQ(picker->brightness(), 1.0f);
}

}  // namespace
}  // namespace engine
