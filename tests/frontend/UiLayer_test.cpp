/*
 * Tests the UI in two ways. UiLayerTest plays mouse, key and text events into a UiLayer over
 * widgets built by hand and reads the widgets' values, without drawing. UiSpriteTest runs the
 * engine in a real window and reads colours from a screenshot. Both lay things out on a 1280×720
 * canvas with y upwards, while SDL and the screenshot count y from the top, so the helpers turn y
 * over and the tests can use canvas coordinates throughout.
 */
#include <gtest/gtest.h>
#include <stb_image.h>

#include <array>
#include <filesystem>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ColorPicker.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "frontend/Frontend.h"
#include "frontend/art/SpriteArt.h"
#include "frontend/ui/UiFonts.h"
#include "frontend/ui/UiLayer.h"
#include "tests/frontend/WindowShot.h"

namespace frontend {
namespace {

// Widgets on a 1280×720 canvas, operated through SDL events as a player would, without a window.
class UiLayerTest : public testing::Test {
protected:
    UiLayerTest() : ui(fonts) {
        // Both sizes are the same, so one canvas unit is one pixel and the positions in the tests
        // need no scaling.
        ui.SetViewport(1280, 720, 1280, 720);
        canvas = engine.CreateGameObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        engine::RectTransform::Ensure(*canvas);
    }
    // A widget object with a raycast-target Image at x..x+w, y..y+h (reference pixels, y up).
    engine::GameObject* Widget(const char* name, float x, float y, float w, float h,
                               engine::GameObject* parent = nullptr) {
        engine::GameObject* o = (parent ? parent : canvas)->CreateChild(name);
        // Anchored at the parent's bottom left corner, so x and y count from the parent and not
        // from the canvas.
        engine::RectTransform::Ensure(*o).Place({0, 0}, {x, y}, {w, h});
        o->AddComponent<engine::Image>();
        return o;
    }
    // Sends one event at a canvas point; canvas y 120 becomes window y 600. Motion and button
    // events keep their position in different members of the SDL_Event union, so the one that fits
    // the type has to be filled.
    void Mouse(Uint32 type, float x, float y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = static_cast<Sint32>(x);
            e.motion.y = static_cast<Sint32>(720 - y);
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = static_cast<Sint32>(x);
            e.button.y = static_cast<Sint32>(720 - y);
        }
        ui.HandleEvent(e, engine);
    }
    void Click(float x, float y) {
        Mouse(SDL_MOUSEBUTTONDOWN, x, y);
        Mouse(SDL_MOUSEBUTTONUP, x, y);
    }
    // Only the keycode is filled in; the scancode stays 0.
    void Key(SDL_Keycode key) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        ui.HandleEvent(e, engine);
    }
    void Type(const char* text) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        // SDL's text buffer is small and fixed, so longer text would be cut here; snprintf always
        // ends it with a zero.
        std::snprintf(e.text.text, sizeof e.text.text, "%s", text);
        ui.HandleEvent(e, engine);
    }

    engine::Engine engine;
    UiFonts fonts;  // not loaded: these tests draw nothing
    // Declared after fonts, which its constructor takes, because members are built in the order of
    // declaration.
    UiLayer ui;
    engine::GameObject* canvas = nullptr;
};

TEST_F(UiLayerTest, TogglesSwitchOnAClickUnlessNotInteractable) {
    auto* toggle = Widget("Traffic", 100, 100, 200, 40)->AddComponent<engine::Toggle>();
    Click(150, 120);
    EXPECT_TRUE(toggle->isOn());
    Click(150, 120);
    EXPECT_FALSE(toggle->isOn());
    toggle->interactable = false;
    Click(150, 120);
    EXPECT_FALSE(toggle->isOn());
}

TEST_F(UiLayerTest, SlidersFollowThePointerWhileHeld) {
    auto* slider = Widget("Volume", 100, 100, 400, 40)->AddComponent<engine::Slider>();
    // The slider spans x 100 to 500, so pressing at 400 sets (400 - 100) / 400 = 0.75 at once,
    // before any drag.
    Mouse(SDL_MOUSEBUTTONDOWN, 400, 120);
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
    Mouse(SDL_MOUSEMOTION, 200, 300);  // dragging off the widget keeps moving it
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    // x = 0 would give -0.25, which is held at 0.
    Mouse(SDL_MOUSEMOTION, 0, 120);
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
    Mouse(SDL_MOUSEBUTTONUP, 0, 120);
    // After the release the pointer no longer moves the slider; if it did, x = 500 would give 1.
    Mouse(SDL_MOUSEMOTION, 500, 120);
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
}

TEST_F(UiLayerTest, InputFieldsTakeTypedTextUntilEnter) {
    auto* field = Widget("Name", 100, 100, 300, 40)->AddComponent<engine::InputField>();
    field->characterLimit = 4;
    std::vector<std::string> ended;
    field->onEndEdit.AddListener([&](std::string text) { ended.push_back(text); });
    Click(150, 120);
    ASSERT_TRUE(ui.capturesKeyboard());
    Type("ab");
    Type("\xD8\xB3");  // a Persian letter: one character, two bytes
    // Backspace has to take away the whole letter, both bytes. That leaves "ab", and typing "cde"
    // then fills the limit of four characters with "abcd".
    Key(SDLK_BACKSPACE);
    Type("cde");
    EXPECT_EQ(field->text(), "abcd");  // the limit holds as typing goes on
    Key(SDLK_RETURN);
    EXPECT_FALSE(ui.capturesKeyboard());
    EXPECT_EQ(ended, std::vector<std::string>{"abcd"});
}

TEST_F(UiLayerTest, ClickingElsewhereEndsTheEdit) {
    auto* field = Widget("Name", 100, 100, 300, 40)->AddComponent<engine::InputField>();
    int ends = 0;
    field->onEndEdit.AddListener([&](std::string) { ++ends; });
    Click(150, 120);
    Type("x");
    // This point is over no widget, so the click only ends the edit, and onEndEdit is called once.
    Click(900, 600);
    EXPECT_FALSE(ui.capturesKeyboard());
    EXPECT_EQ(ends, 1);
}

TEST_F(UiLayerTest, DropdownsOpenAndChooseTheClickedOption) {
    auto* dropdown = Widget("Resolution", 100, 400, 300, 40)->AddComponent<engine::Dropdown>();
    dropdown->SetOptions({"1280x720", "1600x900", "1920x1080"});
    Click(150, 420);            // opens the list below the box
    // The box's lower edge is at y 400 and the rows are 36 high, so this is the middle of the
    // second row, y 346.
    Click(150, 400 - 36 - 18);  // second row
    EXPECT_EQ(dropdown->value(), 1);
    // If the list were still open, this would hit the middle of its first row and set the value to
    // 0.
    Click(150, 400 - 18);  // the list closed: this is beside the widget
    EXPECT_EQ(dropdown->value(), 1);
}

TEST_F(UiLayerTest, TheWheelScrollsTheViewUnderThePointer) {
    engine::GameObject* view = Widget("List", 100, 100, 300, 200);
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    engine::GameObject* content = view->CreateChild("Content");
    auto& rt = engine::RectTransform::Ensure(*content);
    rt.Place({0, 1}, {0, 0}, {300, 800});  // tall content hanging from the top
    scroll->content = &rt;
    scroll->SetNormalizedPosition({0, 1});
    // The wheel event below carries no position, so the layer has to know from this motion which
    // view the pointer is over.
    Mouse(SDL_MOUSEMOTION, 200, 200);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = -1;
    wheel.wheel.preciseY = -1.0f;
    EXPECT_TRUE(ui.HandleEvent(wheel, engine));
    // Content 800 high in a view of 200 leaves 600 to scroll; one notch moves 60, so the position
    // goes from 1 (the top) to 0.9.
    EXPECT_NEAR(scroll->normalizedPosition().y, 1.0f - 60.0f / 600.0f, 1e-4);
}

TEST_F(UiLayerTest, ColourPickersPickOnTheHueStrip) {
    engine::GameObject* root = canvas->CreateChild("Picker");
    engine::RectTransform::Ensure(*root).Place({0, 0}, {100, 100}, {260, 200});
    auto* picker = root->AddComponent<engine::ColorPicker>();
    engine::GameObject* strip = Widget("Hue", 230, 0, 30, 200, root);
    picker->hueStrip = strip->GetComponent<engine::RectTransform>();
    // The strip sits at 230 inside a picker at 100, so it covers x 330 to 360 and y 100 to 300 on
    // the canvas: (150 - 100) / 200 = 0.25.
    Click(345, 150);  // a quarter up the strip
    EXPECT_NEAR(picker->hue(), 0.25f, 0.01f);
}

TEST_F(UiLayerTest, ThePointerIsOverUiOnlyAboveAWidget) {
    Widget("Panel", 100, 100, 200, 200);
    Mouse(SDL_MOUSEMOTION, 150, 150);
    EXPECT_TRUE(ui.pointerOverUi());
    Mouse(SDL_MOUSEMOTION, 700, 150);
    EXPECT_FALSE(ui.pointerOverUi());
}

// Images with sprite names on a black screen, drawn by the real window.
class UiSpriteTest : public testing::Test {
protected:
    void SetUp() override {
        if (!DisplayAvailable()) GTEST_SKIP() << "no display (the test runs under xvfb-run from CTest)";
        dir = windowshot::MakeFolder("sprites");
        windowshot::AddMainCamera(engine, engine::Color(0, 0, 0, 1));
        canvas = engine.CreateGameObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        engine::RectTransform::Ensure(*canvas);
    }
    void TearDown() override {
        // TearDown also runs after a skipped SetUp, and then no folder was made.
        if (!dir.empty()) std::filesystem::remove_all(dir);
    }
    engine::Image* Picture(const char* sprite, float x, const engine::Color& colour) {
        engine::GameObject* o = canvas->CreateChild(sprite);
        engine::RectTransform::Ensure(*o).Place({0, 0}, {x, 100}, {200, 200});  // x..x+200, y 100..300
        auto* image = o->AddComponent<engine::Image>();
        image->sprite = sprite;
        image->color = colour;
        return image;
    }
    // RGB of the screenshot at canvas point (x, y).
    std::array<int, 3> At(float x, float y) const {
        const unsigned char* p = shot.At(static_cast<int>(x), static_cast<int>(720 - y));
        return {p[0], p[1], p[2]};
    }
    // Looks at every second pixel each way, so a strip 100 wide gives at most 50 × 100 = 5000
    // samples. The threshold of 30 lets nearly black pixels pass as background.
    int Lit(float x0, float x1) const {  // pixels not black in the row band y 100..300
        int n = 0;
        for (float y = 101; y < 300; y += 2)
            for (float x = x0; x < x1; x += 2) {
                auto p = At(x, y);
                n += p[0] + p[1] + p[2] > 30;
            }
        return n;
    }
    void Run() {
        shot = windowshot::RunAndShoot(engine, dir);
        // At turns canvas points straight into pixels, which only holds for a shot of exactly this
        // size.
        ASSERT_TRUE(shot.rgb && shot.width == 1280 && shot.height == 720);
    }

    engine::Engine engine;
    engine::GameObject* canvas = nullptr;
    std::filesystem::path dir;
    windowshot::Shot shot;
};

TEST_F(UiSpriteTest, ImagesNamingAPictureDrawItTintedAndFilled) {
    const char* logo = "logos/tarlan.png";
    Picture(logo, 100, engine::Color::White());
    engine::Image* half = Picture(logo, 400, engine::Color::White());
    half->fillMethod = engine::FillMethod::Horizontal;
    half->SetFillAmount(0.5f);
    Picture(logo, 700, engine::Color(1, 0, 0, 1));
    Picture("shop/no-such-picture", 1000, engine::Color(0, 1, 0, 1));
    Run();

    // The badge's own colour (left of its letter), not the Image's flat white: texel (24, 64) of 128×128
    // lands at (138, 199) in a 200×200 rect.
    SpriteImage badge = *SpriteArt().Generate(logo);
    const std::uint8_t* texel = badge.At(24, 64);
    // On a nearly white texel the check below could not tell the picture from a flat white shape.
    ASSERT_LT(texel[0] + texel[1] + texel[2], 3 * 220) << "this part of the badge is not coloured";
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(At(138, 199)[c], texel[c], 30) << c;
    EXPECT_GT(Lit(100, 300), 100 * 100 * 3 / 5);
    // Half filled: the left half is drawn, the right half is the background.
    EXPECT_GT(Lit(400, 500), 50 * 100 * 3 / 5);
    // Starts 4 pixels past the middle at 500, so a soft edge of the fill is not counted.
    EXPECT_EQ(Lit(504, 600), 0);
    // The Image's colour tints the picture.
    auto tinted = At(738, 199);
    // Tinting multiplies the channels: pure red keeps the texel's red and takes green and blue to
    // 0.
    EXPECT_NEAR(tinted[0], texel[0], 30);
    EXPECT_LT(tinted[1] + tinted[2], 20);
    // A name no picture is made for keeps the generated shape in the Image's colour.
    auto plain = At(1100, 200);
    EXPECT_GT(plain[1], 200);
    EXPECT_LT(plain[0] + plain[2], 40);
}

}  // namespace
}  // namespace frontend
