/*
 * Takes pictures with the garage camera in a headless world and follows them from the press to the
 * gallery. A press hides the controls and shows the brand overlay, the picture is captured at the
 * end of that frame and saved one frame later, and then the controls return. The failure tests
 * break one link of this chain and demand the same end state, since a missed restore would leave
 * the player without buttons. The clock is set by the tests, which makes the file names
 * predictable.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "engine/core/Engine.h"
#include "engine/device/FrameCapture.h"
#include "engine/device/HeadlessDeviceServices.h"
#include "engine/device/HeadlessFrameCapture.h"
#include "engine/render/Screen.h"
#include "game/extras/TakeShot.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using game::TakeShot;
using std::chrono::system_clock;

// 2026-12-30 12:34:07 UTC.
constexpr long long kSevenPast = 1798634047;

system_clock::time_point At(long long secondsSinceEpoch) {
    return system_clock::time_point(std::chrono::seconds(secondsSinceEpoch));
}

// Made before the world, which keeps its data folder in it.
struct ShotFolder {
    // Held in a base class of its own because bases are built in the order they are listed: the
    // folder exists before HeadlessWorld is built and is removed after it is gone.
    testsupport::TempFolder folder{"vornik-takeshot"};
};

// The garage's camera controls, the brand overlay and the camera, with a gallery folder of its own.
struct ShotWorld : ShotFolder, testsupport::HeadlessWorld {
    // Using folder in this initialiser works because ShotFolder is the first base. As a plain
    // member of ShotWorld it would not exist yet.
    ShotWorld() : HeadlessWorld(testsupport::WorldOptions{}.DataPath(folder.path() / "persistent")) {
        device->SetGalleryFolder(gallery());
        engine::GameObject* root = engine.CreateGameObject("Canvas");
        brand = root->CreateChild("VornikBrandShot");
        // The overlay starts hidden and the controls start visible, so a finished picture has to
        // restore two opposite states.
        brand->SetActive(false);
        dashboard = root->CreateChild("LockDashboard");
        back = root->CreateChild("BackToGaragePosButton");
        icon = root->CreateChild("TakeScreenShot");
        shot = root->CreateChild("TakeShot")->AddComponent<TakeShot>();
        shot->VornikBrandShot = brand;
        shot->LookDashboard = dashboard;
        shot->BackBtn = back;
        shot->TakeShotIcon = icon;
        shot->ShotFailedMessage = "no picture";
        // Reads now at each call, so a test can move the time between two pictures.
        shot->clock = [this] { return now; };
        Frames(1);
    }
    fs::path gallery() const { return folder.path() / "persistent" / "gallery"; }
    std::set<std::string> GalleryFiles() const {
        std::set<std::string> names;
        // With an error code a missing gallery gives an empty listing instead of an exception, so
        // "no folder yet" reads as "no pictures".
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(gallery(), ec))
            names.insert(entry.path().filename().string());
        return names;
    }
    bool ControlsShown() const { return dashboard->activeSelf() && back->activeSelf() && icon->activeSelf(); }
    bool ControlsHidden() const {
        return !dashboard->activeSelf() && !back->activeSelf() && !icon->activeSelf();
    }
    engine::HeadlessFrameCapture& capture() {
        // This cast is not checked, so it holds only while the world uses the headless capture
        // service.
        return static_cast<engine::HeadlessFrameCapture&>(engine::FrameCapture::Of(engine));
    }

    system_clock::time_point now = At(kSevenPast);
    engine::GameObject* brand = nullptr;
    engine::GameObject* dashboard = nullptr;
    engine::GameObject* back = nullptr;
    engine::GameObject* icon = nullptr;
    TakeShot* shot = nullptr;
};

TEST(TakeShot, TheTitleIsTheSecondOfTheMinuteOnly) {
    // The second is written without a leading zero, so 12:34:07 gives 7. Adding 52 seconds gives
    // 59, and adding 53 wraps round to 0.
    EXPECT_EQ(TakeShot::Title(At(kSevenPast)), "VornikGame_7");
    EXPECT_EQ(TakeShot::Title(At(kSevenPast + 60)), "VornikGame_7");         // another minute
    EXPECT_EQ(TakeShot::Title(At(kSevenPast + 86400 * 3)), "VornikGame_7");  // another day
    EXPECT_EQ(TakeShot::Title(At(kSevenPast + 52)), "VornikGame_59");
    EXPECT_EQ(TakeShot::Title(At(kSevenPast + 53)), "VornikGame_0");
}

TEST(TakeShot, APictureOfTheFrameWithTheOverlayIsSavedAndTheControlsComeBack) {
    ShotWorld w;
    // No frame has run when the next checks are made, so the press itself must switch the overlay
    // and the controls.
    w.shot->Take();
    // The frame being drawn shows the overlay without the controls.
    EXPECT_TRUE(w.brand->activeSelf());
    EXPECT_TRUE(w.ControlsHidden());
    EXPECT_TRUE(w.shot->capturing());
    w.Frames(1);  // captured at the end of this frame
    EXPECT_EQ(w.capture().captured(), 1);
    EXPECT_TRUE(w.GalleryFiles().empty());
    w.Frames(1);  // saved one frame later
    EXPECT_EQ(w.GalleryFiles(), (std::set<std::string>{"VornikGame_7.png"}));
    EXPECT_FALSE(w.brand->activeSelf());
    EXPECT_TRUE(w.ControlsShown());
    EXPECT_FALSE(w.shot->capturing());
    EXPECT_TRUE(w.device->toasts.empty());

    // A real PNG of the screen's size, and no staged copy left behind.
    std::ifstream png(w.gallery() / "VornikGame_7.png", std::ios::binary);
    // A PNG file has its width at byte 16 and its height at byte 20, four bytes each, so 24 bytes
    // are enough.
    char head[24] = {};
    png.read(head, sizeof head);
    EXPECT_EQ(std::string(head + 1, 3), "PNG");
    auto be32 = [&](int at) {
        // The bytes become unsigned first, because a negative char would spread its sign over the
        // higher bits. A width of 1600 is stored as 0, 0, 6, 64, and 6 * 256 + 64 gives 1600
        // again.
        return (static_cast<unsigned char>(head[at]) << 24) |
               (static_cast<unsigned char>(head[at + 1]) << 16) |
               (static_cast<unsigned char>(head[at + 2]) << 8) | static_cast<unsigned char>(head[at + 3]);
    };
    EXPECT_EQ(be32(16), engine::Screen::Of(w.engine).width);
    EXPECT_EQ(be32(20), engine::Screen::Of(w.engine).height);
    // This also needs the staging folder to exist, since is_empty throws for a missing path.
    EXPECT_TRUE(fs::is_empty(w.folder.path() / "persistent" / "shots"));
}

TEST(TakeShot, TwoPicturesInOneSecondAreBothKept) {
    ShotWorld w;
    w.shot->Take();
    w.shot->Take();  // pressed again while the first is taken: nothing more
    // A picture needs two frames, so after three the camera is idle and the next press counts.
    w.Frames(3);
    w.shot->Take();
    w.Frames(3);
    w.now = At(kSevenPast + 60);  // the same second of the next minute: the same title again
    w.shot->Take();
    w.Frames(3);
    // Four presses give three pictures, because the second fell inside the first capture.
    EXPECT_EQ(w.capture().captured(), 3);
    // The titles collide, so a counter is added instead of overwriting: first the plain name, then
    // -1, then -2.
    EXPECT_EQ(w.GalleryFiles(),
              (std::set<std::string>{"VornikGame_7.png", "VornikGame_7-1.png", "VornikGame_7-2.png"}));
    EXPECT_TRUE(w.ControlsShown());
}

TEST(TakeShot, TheControlsComeBackWhenThePictureCannotBeTakenOrSaved) {
    // The lambdas below capture nothing, so they convert to a plain function pointer. The reason
    // is a piece of text that the toast must contain.
    struct Case {
        const char* name;
        void (*breakIt)(ShotWorld&);
        const char* reason;
    };
    const Case cases[] = {
        {"gallery refuses", [](ShotWorld& w) { w.device->SetGalleryFails(true); }, "the gallery refused"},
        {"no frame", [](ShotWorld& w) { w.capture().SetFailure("the window has no pixels"); },
         "the window has no pixels"},
        {"gallery is a file",
         [](ShotWorld& w) {
             fs::create_directories(w.folder.path() / "persistent");
             // An ordinary file at the gallery's path prevents a folder from being made there.
             std::ofstream(w.gallery()) << "not a folder";
         },
         "cannot make"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShotWorld w;
        c.breakIt(w);
        w.shot->Take();
        w.Frames(3);
        EXPECT_FALSE(w.brand->activeSelf());
        EXPECT_TRUE(w.ControlsShown());
        EXPECT_FALSE(w.shot->capturing());
        ASSERT_EQ(w.device->toasts.size(), 1u);
        // Searching backwards from position 0 can match at the very start alone, so this tests for
        // a prefix: the configured message comes first and the reason follows on a new line.
        EXPECT_EQ(w.device->toasts[0].rfind("no picture\n", 0), 0u) << w.device->toasts[0];
        EXPECT_NE(w.device->toasts[0].find(c.reason), std::string::npos) << w.device->toasts[0];
        // The camera works again afterwards.
        w.device->SetGalleryFails(false);
        w.capture().SetFailure("");
        std::error_code ec;
        // Clears the file that the last case put in the gallery's place. The error code is
        // ignored, because the other cases have no such file.
        fs::remove(w.gallery(), ec);
        w.shot->Take();
        w.Frames(3);
        // The retry gets the plain name without a counter, so the failed attempt left nothing in
        // the gallery under that title.
        EXPECT_EQ(w.GalleryFiles(), (std::set<std::string>{"VornikGame_7.png"}));
    }
}

TEST(TakeShot, AFrameThatNeverComesIsGivenUpAndTheControlsComeBack) {
    ShotWorld w;
    // A capture service that never answers (a window that stopped drawing).
    struct Silent : engine::FrameCapture {};
    testsupport::HeadlessWorld other;
    other.engine.AddSystem<Silent>();
    engine::GameObject* dash = other.engine.CreateGameObject("LockDashboard");
    auto* shot = other.engine.CreateGameObject("TakeShot")->AddComponent<TakeShot>();
    // The other controls and the overlay are left unset here, and taking a picture must cope with
    // that.
    shot->LookDashboard = dash;
    shot->captureTimeout = 1.0f;
    other.Frames(1);
    shot->Take();
    // Thirty frames are 0.5 s, inside the limit of 1 s. The forty frames that follow make about
    // 1.17 s in all, which is past it.
    other.Frames(30);
    EXPECT_FALSE(dash->activeSelf());
    other.Frames(40);
    EXPECT_TRUE(dash->activeSelf());
    ASSERT_EQ(other.device->toasts.size(), 1u);
    EXPECT_NE(other.device->toasts[0].find("not captured in time"), std::string::npos);
}

TEST(TakeShot, ControlsComeBackWhenTheCameraGoesAwayMidCapture) {
    ShotWorld w;
    w.shot->Take();
    // Destroyed before any frame has run, so no component is left to finish the picture and the
    // restore has to come with its removal.
    w.engine.Destroy(w.shot->gameObject());
    w.Frames(3);
    EXPECT_TRUE(w.ControlsShown());
    EXPECT_FALSE(w.brand->activeSelf());
}

}  // namespace
