/*
 * Opens the garage's screens one after another and has the shared layout check judge each of them.
 * The fixture boots a fresh garage for each test, and its screens are reached by script or, for
 * the tuning shops, by calling the handler directly. Each screen is closed again before the next
 * opens, because the following clicks start from the screen underneath.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Screen.h"
#include "game/garage/TuningHandler.h"
#include "tests/game/garage/selection/GarageWorld.h"
#include "tests/support/ScreenLayout.h"

namespace {

using engine::Rect;
using garagetest::GarageWorld;
using layouttest::kSizes;
using layouttest::Overlap;
using layouttest::ScreenSize;

void ExpectLaidOut(GarageWorld& w, const std::string& screen) {
    layouttest::ExpectLaidOut(w.engine, screen);
}

// A missing object is recorded as a failure, but the test goes on with a default Rect, so the
// remaining paths are still looked at.
Rect RectOf(GarageWorld& w, const std::string& path) {
    engine::GameObject* object = w.engine.FindIncludingInactive(path);
    if (!object) ADD_FAILURE() << "no " << path;
    auto* transform = object ? object->GetComponent<engine::RectTransform>() : nullptr;
    return transform ? transform->ScreenRect() : Rect{};
}

constexpr char kUi[] = "Canvas/GarageUI/";

std::string Click(const std::string& leaf) {
    return "click " + std::string(kUi) + leaf + "\n";
}

struct GarageLayout : ::testing::Test {
    GarageWorld w;
    // A fatal failure here keeps the test body from running on a garage that did not boot.
    void SetUp() override { ASSERT_EQ(w.Boot(), ""); }
    // Opens a screen from the garage's overview (by script), checks it, and goes back (by script).
    void Check(const std::string& screen, const std::string& open, const std::string& close) {
        // An ASSERT leaves only this method, so after a failed screen the calling test carries on
        // with its next Check.
        ASSERT_EQ(w.Run(open + "wait 4\n"), "") << screen;
        ExpectLaidOut(w, screen);
        ASSERT_EQ(w.Run(close + "wait 4\n"), "") << screen;
    }
};

TEST_F(GarageLayout, TheFirstRunQuestionsLeaveTheCarCardFree) {
    // The name question of a first run, and a server announcement over it.
    ASSERT_EQ(w.Run("active Canvas/GarageUI/Online/PlayerNamePanel\n"), "1\n");
    ExpectLaidOut(w, "name question");
    for (const ScreenSize size : kSizes) {
        // The window size is set on the engine's Screen directly, and the rects are read after it
        // without running a frame in between.
        engine::Screen::Of(w.engine).width = size.width;
        engine::Screen::Of(w.engine).height = size.height;
        const Rect card = RectOf(w, "Canvas/GarageUI/CarInfo");
        EXPECT_FALSE(Overlap(RectOf(w, "Canvas/GarageUI/Online/PlayerNamePanel"), card)) << size.width;
        EXPECT_FALSE(Overlap(RectOf(w, "Canvas/GarageUI/Online/AdminPanel"), card)) << size.width;
        EXPECT_FALSE(Overlap(RectOf(w, "Canvas/GarageUI/Online/PlayerNameText"), card)) << size.width;
    }
    engine::GameObject* admin = w.engine.FindIncludingInactive("Canvas/GarageUI/Online/AdminPanel");
    ASSERT_NE(admin, nullptr);
    // The announcement is switched on by hand, with the name question still unanswered beneath it.
    admin->SetActive(true);
    ExpectLaidOut(w, "announcement");
}

TEST_F(GarageLayout, EveryScreenOfTheGarageFitsAndNothingOverlaps) {
    // A first run starts with the name question open, so it is answered before the overview is
    // checked.
    ASSERT_EQ(w.Run("type Canvas/GarageUI/Online/PlayerNamePanel/InName \"Player\"\n"
                    "click Canvas/GarageUI/Online/PlayerNamePanel/OK\n"),
              "");
    ExpectLaidOut(w, "overview");
    Check("map chooser", Click("DownPanel/StartGame"), Click("Maps/Back"));
    Check("car list", Click("DownPanel/CarShop"), Click("CarBuyHandlingPanel/BackToMainMenu"));
    Check("upgrades", Click("DownPanel/CarUpgrade"), Click("Upgrades/UpgradePanel/CloseUpgrade"));
    Check("settings", Click("VornikCloudAndMore/Settings"), "click Canvas/Settings/Close\n");
    Check("gift code", Click("VornikCloudAndMore/GiftCode"), Click("GiftCodePanel/Close"));
    // The first car is already owned, so the script steps to the next one to get a purchase
    // question. Closing answers no and steps back, leaving the first car chosen.
    Check("purchase question", Click("DownPanel/NextVehicle") + "wait 3\n" + Click("CarInfo/BuyVehicle"),
          "click Canvas/Dialogs/Purchase/Dialog/no\n" + Click("DownPanel/PreviousVehicle") + "wait 3\n");

    // The tuning screen, then every shop on it.
    ASSERT_EQ(w.Run(Click("DownPanel/CustomizeVehicle") + "wait 4\n"), "");
    ExpectLaidOut(w, "tuning screen");
    game::TuningHandler* tuning = w.engine.FindObjectOfType<game::TuningHandler>();
    ASSERT_NE(tuning, nullptr);
    const auto options = game::TuningHandler::Options();
    for (size_t i = 0; i < options.size(); ++i) {
        // OptionPanels runs parallel to Options(), sharing its index; an option without a panel
        // has no shop to open.
        if (!tuning->OptionPanels[i]) continue;
        tuning->OpenOption(static_cast<int>(i));
        ASSERT_EQ(w.Run("wait 4\n"), "");
        ExpectLaidOut(w, std::string("shop ") + options[i].button);
        tuning->CloseOption();
        ASSERT_EQ(w.Run("wait 4\n"), "");
    }
}

}  // namespace
