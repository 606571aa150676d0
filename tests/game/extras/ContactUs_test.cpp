/*
 * Presses the contact screen's buttons in a headless world and checks what reached the device:
 * links opened, links refused and toasts shown. The shared world registers the build settings and
 * attaches the component, then each test clicks and usually runs a frame, because the answer to an
 * opened link arrives with a later frame. A setting changed after the component has started must
 * still decide what the next click does. The exit test instead watches the store and the quit
 * request.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/config/Settings.h"
#include "engine/core/Engine.h"
#include "engine/device/HeadlessDeviceServices.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/boot/BuildSettings.h"
#include "game/extras/ContactUs.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/TempFolder.h"

namespace {

using game::ContactUs;

struct ContactWorld : testsupport::HeadlessWorld {
    explicit ContactWorld(testsupport::WorldOptions options = testsupport::WorldOptions{}.WithSettings())
        : HeadlessWorld(std::move(options)) {
        // Registered before the component is created, so its links already have settings to come
        // from when the frame below starts it.
        game::RegisterBuildSettings(buildSettings);
        contact = engine.CreateGameObject("VornikCloudAndMore")->AddComponent<ContactUs>();
        contact->CannotOpenMessage = "link did not open";
        Frames(1);
    }
    ContactUs* contact = nullptr;
};

TEST(ContactUs, EachButtonOpensItsLinkFromTheSettings) {
    ContactWorld w;
    w.contact->TelegramClick();
    w.contact->InstaClick();
    w.contact->EmailClick();
    w.contact->RateClick();
    w.Frames(1);
    EXPECT_EQ(w.device->openedUrls,
              (std::vector<std::string>{
                  game::BuildSetting(w.engine, "link_messenger"), game::BuildSetting(w.engine, "link_photos"),
                  game::BuildSetting(w.engine, "link_email"),
                  "market://details?id=" + game::BuildSetting(w.engine, "store_package")}));
    EXPECT_TRUE(w.device->refusedUrls.empty());
    EXPECT_TRUE(w.device->toasts.empty());
}

TEST(ContactUs, ALinkTheDesktopCannotOpenShowsAToast) {
    ContactWorld w;
    w.device->SetLinksOpen(false);  // no handler for the store page
    w.contact->RateClick();
    EXPECT_TRUE(w.device->toasts.empty());  // the answer comes with the next frame
    w.Frames(1);
    EXPECT_EQ(w.device->toasts, (std::vector<std::string>{"link did not open"}));
}

TEST(ContactUs, ALinkSettingWithShellCharactersOrAnotherSchemeIsRefused) {
    const char* bad[] = {"https://t.me/vornik;reboot",
                         "https://t.me/$(id)",
                         "https://t.me/`id`",
                         "https://t.me/a|b",
                         "file:///etc/passwd",
                         "javascript:alert(1)",
                         "https://t.me/a b",
                         "--help",
                         ""};
    for (const char* link : bad) {
        SCOPED_TRACE(link);
        // A new world for each link keeps the lists of refusals and toasts down to the single
        // entry expected below.
        ContactWorld w;
        // The settings store must accept the bad value, which shows that the refusal happens at
        // the click.
        ASSERT_TRUE(w.buildSettings.Set("link_messenger", link));
        w.contact->TelegramClick();
        w.Frames(1);
        EXPECT_TRUE(w.device->openedUrls.empty());
        EXPECT_EQ(w.device->refusedUrls, (std::vector<std::string>{link}));
        EXPECT_EQ(w.device->toasts, (std::vector<std::string>{"link did not open"}));
    }
    // A store package that would smuggle characters into the store address is refused the same way.
    ContactWorld w;
    ASSERT_TRUE(w.buildSettings.Set("store_package", "com.vornik.game'&&reboot"));
    w.contact->RateClick();
    EXPECT_TRUE(w.device->openedUrls.empty());
}

TEST(ContactUs, ExitQuitsWithTheStoreCommitted) {
    // Declaration order matters: the world borrows a raw pointer to the store and must be
    // destroyed first, and the folder must outlast the open database.
    testsupport::TempFolder folder("vornik-contact-exit");
    auto prefs = engine::PlayerPrefs::Open(folder.path() / "prefs.db");
    ContactWorld w(testsupport::WorldOptions{}.WithSettings().WithSharedStore(prefs.get()));
    // Not committed by the test itself, so the zero pending changes below have to come from the
    // exit.
    prefs->SetInt("Bank", 1234);
    w.contact->ExitClick();
    EXPECT_TRUE(w.engine.quitRequested());
    w.Frames(1);
    EXPECT_EQ(prefs->PendingChanges(), 0u);
}

}  // namespace
