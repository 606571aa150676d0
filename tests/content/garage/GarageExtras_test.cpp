/*
 * Plays two side features of the garage through scripts and reads the results from the headless
 * device and the saved game data. One test follows the contact panel, the coin offer and the exit
 * button; the other takes a picture at the orbit. The scripts' "active" commands print 1 or 0 per
 * line, and those lines are compared in the order they were asked for.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/device/HeadlessDeviceServices.h"
#include "tests/game/garage/selection/GarageWorld.h"
#include "tests/support/TempFolder.h"

namespace {

using garagetest::GarageWorld;

constexpr char kUi[] = "Canvas/GarageUI/";

// Ends its command with a newline, so calls can be joined into one script: Ui("click",
// "TakeScreenShot") gives "click Canvas/GarageUI/TakeScreenShot\n".
std::string Ui(const char* command, const char* leaf) {
    return std::string(command) + " " + kUi + leaf + "\n";
}

// The menu bar's contact and exit buttons, and the free-coins offer, as a player clicks them.
TEST(GarageExtras, TheMenuOpensTheContactPanelAndTheOfferPaysOnce) {
    GarageWorld w;
    ASSERT_EQ(w.Boot(), "");
    const int32_t bank = w.data().GetInt("Bank");
    EXPECT_EQ(w.Run(Ui("click", "VornikCloudAndMore/ContactUs") + "active Canvas/ContactPanel\n" +
                    "click Canvas/ContactPanel/Rate\nframes 1\n"),
              "1\n");
    ASSERT_EQ(w.device->openedUrls.size(), 1u);
    // rfind with position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(w.device->openedUrls[0].rfind("market://details?id=", 0), 0u);

    EXPECT_EQ(w.Run("wait 1\n" + Ui("click", "FreeCoins/AdImage") + Ui("active", "FreeCoins/AdImage") +
                    Ui("active", "FreeCoins/AdText")),
              "0\n0\n");
    EXPECT_EQ(w.data().GetInt("Bank"), bank + 1000);
    // Later the offer is still hidden and the 1000 coins have been added once, not again.
    EXPECT_EQ(w.Run("wait 4\n" + Ui("active", "FreeCoins/AdImage")), "0\n");
    EXPECT_EQ(w.data().GetInt("Bank"), bank + 1000);

    EXPECT_EQ(w.Run(Ui("click", "VornikCloudAndMore/Exit")), "");
    EXPECT_TRUE(w.engine.quitRequested());
}

// At the orbit the camera button takes a picture without the camera controls on it.
TEST(GarageExtras, TheCameraButtonSavesAPictureAndBringsTheControlsBack) {
    // Declared before the world, so the folder is destroyed after it.
    testsupport::TempFolder folder("vornik-garage-shot");
    GarageWorld w;
    w.device->SetGalleryFolder(folder.path() / "gallery");
    ASSERT_EQ(w.Boot(), "");
    // The first pair of answers comes right after the click, with the button hidden and the brand
    // shown; three frames later both are reversed.
    EXPECT_EQ(
        w.Run(Ui("click", "CameraButtons/GoToAroundCarPos") + "wait 4\n" + Ui("click", "TakeScreenShot") +
              Ui("active", "TakeScreenShot") + "active Canvas/VornikBrandShot\nframes 3\n" +
              Ui("active", "TakeScreenShot") + "active Canvas/VornikBrandShot\n"),
        "0\n1\n1\n0\n");
    ASSERT_EQ(w.device->gallerySaves.size(), 1u);
    EXPECT_EQ(std::filesystem::path(w.device->gallerySaves[0]).parent_path(), folder.path() / "gallery");
    EXPECT_EQ(std::filesystem::path(w.device->gallerySaves[0]).filename().string().rfind("VornikGame_", 0),
              0u);
}

}  // namespace
