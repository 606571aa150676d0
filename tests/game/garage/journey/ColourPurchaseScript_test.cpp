/*
 * Plays colour purchases through a scripted garage scene and checks what reaches the screen and
 * the saved preferences. One helper builds the click script that opens the headlight colour shop,
 * and both tests append their own pick, purchase and read-out commands to it. The read-outs come
 * back as one string with a line per query, in script order, so the expected text must list its
 * lines in that same order.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/game/garage/selection/GarageWorld.h"

namespace garagetest {
namespace {

// Ends in a slash, so a child's name is appended to it directly.
constexpr char kPanel[] = "Canvas/GarageUI/CustomizationPanel/HeadLightColorPanel/";

// The tuning screen opened on the headlight colour shop ("4,000"), the fourth page of options.
std::string OpenHeadLightColour() {
    std::string script = "click Canvas/GarageUI/DownPanel/CustomizeVehicle\nwait 2\n";
    // The row opens on page 0, so three clicks reach Page3.
    for (int p = 0; p < 3; ++p)
        script += "click Canvas/GarageUI/CustomizationPanel/CustomizeButtons/NextPage\n";
    script += "click Canvas/GarageUI/CustomizationPanel/CustomizeButtons/Page3/HeadLightColor\nframes 1\n";
    return script;
}

// A colour purchase played as a player would, by script only: open the shop, pick a colour on its
// picker, buy it.
TEST(ColourPurchaseScript, APickedColourIsBoughtAndStoredForTheChosenCar) {
    GarageWorld w;
    ASSERT_EQ(w.Boot(), "");
    w.data().SetInt("Bank", 10000);
    const std::string panel = kPanel;
    // The bank falls from 10000 to 6000, the price of 4,000 taken off.
    EXPECT_EQ(w.Run(OpenHeadLightColour() + "pick " + panel + "ColorPicker FF0000\nframes 1\ncolor " + panel +
                    "ColorPicker/Result\ntext " + panel + "BuyOption\nclick " + panel +
                    "BuyOption\nclick Canvas/Dialogs/Purchase/Dialog/yes\n"
                    "pref int Bank\ntext Canvas/GarageUI/Dollar/MoneyText\n"
                    "pref bool CAR_0_HeadLightColored\npref float CAR_0_HeadLightColorR\n"
                    "pref float CAR_0_HeadLightColorG\npref float CAR_0_HeadLightColorB\n"
                    "active Canvas/Dialogs/Notices/PurchasedDialog\n"),
              "1.000 0.000 0.000 1.000\n4,000\n6000\n6,000\nTrue\n1\n0\n0\n1\n");
}

TEST(ColourPurchaseScript, AShortBalanceBuysNothingAndKeepsThePickOnScreen) {
    GarageWorld w;
    ASSERT_EQ(w.Boot(), "");
    // One short of the 4,000 price, the closest balance that must still be refused.
    w.data().SetInt("Bank", 3999);
    const std::string panel = kPanel;
    EXPECT_EQ(w.Run(OpenHeadLightColour() + "pick " + panel + "ColorPicker 0 0 1\nclick " + panel +
                    "BuyOption\nclick Canvas/Dialogs/Purchase/Dialog/yes\n"
                    "active Canvas/Dialogs/NotEnough\npref int Bank\npref bool CAR_0_HeadLightColored\n"
                    "color " +
                    panel + "ColorPicker/Result\n"),
              "1\n3999\nFalse\n0.000 0.000 1.000 1.000\n");
}

}  // namespace
}  // namespace garagetest
