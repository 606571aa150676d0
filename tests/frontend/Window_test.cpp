#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <stb_image.h>

#include <filesystem>
#include <memory>
#include <sstream>

#include "engine/automation/ScriptDriver.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frontend/Frontend.h"
#include "frontend/render/ScreenshotQueue.h"
#include "tests/frontend/WindowShot.h"

namespace frontend {
namespace {

// "ﻦﯿﺷﺎﻣ" as the game stores it: presentation forms in visual order.
const char* const kPersian = "\xEF\xBB\xA6\xEF\xAF\xBF\xEF\xBA\xB7\xEF\xBA\x8E\xEF\xBB\xA3";
// Five code points no loaded font has (CJK ideographs): ImGui draws its fallback glyph for each.
const char* const kMissing = "\xE4\xB8\x80\xE4\xB8\x81\xE4\xB8\x82\xE4\xB8\x83\xE4\xB8\x84";

struct Pixel {
    int r, g, b;
};

struct Screenshot {
    int width = 0, height = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> data{nullptr, stbi_image_free};
    Pixel At(int x, int y) const {
        const unsigned char* p = data.get() + (static_cast<std::size_t>(y) * width + x) * 3;
        return {p[0], p[1], p[2]};
    }
};

Screenshot Load(const std::string& path) {
    Screenshot s;
    int channels = 0;
    s.data.reset(stbi_load(path.c_str(), &s.width, &s.height, &channels, 3));
    return s;
}

// A box in front of the camera, a button in the lower-left and a Persian title, on a 1280×720 canvas.
class WindowTest : public testing::Test {
protected:
    void SetUp() override {
        if (!DisplayAvailable()) GTEST_SKIP() << "no display (the test runs under xvfb-run from CTest)";
        dir = windowshot::MakeFolder("frontend");
        engine::Camera* camera = windowshot::AddMainCamera(engine, engine::Color(0.1f, 0.1f, 0.1f, 1));
        camera->transform()->SetPosition({0, 0, -6});
        camera->transform()->LookAt(glm::vec3(0));

        engine::GameObject* sun = engine.CreateGameObject("Sun");
        sun->AddComponent<engine::Light>()->type = engine::LightType::Directional;
        sun->transform()->LookAt(glm::vec3(0.3f, -0.5f, 1.0f));

        box = engine.CreateGameObject("Box");
        auto* mesh = box->AddComponent<engine::MeshRenderer>();
        mesh->shape.kind = engine::MeshShape::Kind::Cube;
        mesh->shape.size = glm::vec3(2.0f);
        engine::Material red;
        red.SetColor("_BaseColor", engine::Color::Red());
        mesh->SetMaterial(red);

        engine::GameObject* canvas = engine.CreateGameObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        engine::RectTransform::Ensure(*canvas);

        engine::GameObject* buy = canvas->CreateChild("Buy");
        engine::RectTransform::Ensure(*buy).Place({0, 0}, {100, 100}, {200, 80});  // x 100..300, y 100..180
        buy->AddComponent<engine::Image>()->color = engine::Color(0.1f, 0.3f, 0.9f, 1);
        button = buy->AddComponent<engine::Button>();
        button->onClick.AddListener([this] { ++clicks; });

        engine::GameObject* title = canvas->CreateChild("Title");
        engine::RectTransform::Ensure(*title).Place({0, 0}, {760, 540},
                                                    {400, 120});  // x 760..1160, y 540..660
        text = title->AddComponent<engine::Text>();
        text->text = kPersian;
        text->fontSize = 64;
        text->color = engine::Color::White();
        text->alignment = engine::TextAnchor::MiddleCenter;
    }
    void TearDown() override {
        if (!dir.empty()) std::filesystem::remove_all(dir);
    }

    // Runs the window for `frames` frames (perFrame may add events) and loads the screenshot.
    Screenshot Run(int frames, std::function<void(int)> each = {}) {
        WindowOptions options;
        options.vsync = false;
        options.screenshotPath = (dir / "shot.png").string();
        options.bindingsPath = (dir / "bindings.toml").string();
        int frame = 0;
        options.perFrame = [&](engine::Engine&) {
            if (each) each(frame);
            return ++frame < frames;
        };
        EXPECT_EQ(RunWindowed(engine, options), 0);
        return Load(options.screenshotPath);
    }

    engine::Engine engine;
    engine::GameObject* box = nullptr;
    engine::Button* button = nullptr;
    engine::Text* text = nullptr;
    int clicks = 0;
    std::filesystem::path dir;
};

// Window coordinates of a point in canvas reference pixels (canvas scale 1 at 1280×720).
SDL_Point WindowPoint(float x, float y) {
    return {static_cast<int>(x), static_cast<int>(720 - y)};
}

// Pixels in a window-coordinate box brighter than `level` on every channel.
int BrightPixels(const Screenshot& s, int x0, int y0, int x1, int y1, int level) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            Pixel p = s.At(x, y);
            if (p.r > level && p.g > level && p.b > level) ++n;
        }
    return n;
}

TEST_F(WindowTest, DrawsTheSceneAndTheWidgetsWhereTheModelSays) {
    Screenshot shot = Run(3);
    ASSERT_TRUE(shot.data) << "no screenshot";
    ASSERT_EQ(shot.width, 1280);
    ASSERT_EQ(shot.height, 720);

    // Not blank: the corners show the camera's background, the centre the red box.
    Pixel corner = shot.At(5, 5);
    EXPECT_NEAR(corner.r, 26, 12);
    EXPECT_NEAR(corner.b, 26, 12);
    Pixel centre = shot.At(640, 360);
    EXPECT_GT(centre.r, 150);
    EXPECT_LT(centre.g, 60);
    EXPECT_LT(centre.b, 60);

    // The button's Image colour fills the button's rect (sampled inside, away from the rounded edge).
    SDL_Point inButton = WindowPoint(200, 140);
    Pixel b = shot.At(inButton.x, inButton.y);
    EXPECT_NEAR(b.r, 26, 6);
    EXPECT_NEAR(b.g, 77, 6);
    EXPECT_NEAR(b.b, 230, 6);
    Pixel outside = shot.At(WindowPoint(320, 140).x, WindowPoint(320, 140).y);
    EXPECT_LT(outside.b, 60);

    // The Persian title is drawn inside its rect.
    EXPECT_GT(BrightPixels(shot, 760, 720 - 660, 1160, 720 - 540, 200), 300);
    EXPECT_EQ(BrightPixels(shot, 0, 720 - 500, 700, 720 - 200, 200), 0);
}

TEST_F(WindowTest, PersianGlyphsAreNotTheMissingGlyph) {
    Screenshot persian = Run(2);
    text->text = kMissing;
    Screenshot missing = Run(2);
    ASSERT_TRUE(persian.data && missing.data);
    // Same number of characters: the fallback draws the same glyph five times, the Persian text five
    // different letters; the two pictures of the title's rect differ.
    int differing = 0;
    for (int y = 720 - 660; y < 720 - 540; ++y)
        for (int x = 760; x < 1160; ++x) {
            Pixel a = persian.At(x, y), c = missing.At(x, y);
            if (std::abs(a.r - c.r) + std::abs(a.g - c.g) + std::abs(a.b - c.b) > 150) ++differing;
        }
    EXPECT_GT(differing, 200);
}

TEST_F(WindowTest, AMouseClickOnTheButtonRunsItsListener) {
    SDL_Point at = WindowPoint(200, 140);
    Run(5, [&](int frame) {
        if (frame != 2) return;
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = at.x;
        e.motion.y = at.y;
        SDL_PushEvent(&e);
        e = SDL_Event{};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = SDL_PRESSED;
        e.button.clicks = 1;
        e.button.x = at.x;
        e.button.y = at.y;
        SDL_PushEvent(&e);
        e.type = SDL_MOUSEBUTTONUP;
        e.button.state = SDL_RELEASED;
        SDL_PushEvent(&e);
    });
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->isHeld());
}

TEST_F(WindowTest, AClickBesideTheButtonDoesNothingAndADisabledButtonRefuses) {
    auto click = [&](SDL_Point at) {
        Run(4, [&](int frame) {
            if (frame != 1) return;
            SDL_Event e{};
            e.type = SDL_MOUSEBUTTONDOWN;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = at.x;
            e.button.y = at.y;
            SDL_PushEvent(&e);
            e.type = SDL_MOUSEBUTTONUP;
            SDL_PushEvent(&e);
        });
    };
    click(WindowPoint(320, 140));
    EXPECT_EQ(clicks, 0);
    button->interactable = false;
    click(WindowPoint(200, 140));
    EXPECT_EQ(clicks, 0);
}

// A script's screenshot in the middle of a run, wired as the game wires it: the driver's handler fills the
// queue and the window saves the next frame it draws.
TEST_F(WindowTest, AScriptSavesScreenshotsInTheMiddleOfTheRun) {
    const std::filesystem::path mid = dir / "shots" / "mid.png";
    ScreenshotQueue queue;
    engine::ScriptDriver driver(engine);
    driver.SetScreenshotHandler([&](const std::filesystem::path& path) { return queue.Request(path); });
    ASSERT_TRUE(driver.Load("frames 2\nscreenshot " + mid.string() + "\nframes 3\n"));
    std::ostringstream out;
    WindowOptions options;
    options.vsync = false;
    options.screenshotPath = (dir / "end.png").string();
    options.bindingsPath = (dir / "bindings.toml").string();
    options.screenshotRequest = queue.Poller();
    options.perFrame = [&](engine::Engine&) {
        if (driver.currentLine() == 3) box->SetActive(false);  // after the screenshot
        return driver.Step(out) == engine::ScriptDriver::StepStatus::NeedFrame;
    };
    ASSERT_EQ(RunWindowed(engine, options), 0);
    ASSERT_TRUE(driver.result().ok) << driver.result().Describe();
    Screenshot during = Load(mid.string()), after = Load(options.screenshotPath);
    ASSERT_TRUE(during.data && after.data);
    EXPECT_GT(during.At(640, 360).r, 150) << "the box was still there";
    EXPECT_LT(after.At(640, 360).r, 60) << "the box was gone";
    EXPECT_TRUE(queue.empty());
}

// Pixels between the background's and the box's red: the blended edge of an anti-aliased view.
int BlendedEdgePixels(const Screenshot& s) {
    int n = 0;
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x) {
            Pixel p = s.At(x, y);
            if (p.r > 45 && p.r < 120 && p.g < 45 && p.b < 45) ++n;
        }
    return n;
}

// What the game sets in its QualitySettings reaches the window the frame it is set: vertical sync
// as the swap interval (only where the platform allows it), multisampling of the 3D view, and the
// frame-rate target that paces frames without vertical sync. The window says each change once.
TEST_F(WindowTest, TheGamesQualitySettingsReachTheWindow) {
    box->transform()->SetEulerAngles({0, 0, 30});  // slanted edges, which anti-aliasing blends
    engine::QualitySettings& quality = engine::QualitySettings::Of(engine);
    struct Case {
        bool platformVsync;
        int vSyncCount, antiAliasing, frameRate;
        std::string line;
        int interval;  // the swap interval once the game's choice is applied (-1: the driver's answer)
    };
    const Case cases[] = {
        {true, 0, 0, 60, "frontend: vertical sync off, 60 fps target, anti-aliasing off", 0},
        {false, 1, 4, 30, "frontend: vertical sync off, 30 fps target, 4x anti-aliasing", 0},
        {true, 0, 1, -1, "frontend: vertical sync off, 60 fps target, anti-aliasing off", 0},
        {true, 1, 0, 60, "frontend: vertical sync every 1 refresh, anti-aliasing off", -1},
    };
    std::vector<int> edges;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        quality.vSyncCount = c.vSyncCount;
        quality.antiAliasing = c.antiAliasing;
        quality.targetFrameRate = c.frameRate;
        const size_t logged = engine.log().History().size();
        WindowOptions options;
        options.vsync = c.platformVsync;
        options.screenshotPath = (dir / "quality.png").string();
        options.bindingsPath = (dir / "bindings.toml").string();
        int frame = 0, interval = -1;
        options.perFrame = [&](engine::Engine&) {
            interval = SDL_GL_GetSwapInterval();
            return ++frame < 3;
        };
        ASSERT_EQ(RunWindowed(engine, options), 0);
        std::vector<std::string> lines;
        for (size_t i = logged; i < engine.log().History().size(); ++i)
            if (engine.log().History()[i].find("vertical sync") != std::string::npos)
                lines.push_back(engine.log().History()[i]);
        if (c.interval >= 0) {
            EXPECT_EQ(interval, c.interval);
            EXPECT_EQ(lines, std::vector<std::string>{c.line});
        } else if (interval == 1) {
            EXPECT_EQ(lines, std::vector<std::string>{c.line});
        } else {
            // A driver that refuses to wait for the display (Xvfb's software GL does): the
            // frame-rate target paces instead, and the window says so.
            EXPECT_EQ(interval, 0);
            EXPECT_EQ(lines, std::vector<std::string>{
                                 "frontend: vertical sync off, 60 fps target, anti-aliasing off"});
        }
        Screenshot shot = Load(options.screenshotPath);
        ASSERT_TRUE(shot.data);
        edges.push_back(BlendedEdgePixels(shot));
    }
    EXPECT_GT(edges[1], edges[0] + 200) << "4 samples blend the slanted edges";
    EXPECT_EQ(edges[2], edges[0]) << "one sample is no anti-aliasing";
}

TEST(ScreenshotQueue, RefusesPathsItCannotWriteAPictureToAndKeepsTheOrder) {
    ScreenshotQueue queue;
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "a_folder.png";
    std::filesystem::create_directories(folder);
    for (const std::filesystem::path& bad : {std::filesystem::path(), std::filesystem::path("shot.jpg"),
                                             std::filesystem::path("shot"), folder}) {
        SCOPED_TRACE(bad.string());
        std::optional<std::string> error = queue.Request(bad);
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->rfind("screenshot: ", 0), 0u);
    }
    EXPECT_TRUE(queue.empty());
    EXPECT_FALSE(queue.Request("a.png"));
    EXPECT_FALSE(queue.Request("shots/B.PNG"));
    EXPECT_EQ(queue.Take(), "a.png");
    EXPECT_EQ(queue.Take(), "shots/B.PNG");
    EXPECT_EQ(queue.Take(), "");
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace frontend
