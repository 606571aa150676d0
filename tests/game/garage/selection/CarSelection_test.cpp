/*
 * Drives the garage's car dealer from outside and checks what the player would see, what is stored
 * and what state the cars are in. Each test boots its own GarageWorld, then clicks buttons or
 * calls methods through small text scripts, whose queries come back as one line each in script
 * order. Where a script cannot reach, the tests read the dealer and the engine objects directly.
 * Stored values that should affect the start have to be written before Boot. Timed effects are
 * checked by letting game time pass with wait or frames commands.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/PlayerVehicleManager.h"
#include "game/garage/Customizeation_V3.h"
#include "game/garage/ScrollRectEnsureVisible.h"
#include "tests/game/garage/selection/GarageWorld.h"

namespace garagetest {
namespace {

// Both prefixes end in a slash, because Path joins its two parts without adding one.
constexpr char kDown[] = "Canvas/GarageUI/DownPanel/";
constexpr char kInfo[] = "Canvas/GarageUI/CarInfo/";

// Returns a std::string so that the script literals around it can be joined with +, which two bare
// literals cannot.
std::string Path(const char* prefix, const char* leaf) {
    return std::string(prefix) + leaf;
}

TEST(CarSelection, AFreshInstallationShowsTheOwnedCarZeroWithItsButtons) {
    GarageWorld w;
    ASSERT_EQ(w.Boot(), "");
    game::CarSelectionV3* dealer = w.dealer();
    ASSERT_NE(dealer, nullptr);
    // An assertion, not an expectation, because the loop below and other tests index these cars
    // directly; valid indexes are 0 to 24.
    ASSERT_EQ(dealer->spawnedVehicles.size(), 25u);
    // The answers follow the queries: car 0 selected, its object active, car 1 and the buy button
    // hidden, the customise, start and upgrade buttons shown. Then come the name, the label that
    // holds a price for an unowned car, and the balance of 15,000.
    EXPECT_EQ(w.Run("get CarSelectionV3.selectedIndex\n"
                    "active 0(Clone)\n"
                    "active 1(Clone)\n"
                    "active " +
                    Path(kInfo, "BuyVehicle") +
                    "\n"
                    "active " +
                    Path(kDown, "CustomizeVehicle") +
                    "\n"
                    "active " +
                    Path(kDown, "StartGame") +
                    "\n"
                    "active " +
                    Path(kDown, "CarUpgrade") +
                    "\n"
                    "text " +
                    Path(kInfo, "CompanyName") +
                    "\n"
                    "text " +
                    Path(kInfo, "CarPriseText") +
                    "\n"
                    "text Canvas/GarageUI/Dollar/MoneyText\n"),
              "0\n1\n0\n0\n1\n1\n1\nTarlan GT\nﻩﺪﺷ ﯼﺭﺍﺪﯾﺮﺧ\n15,000\n");
    // Every car stands on the turntable, locked along Z and about Z, and none is the player's.
    for (engine::GameObject* car : dealer->spawnedVehicles) {
        ASSERT_NE(car, nullptr);
        // 72 is 8 + 64, one bit for each of the two locks. The comparison is exact, so any further
        // constraint fails too.
        EXPECT_EQ(car->GetComponent<engine::Rigidbody>()->constraints, 72);
        EXPECT_FALSE(car->GetComponent<engine::CarController>()->canControl);
    }
    // Merely showing a car must not register it with the vehicle manager; the test drive does
    // that.
    EXPECT_EQ(engine::PlayerVehicleManager::Of(w.engine).activePlayerVehicle(), nullptr);
}

TEST(CarSelection, BrowsingWrapsAroundAndKeepsTheChosenCarWhileAnUnownedOneIsShown) {
    GarageWorld w;
    ASSERT_EQ(w.Boot(), "");
    // From car 0 one step back gives 24, which is for sale at 2,000,000, so the buy button appears
    // and the start button goes. Two steps forward give 0 and then 1. CAR_Selected stays 0
    // throughout, since browsing must not store a car that is not owned.
    EXPECT_EQ(w.Run("click " + Path(kDown, "PreviousVehicle") +
                    "\n"
                    "get CarSelectionV3.selectedIndex\n"
                    "active 24(Clone)\n"
                    "active 0(Clone)\n"
                    "text " +
                    Path(kInfo, "CarPriseText") +
                    "\n"
                    "active " +
                    Path(kInfo, "BuyVehicle") +
                    "\n"
                    "active " +
                    Path(kDown, "StartGame") +
                    "\n"
                    "pref int CAR_Selected\n"
                    "click " +
                    Path(kDown, "NextVehicle") +
                    "\n"
                    "get CarSelectionV3.selectedIndex\n"
                    "click " +
                    Path(kDown, "NextVehicle") +
                    "\n"
                    "get CarSelectionV3.selectedIndex\n"
                    "pref int CAR_Selected\n"),
              "24\n1\n0\n2,000,000\n1\n0\n0\n0\n1\n0\n");
}

TEST(CarSelection, BrowsingShowsTheBlurBrieflyAndLiftsTheCar) {
    GarageWorld w;
    ASSERT_EQ(w.Boot(), "");
    ASSERT_EQ(w.Run("click " + Path(kDown, "NextVehicle") + "\n"), "");
    engine::GameObject* blur = w.engine.FindIncludingInactive("Canvas/GarageUI/ChangeCarBlur");
    ASSERT_NE(blur, nullptr);
    EXPECT_TRUE(blur->activeSelf());
    // The blur carries the name of the car being changed to, here car 1.
    EXPECT_EQ(w.Run("text Canvas/GarageUI/ChangeCarBlur/TextBlur\n"), "Boreas S\n");
    // Read straight after the click, before the wait below lets more time pass; a height from 0.15
    // to 0.25 is accepted.
    EXPECT_NEAR(w.dealer()->shownCar()->transform()->position().y, 0.2f, 0.05f);
    // Lets 0.7 s of game time pass, by which point the blur has to be hidden again.
    ASSERT_EQ(w.Run("wait 0.7\n"), "");
    EXPECT_FALSE(blur->activeSelf());
}

// Which options each car offers: the accessory bar only on 13, no spoiler, spoiler colour or roof
// rack on 13, 21 and 24, no exhaust tip on 23.
TEST(CarSelection, PerCarOptionButtonsFollowTheCarOnScreen) {
    // What one car is expected to offer. The spoiler, its colour and the roof rack share one flag
    // because they are switched together.
    struct Case {
        int car;
        bool bar;
        bool spoilerAndRoof;
        bool exhaust;
    };
    // Picks the special cars and ordinary neighbours such as 12 and 22, so a range wrong by one is
    // noticed.
    const Case cases[] = {{0, false, true, true},   {12, false, true, true}, {13, true, false, true},
                          {21, false, false, true}, {22, false, true, true}, {23, false, true, false},
                          {24, false, false, true}};
    // One world serves all the cases, so buttons switched off for one car must come back for the
    // next: car 21 disables the spoiler and car 22 has to enable it again.
    GarageWorld w;
    ASSERT_EQ(w.Boot(), "");
    game::CarSelectionV3& d = *w.dealer();
    for (const Case& c : cases) {
        SCOPED_TRACE("car " + std::to_string(c.car));
        d.SelectCarFromList(c.car);
        // The bar switch is hidden when it does not apply, whereas the other buttons stay visible
        // and only stop responding.
        EXPECT_EQ(d.OnOrOffTaq->gameObject()->activeSelf(), c.bar);
        for (engine::Button* b : {d.SpoilerBtn, d.SpoilerColorBtn, d.RoofBtn})
            EXPECT_EQ(b->interactable, c.spoilerAndRoof) << b->name();
        // Greyed parts keep their white colour and only fade, from full opacity to 0.3.
        const float alpha = c.spoilerAndRoof ? 1.0f : 0.3f;
        // Images and texts are both Graphic objects, so one array covers the icons and labels of
        // all three buttons.
        const engine::Graphic* greyed[] = {d.SpoilerImage,      d.SpoilerText,      d.SpoilerColorImage,
                                           d.SpoilerColorBrush, d.SpoilerColorText, d.RoofImage,
                                           d.RoofText};
        for (const engine::Graphic* g : greyed)
            EXPECT_EQ(g->color, engine::Color(1.0f, 1.0f, 1.0f, alpha)) << g->name();
        EXPECT_EQ(d.EgzozBtn->interactable, c.exhaust);
        // The exhaust parts are compared by alpha alone, unlike the spoiler and roof parts, whose
        // whole colour is checked.
        EXPECT_EQ(d.EgzozImage->color.a, c.exhaust ? 1.0f : 0.3f);
        EXPECT_EQ(d.EgzozText->color.a, c.exhaust ? 1.0f : 0.3f);
    }
}

TEST(CarSelection, TheAccessoryBarSwitchIsStoredAndFlipsEachTime) {
    GarageWorld w;
    ASSERT_EQ(w.Boot(), "");
    // Car 13 is selected first because it is the one that shows this switch. The stored flag goes
    // from False to True and back, and the Taq field is read between the clicks to see that it
    // follows the stored value.
    EXPECT_EQ(w.Run("call CarSelectionV3.SelectCarFromList 13\n"
                    "pref bool NissanBar\n"
                    "click " +
                    Path(kInfo, "OnOrOffTaq") +
                    "\n"
                    "pref bool NissanBar\n"
                    "get CarSelectionV3.Taq\n"
                    "click " +
                    Path(kInfo, "OnOrOffTaq") +
                    "\n"
                    "pref bool NissanBar\n"),
              "False\nTrue\n1\nFalse\n");
}

TEST(CarSelection, TheCarListChoosesACarScrollsToItAndLeavingItBringsBackTheChosenCar) {
    GarageWorld w;
    ASSERT_EQ(w.Boot(), "");
    const std::string list = "Canvas/GarageUI/CarBuyHandlingPanel/";
    // Opening the list hides the bottom panel and the VornikCloudAndMore object. Choosing Car20
    // then selects index 20, colours its entry cyan while the entry of car 0 is black, and updates
    // the name shown beside the car.
    EXPECT_EQ(w.Run("click " + Path(kDown, "CarShop") +
                    "\n"
                    "active " +
                    list +
                    "CarList\n"
                    "active Canvas/GarageUI/DownPanel\n"
                    "active Canvas/GarageUI/VornikCloudAndMore\n"
                    "text " +
                    list +
                    "CarList/CarListContiner/Car7/Label\n"
                    "click " +
                    list +
                    "CarList/CarListContiner/Car20\n"
                    "get CarSelectionV3.selectedIndex\n"
                    "color " +
                    list +
                    "CarList/CarListContiner/Car20\n"
                    "color " +
                    list +
                    "CarList/CarListContiner/Car0\n"
                    "text " +
                    Path(kInfo, "CompanyName") + "\n"),
              "1\n0\n0\nPasha V8\n20\n0.000 1.000 1.000 1.000\n0.000 0.000 0.000 1.000\nSamand Comet\n");
    // The chosen button was scrolled into view.
    auto* scroll = w.engine.Find(list + "CarList")->GetComponent<engine::ScrollRect>();
    // The position runs from 1 at the top of the list to 0 at the bottom, so entry 20 of 25 must
    // have moved the view into the lower half.
    EXPECT_LT(scroll->verticalNormalizedPosition(), 0.5f);
    // Car 20 was only looked at, so going back selects car 0 again, hides car 20 and the list, and
    // returns the bottom panel.
    EXPECT_EQ(w.Run("click " + list +
                    "BackToMainMenu\n"
                    "get CarSelectionV3.selectedIndex\n"
                    "active " +
                    list +
                    "CarList\n"
                    "active Canvas/GarageUI/DownPanel\n"
                    "active 20(Clone)\n"),
              "0\n0\n1\n0\n");
    // Reopening scrolls back to the chosen car at the top.
    ASSERT_EQ(w.Run("click " + Path(kDown, "CarShop") + "\nwait 0.4\n"), "");
    // Checked 0.4 s after reopening, which gives the scroll time to arrive.
    EXPECT_GT(scroll->verticalNormalizedPosition(), 0.9f);
}

TEST(CarSelection, AListIndexBeyondTheLastCarShowsCarZero) {
    GarageWorld w;
    ASSERT_EQ(w.Boot(), "");
    // Car 5 is selected first so that the 0 after index 99 is a visible change and not the
    // starting value. LastActive is then given a negative index, and car 0 has to remain selected.
    EXPECT_EQ(w.Run("call CarSelectionV3.SelectCarFromList 5\n"
                    "call CarSelectionV3.SelectCarFromList 99\n"
                    "get CarSelectionV3.selectedIndex\n"
                    "call CarSelectionV3.LastActive -3\n"
                    "get CarSelectionV3.selectedIndex\n"),
              "0\n0\n");
}

TEST(CarSelection, AStoredChoiceThatIsNoCatalogueCarShowsCarZero) {
    GarageWorld w;
    // Both values are stored before Boot, so they are in place when the dealer starts. Index 40
    // lies beyond the last car, 24, while car 0 is marked as owned.
    w.data().SetInt("CAR_Selected", 40);
    w.data().SetBool("CAR_0", true);
    ASSERT_EQ(w.Boot(), "");
    // The last answer shows that the stored choice itself has become 0, not just the car on
    // screen.
    EXPECT_EQ(w.Run("get CarSelectionV3.selectedIndex\nactive 0(Clone)\npref int CAR_Selected\n"),
              "0\n1\n0\n");
}

TEST(CarSelection, TestDriveMakesTheShownCarThePlayersAndStoppingPutsItBackStill) {
    GarageWorld w;
    ASSERT_EQ(w.Boot(), "");
    game::CarSelectionV3& d = *w.dealer();
    // Fetched before the drive begins, so the checks below can tell that the very car on show
    // became the player's and not another copy.
    auto* car = d.shownCar()->GetComponent<engine::CarController>();
    ASSERT_EQ(w.Run("click " + Path(kDown, "TestDrive") + "\nframes 5\n"), "");
    EXPECT_EQ(engine::PlayerVehicleManager::Of(w.engine).activePlayerVehicle(), car);
    EXPECT_TRUE(car->engineRunning);
    EXPECT_TRUE(car->canControl);
    auto* body = car->GetComponent<engine::Rigidbody>();
    // Gives the car some speed, so that the zero velocity after the stop cannot simply be a car
    // that never moved.
    body->SetVelocity({0.0f, 0.0f, 3.0f});
    ASSERT_EQ(w.Run("click " + Path(kDown, "EndTestDrive") + "\n"), "");
    EXPECT_EQ(engine::PlayerVehicleManager::Of(w.engine).activePlayerVehicle(), nullptr);
    EXPECT_FALSE(car->engineRunning);
    EXPECT_FALSE(car->canControl);
    // Velocity and position are compared exactly: stopping has to reset the car to the spawn
    // point, not let it roll to rest nearby.
    EXPECT_EQ(body->velocity(), glm::vec3(0.0f));
    EXPECT_EQ(car->transform()->position(), d.spawnPosition->transform()->position());
    EXPECT_EQ(w.Run("active " + Path(kDown, "TestDrive") + "\n"), "1\n");
}

}  // namespace
}  // namespace garagetest

namespace garagetest {
namespace {

// At 1280×720 every control of every garage panel lies on the screen, whichever panel is open.
TEST(GarageLayout, EveryButtonOfEveryPanelIsOnScreenAt1280x720) {
    GarageWorld w;
    ASSERT_EQ(w.Boot(), "");
    // Opens all these panels together, so one pass over the canvas can measure the buttons of
    // each. The lookup result is used unchecked, so a renamed panel stops the test here.
    for (const char* panel :
         {"Canvas/GarageUI/Maps", "Canvas/GarageUI/CarBuyHandlingPanel", "Canvas/GarageUI/CustomizationPanel",
          "Canvas/Settings", "Canvas/GarageUI/GiftCodePanel", "Canvas/Dialogs/Purchase/Dialog",
          "Canvas/Dialogs/NotEnough"})
        w.engine.FindIncludingInactive(panel)->SetActive(true);
    const engine::Rect screen{0.0f, 0.0f, 1280.0f, 720.0f};
    int checked = 0;
    for (engine::Button* button :
         w.engine.FindIncludingInactive("Canvas")->GetComponentsInChildren<engine::Button>()) {
        // Entries of the car list may lie outside the screen until they are scrolled to, so they
        // are left out of the check and the count.
        if (button->gameObject()->path().find("CarListContiner") != std::string::npos) continue;  // scrolled
        const engine::Rect r = button->GetComponent<engine::RectTransform>()->ScreenRect();
        // Two opposite corners are enough, because the rectangles are aligned with the screen
        // axes.
        EXPECT_TRUE(screen.Contains(r.min()) && screen.Contains(r.min() + r.size()))
            << button->gameObject()->path();
        ++checked;
    }
    // Guards against an empty pass: if the search found few or no buttons, the loop would report
    // no error.
    EXPECT_GT(checked, 20);
}

}  // namespace
}  // namespace garagetest

namespace garagetest {
namespace {

// Each browse dresses, 0.5 s later, the car on screen at that moment: two quick presses dress the
// later car (twice) and never the one passed over.
TEST(CarSelection, QuickBrowsingDressesTheCarOnScreenWhenEachDelayEnds) {
    GarageWorld w;
    ASSERT_EQ(w.Boot(), "");
    game::CarSelectionV3& d = *w.dealer();
    // Indexed by car number, so slot 0 stays null and only cars 1 and 2 are watched.
    game::Customizeation_V3* looks[3] = {};
    for (int i = 1; i <= 2; ++i) {
        looks[i] = d.spawnedVehicles[static_cast<size_t>(i)]->GetComponent<game::Customizeation_V3>();
        // Adds the component where a car has none, so that its inn field can be watched on both
        // cars.
        if (!looks[i])
            looks[i] = d.spawnedVehicles[static_cast<size_t>(i)]->AddComponent<game::Customizeation_V3>();
    }
    // Takes the first click as time 0 and the second as 0.2 s, so their delays end at about 0.5 s
    // and 0.7 s.
    ASSERT_EQ(w.Run("click Canvas/GarageUI/DownPanel/NextVehicle\nwait 0.2\n"
                    "click Canvas/GarageUI/DownPanel/NextVehicle\nframes 1\n"),
              "");
    // -1 marks a car as not dressed since this point; dressing car 2 sets the field to 2. Setting
    // it after both clicks clears anything written earlier.
    looks[1]->inn = -1;
    looks[2]->inn = -1;
    ASSERT_EQ(w.Run("wait 0.4\n"), "");  // the first delay has ended, the second not yet
    EXPECT_EQ(looks[2]->inn, 2);
    EXPECT_EQ(looks[1]->inn, -1);
    // Marked again at about 0.6 s, so the 2 found after the next wait, at about 0.9 s, can only
    // come from the second delay.
    looks[2]->inn = -1;
    ASSERT_EQ(w.Run("wait 0.3\n"), "");
    EXPECT_EQ(looks[2]->inn, 2);
    EXPECT_EQ(looks[1]->inn, -1);
}

}  // namespace
}  // namespace garagetest
