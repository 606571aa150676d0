#include <gtest/gtest.h>

#include <string>

#include "engine/core/Color.h"
#include "engine/ui/ColorPicker.h"
#include "game/garage/Customizeation_V3.h"
#include "tests/game/garage/selection/GarageWorld.h"

namespace garagetest {
namespace {

constexpr char kTuning[] = "Canvas/GarageUI/CustomizationPanel/";
constexpr char kYes[] = "click Canvas/Dialogs/Purchase/Dialog/yes\n";

std::string Tuning(const std::string& leaf) {
    return kTuning + leaf;
}

// Opens an option of the tuning screen: `page` of the option row, then the option's button.
std::string Open(int page, const std::string& option) {
    std::string script;
    for (int p = 0; p < page; ++p) script += "click " + Tuning("CustomizeButtons/NextPage") + "\n";
    // A shop binds its buttons when its panel has first been shown for a frame.
    script +=
        "click " + Tuning("CustomizeButtons/Page" + std::to_string(page) + "/" + option) + "\nframes 1\n";
    return script;
}

// Closes the shop's panel and pages the option row back to its first page.
std::string Close(int page) {
    std::string script = "click " + Tuning("BackToButtons") + "\n";
    for (int p = 0; p < page; ++p) script += "click " + Tuning("CustomizeButtons/PreviousPage") + "\n";
    return script;
}

// A player's whole visit to the garage, through the real scene as the program builds it: browsing and
// buying a car, tuning it in several shops, upgrading its engine to the top and entering the airport.
TEST(GarageJourney, BuyTuneUpgradeAndDriveToTheAirport) {
    GarageWorld w;
    ASSERT_EQ(w.Boot(), "");

    // Car 1 costs "25,000": exactly the balance.
    w.data().SetInt("Bank", 25000);
    EXPECT_EQ(w.Run("click Canvas/GarageUI/DownPanel/NextVehicle\n"
                    "click Canvas/GarageUI/CarInfo/BuyVehicle\n" +
                    std::string(kYes) + "pref int Bank\npref int CAR_Selected\npref bool CAR_1\n"),
              "0\n1\nTrue\n");

    w.data().SetInt("Bank", 1'000'000);
    EXPECT_EQ(w.Run("click Canvas/GarageUI/DownPanel/CustomizeVehicle\nwait 2\nactive "
                    "Canvas/GarageUI/CustomizationPanel\n"),
              "1\n");

    // A rim: page to variant 1 ("1,500"), buy it; it is owned and worn.
    EXPECT_EQ(w.Run(Open(0, "Ring") + "text " + Tuning("RingPanel/IndexState") + "\nclick " +
                    Tuning("RingPanel/NextOption") + "\ntext " + Tuning("RingPanel/BuyOption/Label") +
                    "\nclick " + Tuning("RingPanel/BuyOption") + "\n" + kYes +
                    "pref bool CAR_1_Ring1\npref int CAR_1_Ring\npref int Bank\nactive " +
                    Tuning("RingPanel/BuyOption") + "\n" + Close(0)),
              "1\n1,500\nTrue\n1\n998500\n0\n");

    // A spoiler that is not owned is only a preview: closing the panel brings the worn one back.
    game::Customizeation_V3* dress = w.dealer()->shownCar()->GetComponent<game::Customizeation_V3>();
    ASSERT_NE(dress, nullptr);
    ASSERT_GE(dress->SpoilersArray.size(), 2u);
    EXPECT_EQ(w.Run(Open(0, "Spoiler") + "click " + Tuning("SpoilerPanel/NextOption") + "\n"), "");
    EXPECT_TRUE(dress->SpoilersArray[1]->activeSelf());
    EXPECT_EQ(w.Run("pref int CAR_1_Spoiler\n" + Close(0)), "0\n");
    EXPECT_TRUE(dress->SpoilersArray[0]->activeSelf());
    EXPECT_FALSE(dress->SpoilersArray[1]->activeSelf());

    // Body paint: the picker's colour, free, stored with the purchase.
    EXPECT_EQ(w.Run(Open(1, "BodyColor")), "");
    auto* picker = w.engine.Find(Tuning("BodyColorPanel/ColorPicker"))->GetComponent<engine::ColorPicker>();
    picker->SetColor(engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(w.Run("frames 2\nclick " + Tuning("BodyColorPanel/BuyOption") + "\n" + kYes +
                    "pref bool CAR_1_BodyColored\npref float CAR_1_BodyColorR\npref float CAR_1_BodyColorG\n"
                    "pref int Bank\n" +
                    Close(1)),
              "True\n1\n0\n998500\n");

    // The plate: the first digit stepped twice, bought for "2,500" with all eight positions.
    EXPECT_EQ(w.Run(Open(0, "Pelak") + "click " + Tuning("PelakPanel/Button1") + "\nclick " +
                    Tuning("PelakPanel/Button1") + "\nclick " + Tuning("PelakPanel/BuyOption") + "\n" + kYes +
                    "pref int CAR_1_Pelak1\nhas CAR_1_Pelak8\npref int Bank\n" + Close(0)),
              "2\n1\n996000\n");

    // The suspension, "8,000": the slider's ride height is stored with its flag.
    EXPECT_EQ(
        w.Run(Open(2, "Suspension") + "slide " + Tuning("SuspensionPanel/FrontSuspension") +
              " 0.7\nframes 1\nclick " + Tuning("SuspensionPanel/BuyOption") + "\n" + kYes +
              "pref bool CAR_1_FrontSuspensionChanged\npref float CAR_1_FrontSuspension\npref int Bank\n" +
              Close(2)),
        "True\n0.7\n988000\n");

    // The headlight timer, "10,000": its controls appear once it is bought.
    EXPECT_EQ(w.Run(Open(3, "HeadLightTimer") + "active " + Tuning("HeadLightTimerPanel/OnOrOffTimer") +
                    "\nclick " + Tuning("HeadLightTimerPanel/BuyOption") + "\n" + kYes +
                    "pref bool CAR_1_HeadLightTimer0\nactive " + Tuning("HeadLightTimerPanel/OnOrOffTimer") +
                    "\npref int Bank\n" + Close(3) + "click " + Tuning("BackToGarage") + "\nwait 2\n"),
              "0\nTrue\n1\n978000\n");

    // The engine four times, then its button asks nothing.
    const std::string upgrades = "Canvas/GarageUI/Upgrades/UpgradePanel/";
    std::string script = "click Canvas/GarageUI/DownPanel/CarUpgrade\n";
    for (int step = 0; step < 4; ++step)
        script += "click " + upgrades + "MotorUpgrade\nclick " + upgrades + "ConfirmUpgradePanel/YES\n";
    script += "pref int CAR_1_ML\nclick " + upgrades + "MotorUpgrade\nactive " + upgrades +
              "ConfirmUpgradePanel\nclick " + upgrades + "CloseUpgrade\n";
    EXPECT_EQ(w.Run(script), "4\n0\n");

    // The airport: bought from the map choices, entered at once.
    w.data().SetInt("Bank", 100'000);
    EXPECT_EQ(w.Run("click Canvas/GarageUI/DownPanel/StartGame\nclick Canvas/GarageUI/Maps/Airport\n" +
                    std::string(kYes) +
                    "waitscene Airport 30\nscene\npref bool AirportUnlocked\npref int OAC\n"
                    "pref int Bank\n"),
              "Airport\nTrue\n1\n0\n");
}

}  // namespace
}  // namespace garagetest
