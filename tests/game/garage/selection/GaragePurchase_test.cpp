/*
 * Drives the garage's car purchase from end to end through text scripts: each test boots a
 * GarageWorld, sets the "Bank" balance, runs a script of clicks and queries, and compares the
 * printed lines with one expected string. Clicks and waits print nothing, so the expected lines
 * match the "text", "active", "pref" and "get" commands in order. A script that fails returns text
 * starting with "FAILED", which makes the same comparison fail and shows where it stopped. State
 * lives in the world and carries over from one Run to the next, so a later script continues where
 * the earlier one ended.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/game/garage/selection/GarageWorld.h"

namespace garagetest {
namespace {

// Shared opening of the purchase scripts: one step from the starting car to car 1, then the buy
// button. It prints two lines, the price "25,000" and 1 for the open dialog, so the expected
// strings built on it start with "25,000\n1\n". The trailing newline is needed because the tests
// append further commands directly.
constexpr char kBrowseToCarOneAndAsk[] =
    "click Canvas/GarageUI/DownPanel/NextVehicle\n"
    "text Canvas/GarageUI/CarInfo/CarPriseText\n"
    "click Canvas/GarageUI/CarInfo/BuyVehicle\n"
    "active Canvas/Dialogs/Purchase/Dialog\n";

// Car 1 costs "25,000": a balance of exactly that buys it, one less is refused.
TEST(GaragePurchase, ABalanceEqualToThePriceBuysTheCarAndMakesItTheChosenOne) {
    GarageWorld w;
    ASSERT_EQ(w.Boot(), "");
    // Set after Boot, because the first-run defaults are applied while the game boots through
    // "Loading".
    w.data().SetInt("Bank", 25000);
    // After the yes, the balance is read twice, once from the store and once from the label on
    // screen, so a label that is not refreshed fails here too. 25000 - 25000 leaves 0 in both. The
    // buy button then gives way to the start button, and the price text is replaced by a caption.
    EXPECT_EQ(w.Run(std::string(kBrowseToCarOneAndAsk) + "text Canvas/Dialogs/Purchase/Dialog/YouWant\n"
                                                         "click Canvas/Dialogs/Purchase/Dialog/yes\n"
                                                         "active Canvas/Dialogs/Purchase/Dialog\n"
                                                         "pref int Bank\n"
                                                         "text Canvas/GarageUI/Dollar/MoneyText\n"
                                                         "pref bool CAR_1\n"
                                                         "pref int CAR_Selected\n"
                                                         "active Canvas/GarageUI/CarInfo/BuyVehicle\n"
                                                         "active Canvas/GarageUI/DownPanel/StartGame\n"
                                                         "active Canvas/Dialogs/NotEnough\n"
                                                         "active Canvas/Dialogs/Notices/PurchasedDialog\n"
                                                         "text Canvas/GarageUI/CarInfo/CarPriseText\n"),
              "25,000\n1\n؟ ﺪﯾﺮﺨﯿﻣ ﺍﺭ ﻦﯿﺷﺎﻣ ﻦﯾﺍ\n0\n0\n0\nTrue\n1\n0\n1\n0\n0\nﻩﺪﺷ ﯼﺭﺍﺪﯾﺮﺧ\n");
}

TEST(GaragePurchase, OneLessThanThePriceShowsTheNotEnoughPanelAndChangesNothing) {
    GarageWorld w;
    ASSERT_EQ(w.Boot(), "");
    // 24999 is one below the price of 25000, the largest whole balance that must be refused.
    w.data().SetInt("Bank", 24999);
    // The panel is queried once at once and again after 1.5 seconds: it must still be open then
    // and go away on its Close button. The buy button stays active, so the player can try again.
    EXPECT_EQ(w.Run(std::string(kBrowseToCarOneAndAsk) + "click Canvas/Dialogs/Purchase/Dialog/yes\n"
                                                         "active Canvas/Dialogs/NotEnough\n"
                                                         "pref int Bank\n"
                                                         "pref bool CAR_1\n"
                                                         "pref int CAR_Selected\n"
                                                         "active Canvas/GarageUI/CarInfo/BuyVehicle\n"
                                                         "wait 1.5\n"
                                                         "active Canvas/Dialogs/NotEnough\n"
                                                         "click Canvas/Dialogs/NotEnough/Close\n"
                                                         "active Canvas/Dialogs/NotEnough\n"),
              "25,000\n1\n1\n24999\nFalse\n0\n1\n1\n0\n");
}

TEST(GaragePurchase, NoChargesNothingAndAnOwnedCarIsNeverChargedTwice) {
    GarageWorld w;
    ASSERT_EQ(w.Boot(), "");
    // 100000 would pay for car 1 four times, so a second charge could not be hidden by a refusal
    // for lack of money.
    w.data().SetInt("Bank", 100000);
    EXPECT_EQ(w.Run(std::string(kBrowseToCarOneAndAsk) + "click Canvas/Dialogs/Purchase/Dialog/no\n"
                                                         "active Canvas/Dialogs/Purchase/Dialog\n"
                                                         "pref int Bank\n"
                                                         "pref bool CAR_1\n"),
              "25,000\n1\n0\n100000\nFalse\n");
    // A purchase, then a second yes for the same (now owned) car.
    EXPECT_EQ(w.Run("click Canvas/GarageUI/CarInfo/BuyVehicle\n"
                    "click Canvas/Dialogs/Purchase/Dialog/yes\n"
                    "pref int Bank\n"
                    "call ConfirmPurchaseItem.Show Buy_Car\n"
                    "call ConfirmPurchaseItem.AcceptPurchase\n"
                    "pref int Bank\n"),
              "75000\n75000\n");
}

TEST(GaragePurchase, TheChosenCarIsShownAgainOnTheNextGarageVisit) {
    GarageWorld w;
    ASSERT_EQ(w.Boot(), "");
    w.data().SetInt("Bank", 40000);
    // Buy car 2, browse on to an unowned car, then drive to the city and come back.
    EXPECT_EQ(w.Run("call CarSelectionV3.SelectCarFromList 2\n"
                    "click Canvas/GarageUI/CarInfo/BuyVehicle\n"
                    "click Canvas/Dialogs/Purchase/Dialog/yes\n"
                    "click Canvas/GarageUI/DownPanel/NextVehicle\n"
                    "get CarSelectionV3.selectedIndex\n"
                    "pref int CAR_Selected\n"
                    "active Canvas/GarageUI/DownPanel/StartGame\n"
                    "click Canvas/GarageUI/DownPanel/CarShop\n"
                    "click Canvas/GarageUI/CarBuyHandlingPanel/BackToMainMenu\n"
                    "get CarSelectionV3.selectedIndex\n"
                    "pref int OCC\n"
                    "click Canvas/GarageUI/DownPanel/StartGame\n"
                    "click Canvas/GarageUI/Maps/LoadCity\n"
                    "active Canvas/GarageUI\n"
                    "waitscene City 30\n"
                    "pref int OCC\n"
                    "wait 2.5\n"
                    "click StopGameCanvas/StopGameButton\n"
                    "click StopGameCanvas/StopGamePanel/BackToGarageButton\n"
                    "waitscene Garage 30\n"
                    "frames 2\n"
                    "get CarSelectionV3.selectedIndex\n"
                    "active 2(Clone)\n"
                    "active 3(Clone)\n"
                    "text Canvas/GarageUI/CarInfo/CompanyName\n"),
              "3\n2\n0\n2\n0\n0\n1\n2\n1\n0\nKestrel 2000\n");
}

// Checks that each button reaches its scene within the 30 given to waitscene and that OCC is still
// 0 there, unlike the trip to City in the test above.
TEST(GaragePurchase, TheMapButtonsLeaveForTheirScenes) {
    // The button text is pasted after "click Canvas/GarageUI/", so it may hold a line break and a
    // second full click command. The two map entries use this to open the maps with StartGame
    // first.
    struct Case {
        const char* button;
        std::string_view scene;
    };
    const Case cases[] = {
        {"DownPanel/StartGame\nclick Canvas/GarageUI/Maps/LoadParking", game::SceneNames::Parking},
        {"DownPanel/StartGame\nclick Canvas/GarageUI/Maps/LoadCityLocalMulti",
         game::SceneNames::CityLocalMulti},
        {"VornikCloudAndMore/Cloud", game::SceneNames::SaveAndLoad}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // A new world for each case, since the script ends outside the garage and the next button
        // would not be there to click.
        GarageWorld w;
        ASSERT_EQ(w.Boot(), "");
        EXPECT_EQ(w.Run("click Canvas/GarageUI/" + std::string(c.button) + "\nwaitscene " +
                        std::string(c.scene) + " 30\npref int OCC\n"),
                  "0\n");
    }
}

}  // namespace
}  // namespace garagetest
