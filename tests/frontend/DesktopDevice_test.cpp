/*
 * Tests the desktop version of the device services: opening links, saving pictures, finding the
 * pictures folder, toasts and the storage permission. Most tests replace process launching and the
 * clock through the options, so they can read the exact argument list and move time by hand; one
 * runs a small script through the real spawner. Answers to requests are delivered by a later
 * Update, not inside the request, so the tests ask first, update, and then compare. The last test
 * draws a toast through ImGui and counts vertices.
 */
#include <gtest/gtest.h>
#include <imgui.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/device/DeviceServices.h"
#include "engine/log/Log.h"
#include "frontend/platform/DesktopDeviceServices.h"
#include "frontend/ui/ToastOverlay.h"
#include "frontend/ui/UiFonts.h"
#include "frontend/ui/UiLayer.h"
#include "game/boot/BuildSettings.h"
#include "game/extras/ContactUs.h"
#include "tests/support/TempFolder.h"

namespace frontend {
namespace {

// The service with a recording spawner and a hand-turned clock: nothing is launched.
class DesktopDeviceTest : public testing::Test {
protected:
    DesktopDeviceTest() {
        log.SetEchoToStderr(false);
        DesktopDeviceOptions options;
        options.log = &log;
        options.deviceId = "machine-1";
        options.spawner = [this](const std::vector<std::string>& argv) {
            spawned.push_back(argv);
            // An empty text means the program started; anything else is the reason it did not.
            return spawnError;
        };
        options.clock = [this] { return now; };
        options.picturesFolder = folder.path() / "Pictures";
        device = std::make_unique<DesktopDeviceServices>(std::move(options));
    }
    // Replaces a file of the same name. The temporary stream closes at the end of its statement,
    // so the content is on disk when the path is returned.
    std::filesystem::path WriteFile(const std::string& name, const std::string& content) {
        std::filesystem::path path = folder.path() / name;
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }
    // A file that cannot be opened reads as an empty text, so a comparison with the expected
    // content fails.
    static std::string Read(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    bool Logged(const std::string& words) {
        for (const std::string& line : log.History())
            if (line.find(words) != std::string::npos) return true;
        return false;
    }

    // The device is declared last and so destroyed first: its callbacks and options refer to the
    // members above it.
    testsupport::TempFolder folder{"vornik-desktop-device"};
    engine::Log log;
    std::vector<std::vector<std::string>> spawned;
    std::string spawnError;
    // Seconds on the device's clock. It moves only when a test changes it.
    double now = 100.0;
    std::unique_ptr<DesktopDeviceServices> device;
};

TEST(DesktopDeviceUrls, OnlyWebMailAndStoreLinksPass) {
    struct Case {
        std::string url;
        bool opens;
    };
    const Case cases[] = {
        {"https://t.me/vornik_studio", true},
        {"http://example.com", true},
        {"HTTPS://Example.com/a?b=c&d=%20", true},
        {"mailto:studio@example.com?subject=Vornik", true},
        {"market://details?id=com.vornik.game", true},
        {"https://example.com/?q=$(reboot)", false},
        {"https://example.com/?q=`id`", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.com", false},
        {"https://", false},
        {"https:///etc/passwd", false},
        {"mailto:", false},
        {"", false},
        {" https://example.com", false},
        {"--help https://example.com", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--x", false},
        {"https://example.com/\t", false},
        {"https://ex\xC3\xA4mple.com", false},
        {"https://example.com/" + std::string(2048, 'a'), false},
        {"https://example.com/" + std::string(2048 - 20, 'a'), true},
    };
    for (const Case& c : cases) EXPECT_EQ(DesktopDeviceServices::IsOpenableUrl(c.url), c.opens) << c.url;
}

TEST_F(DesktopDeviceTest, OpenURLPassesTheLinkAsOneArgumentAndRefusesTheRest) {
    std::vector<std::pair<std::string, bool>> heard;
    auto open = [&](const std::string& url) {
        // The link is copied into the callback because the answer comes after this helper has
        // returned.
        device->OpenURL(url, [&heard, url](bool opened) { heard.emplace_back(url, opened); });
    };
    open("https://example.com/?q=a;rm -rf ~");        // a space and a ';': refused
    open("https://example.com/?q=$(reboot)&x=`id`");  // shell characters: refused
    EXPECT_TRUE(spawned.empty());
    EXPECT_TRUE(Logged("refused to open a link"));

    open("market://details?id=com.vornik.game");
    open("mailto:studio@example.com");
    // Only the two accepted links were launched. The check also protects the indexing below.
    ASSERT_EQ(spawned.size(), 2u);
    EXPECT_EQ(spawned[0], (std::vector<std::string>{"xdg-open", "market://details?id=com.vornik.game"}));
    EXPECT_EQ(spawned[1], (std::vector<std::string>{"xdg-open", "mailto:studio@example.com"}));

    spawnError = "No such file or directory";
    open("https://example.com");
    EXPECT_TRUE(Logged("could not start xdg-open: No such file or directory"));
    EXPECT_TRUE(heard.empty());  // answers come with the next frame, in the order asked
    device->Update();
    // Each request gets exactly one answer, refused and failed ones included, so callers are not
    // left waiting.
    EXPECT_EQ(heard,
              (std::vector<std::pair<std::string, bool>>{{"https://example.com/?q=a;rm -rf ~", false},
                                                         {"https://example.com/?q=$(reboot)&x=`id`", false},
                                                         {"market://details?id=com.vornik.game", true},
                                                         {"mailto:studio@example.com", true},
                                                         {"https://example.com", false}}));
}

TEST(DesktopDeviceLinks, TheContactButtonsHandEachLinkToTheHandlerAsOneArgument) {
    std::vector<std::vector<std::string>> spawned;
    engine::Log log;
    log.SetEchoToStderr(false);
    DesktopDeviceOptions options;
    options.log = &log;
    options.spawner = [&spawned](const std::vector<std::string>& argv) {
        spawned.push_back(argv);
        return std::string();
    };
    engine::EngineOptions engineOptions;
    engineOptions.log = &log;
    // The engine takes ownership of the device. The list and the log that the device uses are
    // declared before the engine, so they outlive it.
    engineOptions.device = std::make_unique<DesktopDeviceServices>(std::move(options));
    engine::Engine engine(std::move(engineOptions));
    auto* contact = engine.CreateGameObject("Menu")->AddComponent<game::ContactUs>();
    // Gives the new component one frame before its buttons are pressed.
    engine.Tick(1.0f / 60.0f);
    contact->TelegramClick();
    contact->InstaClick();
    contact->EmailClick();
    contact->RateClick();
    engine.Tick(1.0f / 60.0f);
    // Built from the same settings the buttons use, so changing a link there does not break the
    // test. Each launch has two elements, the program and one whole link.
    const std::vector<std::vector<std::string>> expected = {
        {"xdg-open", game::BuildSetting(engine, "link_messenger")},
        {"xdg-open", game::BuildSetting(engine, "link_photos")},
        {"xdg-open", game::BuildSetting(engine, "link_email")},
        {"xdg-open", "market://details?id=" + game::BuildSetting(engine, "store_package")}};
    EXPECT_EQ(spawned, expected);
}

TEST(DesktopDeviceLinks, AHandlerThatFailsIsHeardWhenItEnds) {
    // The real spawner with a stand-in for xdg-open that fails as one without a store handler does.
    testsupport::TempFolder bin("vornik-fake-xdg-open");
    const std::filesystem::path fake = bin.path() / "xdg-open";
    // The script exits with 9 unless it gets exactly one argument, with 4 for a market link and
    // otherwise with 0. A true answer for the link with '&' therefore also proves that it arrived
    // in one piece.
    std::ofstream(fake)
        << "#!/bin/sh\n[ \"$#\" = 1 ] || exit 9\ncase \"$1\" in market:*) exit 4;; esac\nexit 0\n";
    std::filesystem::permissions(fake, std::filesystem::perms::owner_all);
    const char* oldPath = std::getenv("PATH");
    // Copied before setenv, which may invalidate the pointer returned by getenv.
    const std::string savedPath = oldPath ? oldPath : "";
    // The script's folder goes first so that it is found before any installed xdg-open. The rest
    // of the path stays, because the script needs it no less than other programs do.
    setenv("PATH", (bin.path().string() + ":" + savedPath).c_str(), 1);
    engine::Log log;
    log.SetEchoToStderr(false);
    DesktopDeviceOptions options;
    options.log = &log;
    DesktopDeviceServices device(std::move(options));
    // Keyed by link and not a list, since the two processes may end in either order.
    std::map<std::string, bool> heard;
    for (std::string url : {"market://details?id=com.vornik.game", "https://t.me/vornik_game?a=1&b=2"})
        device.OpenURL(url, [&heard, url](bool opened) { heard[url] = opened; });
    setenv("PATH", savedPath.c_str(), 1);
    // Start-up succeeds for both links, so the result is known only when the processes end. This
    // polls every 10 ms for at most about 5 s and stops as soon as both answers are in.
    for (int i = 0; i < 500 && heard.size() < 2; ++i) {
        device.Update();
        usleep(10000);
    }
    EXPECT_EQ(heard, (std::map<std::string, bool>{{"market://details?id=com.vornik.game", false},
                                                  {"https://t.me/vornik_game?a=1&b=2", true}}));
}

TEST(DesktopDeviceGallery, TheDefaultGalleryIsTheVornikFolderInPictures) {
    testsupport::TempFolder folder("vornik-desktop-pictures");
    const char* old = std::getenv("XDG_PICTURES_DIR");
    const std::string saved = old ? old : "";
    // Set before the device is built, which here gets no folder in its options and has to work out
    // the default.
    setenv("XDG_PICTURES_DIR", (folder.path() / "Pictures").c_str(), 1);
    engine::Log log;
    log.SetEchoToStderr(false);
    DesktopDeviceOptions options;
    options.log = &log;
    DesktopDeviceServices device(std::move(options));
    const std::filesystem::path shot = folder.path() / "VornikGame_3.png";
    std::ofstream(shot) << "picture";
    auto saved1 = device.SaveToGallery(shot.string());
    // Restored before the assertion, because a failing ASSERT leaves the test at once and would
    // pass the changed variable on to later tests. A variable that was not set is removed again,
    // not left empty.
    if (old)
        setenv("XDG_PICTURES_DIR", saved.c_str(), 1);
    else
        unsetenv("XDG_PICTURES_DIR");
    ASSERT_TRUE(saved1) << saved1.error();
    EXPECT_EQ(*saved1, folder.path() / "Pictures" / "Vornik" / "VornikGame_3.png");
}

TEST(DesktopDeviceGallery, FileNamesAreSafe) {
    // The name is the last part of the path, with a lower-case extension and at most 64 characters
    // before it. Unusual characters turn into underscores byte by byte, so one two-byte letter
    // gives two, and a leading dot is replaced as well. An empty result means the file is refused:
    // only png, jpg and jpeg names are shown to pass.
    const std::pair<std::string, std::string> cases[] = {
        {"/tmp/shots/VornikGame_12.png", "VornikGame_12.png"},
        {"shot.PNG", "shot.png"},
        {"photo.Jpeg", "photo.jpeg"},
        {"../../a b;rm -rf $HOME.jpg", "a_b_rm_-rf__HOME.jpg"},
        {"/tmp/.hidden.png", "_hidden.png"},
        {"\xD8\xB3.png", "__.png"},
        {std::string(100, 'x') + ".png", std::string(64, 'x') + ".png"},
        {"/tmp/.png", ""},  // a hidden file without an extension
        {"shot.gif", ""},
        {"shot", ""},
        {"shot.png/", ""},
        {"", ""},
    };
    for (const auto& [path, name] : cases)
        EXPECT_EQ(DesktopDeviceServices::GalleryFileName(path), name) << path;
}

TEST_F(DesktopDeviceTest, GallerySavesCopyThePictureAndNeverOverwrite) {
    std::filesystem::path shot = WriteFile("VornikGame_7.png", "first picture");
    const std::filesystem::path pictures = folder.path() / "Pictures";
    // The pictures folder does not exist yet; the first save has to create it.
    ASSERT_TRUE(device->SaveToGallery(shot.string()));
    EXPECT_EQ(Read(pictures / "VornikGame_7.png"), "first picture");

    // The same title a minute later: both pictures are kept.
    WriteFile("VornikGame_7.png", "second picture");
    // The name is already taken, so the new copy gets "-1" before its extension and the first
    // stays unchanged.
    ASSERT_TRUE(device->SaveToGallery(shot.string()));
    EXPECT_EQ(Read(pictures / "VornikGame_7.png"), "first picture");
    EXPECT_EQ(Read(pictures / "VornikGame_7-1.png"), "second picture");
    EXPECT_TRUE(std::filesystem::exists(shot)) << "the saved file stays where it was";

    EXPECT_FALSE(device->SaveToGallery((folder.path() / "missing.png").string()));
    EXPECT_FALSE(device->SaveToGallery(WriteFile("notes.txt", "text").string()));
    EXPECT_FALSE(device->SaveToGallery(folder.path().string()));
    EXPECT_TRUE(Logged("not a PNG or JPEG"));
    // Just the two good saves are there: the missing file, the text file and the folder left
    // nothing behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(pictures), {}), 2);
}

TEST(DesktopDevicePictures, TheFolderComesFromTheXdgSettingsOrHome) {
    struct Case {
        std::string text;
        std::optional<std::filesystem::path> folder;
    };
    // Other keys, comments and leading spaces are skipped. The value must be quoted and start with
    // "$HOME/" or "/". "$HOMEX" is not taken for "$HOME", and "$HOME/" alone means that no folder
    // is set, so the result is nullopt.
    const Case cases[] = {
        {"XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "/home/ana/Bilder"},
        {"# comment\nXDG_MUSIC_DIR=\"$HOME/Music\"\n  XDG_PICTURES_DIR=\"/data/photos\"\n", "/data/photos"},
        {"XDG_PICTURES_DIR=\"$HOME/\"\n", std::nullopt},  // turned off
        {"XDG_PICTURES_DIR=\"$HOMEX/p\"\n", std::nullopt},
        {"XDG_PICTURES_DIR=\"relative/p\"\n", std::nullopt},
        {"XDG_PICTURES_DIR=\"$HOME/unterminated\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DesktopDeviceServices::ParseUserDirs(c.text, "/home/ana"), c.folder) << c.text;

    testsupport::TempFolder config("vornik-xdg");
    std::map<std::string, std::string> env{{"HOME", "/home/ana"}};
    // Reads env by reference, so each change below is seen by the next call.
    auto lookup = [&](const char* name) { return env.count(name) ? env.at(name) : std::string(); };
    // The steps go up in priority: Pictures under the home folder, then the user-dirs.dirs file in
    // the configuration folder, then the environment variable. With none of them, not even HOME,
    // the path is empty.
    EXPECT_EQ(DesktopDeviceServices::PicturesFolder(lookup), "/home/ana/Pictures");
    env["XDG_CONFIG_HOME"] = config.path().string();
    std::ofstream(config.path() / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Kuvat\"\n";
    EXPECT_EQ(DesktopDeviceServices::PicturesFolder(lookup), "/home/ana/Kuvat");
    env["XDG_PICTURES_DIR"] = "/mnt/pictures";
    EXPECT_EQ(DesktopDeviceServices::PicturesFolder(lookup), "/mnt/pictures");
    env = {};
    EXPECT_EQ(DesktopDeviceServices::PicturesFolder(lookup), "");
}

TEST_F(DesktopDeviceTest, ToastsShowOneAfterTheOtherForTheirTime) {
    EXPECT_EQ(device->CurrentToast(), nullptr);
    device->ShowToast("first");
    device->ShowToast("second");
    ASSERT_NE(device->CurrentToast(), nullptr);
    EXPECT_EQ(device->CurrentToast()->text, "first");
    // A toast lasts until its full time is reached: 0.01 s earlier the first is still shown, and
    // at the exact end the second takes over.
    now += DesktopDeviceServices::kToastSeconds - 0.01;
    EXPECT_EQ(device->CurrentToast()->text, "first");
    now += 0.01;
    EXPECT_EQ(device->CurrentToast()->text, "second");
    // The second toast's time starts when it is first shown and not when it was requested, so
    // waiting does not shorten it.
    EXPECT_EQ(*device->CurrentToast()->expiresAt, now + DesktopDeviceServices::kToastSeconds);
    now += DesktopDeviceServices::kToastSeconds;
    EXPECT_EQ(device->CurrentToast(), nullptr);

    // A flood keeps the one on screen and the newest waiting ones.
    device->ShowToast("shown");
    // This call has an effect: it takes "shown" out of the waiting toasts and puts it on screen,
    // so the flood cannot push it out.
    device->CurrentToast();
    for (int i = 0; i < 20; ++i) device->ShowToast("t" + std::to_string(i));
    std::vector<std::string> seen;
    // Each round reads the current toast and then moves the clock by one full display time, until
    // nothing is left.
    for (const Toast* t; (t = device->CurrentToast()) != nullptr; now += DesktopDeviceServices::kToastSeconds)
        seen.push_back(t->text);
    ASSERT_EQ(seen.size(), 1 + DesktopDeviceServices::kMaxWaitingToasts);
    EXPECT_EQ(seen.front(), "shown");
    // Of t0 to t19 the oldest waiting ones were dropped. t12 to t19 remain, eight toasts, and with
    // the one on screen nine are seen.
    EXPECT_EQ(seen[1], "t12");
    EXPECT_EQ(seen.back(), "t19");
}

TEST_F(DesktopDeviceTest, ThePermissionIsGrantedOnTheNextUpdateAndTheIdIsTheHeadlessOne) {
    EXPECT_EQ(device->DeviceUniqueIdentifier(), "machine-1");
    // Without an id in its options the desktop service reports the same one as the headless
    // service.
    EXPECT_EQ(DesktopDeviceServices().DeviceUniqueIdentifier(),
              engine::HeadlessDeviceServices().DeviceUniqueIdentifier());
    std::vector<bool> answers;
    device->RequestStoragePermission([&](bool granted) { answers.push_back(granted); });
    EXPECT_TRUE(answers.empty()) << "answered later, not inside the request";
    device->Update();
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_TRUE(device->HasStoragePermission());
}

// The toast overlay draws the desktop service's toast and nothing with other services.
TEST(ToastOverlay, DrawsTheCurrentToastOnly) {
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Keeps ImGui from reading or writing a settings file.
    io.IniFilename = nullptr;
    io.DisplaySize = ImVec2(1280, 720);
    io.DeltaTime = 1.0f / 60.0f;
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    // Builds the font atlas, which NewFrame needs and which a renderer backend would normally
    // prepare. The pixels themselves are not used.
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    UiFonts fonts;
    UiLayer ui(fonts);
    ui.SetViewport(1280, 720, 1280, 720);
    // Draws the overlay for one engine in a frame of its own and returns the number of vertices
    // added, where 0 means nothing was drawn.
    auto vertices = [&](engine::Engine& engine) {
        ImGui::NewFrame();
        ImDrawList list(ImGui::GetDrawListSharedData());
        list._ResetForNewFrame();
        // A draw list made by hand starts without a texture or a clip rectangle, so both are
        // pushed before anything is drawn.
        list.PushTextureID(io.Fonts->TexID);
        list.PushClipRectFullScreen();
        DrawToastOverlay(engine, list, ui);
        int count = list.VtxBuffer.Size;
        ImGui::EndFrame();
        return count;
    };

    engine::Engine headless;
    engine::DeviceServices::Of(headless).ShowToast("1000 coins");
    EXPECT_EQ(vertices(headless), 0);

    // Declared before the engine whose device reads it through a reference.
    double now = 0.0;
    engine::EngineOptions options;
    DesktopDeviceOptions deviceOptions;
    deviceOptions.deviceId = "machine-1";
    deviceOptions.clock = [&] { return now; };
    options.device = std::make_unique<DesktopDeviceServices>(std::move(deviceOptions));
    engine::Engine desktop(std::move(options));
    EXPECT_EQ(vertices(desktop), 0);
    engine::DeviceServices::Of(desktop).ShowToast("1000 coins");
    EXPECT_GT(vertices(desktop), 0);
    now += DesktopDeviceServices::kToastSeconds;
    EXPECT_EQ(vertices(desktop), 0);
    ImGui::DestroyContext();
}

}  // namespace
}  // namespace frontend
