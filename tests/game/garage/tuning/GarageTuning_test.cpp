#include <gtest/gtest.h>

#include <string>

#include "tests/game/garage/selection/GarageWorld.h"

namespace garagetest {
namespace {

constexpr char kTuning[] = "Canvas/GarageUI/CustomizationPanel/";

// The real garage: the customise button glides to the orbit and shows the tuning screen with the
// wallet; an option opens its shop's panel; the way back returns to the overview and the garage.
TEST(GarageTuning, TheCustomiseButtonOpensTheScreenAndEveryOptionHasItsShop) {
    GarageWorld w;
    ASSERT_EQ(w.Boot(), "");
    const std::string t = kTuning;
    EXPECT_EQ(w.Run("click Canvas/GarageUI/DownPanel/CustomizeVehicle\n"
                    "active Canvas/GarageUI/DownPanel\n"
                    "wait 4\n"
                    "active Canvas/GarageUI/CustomizationPanel\n"
                    "active Canvas/GarageUI/Dollar\n"
                    "active Canvas/GarageUI/VornikCloudAndMore\n"
                    "click " +
                    t +
                    "CustomizeButtons/Page0/Ring\n"
                    "active " +
                    t +
                    "RingPanel\n"
                    "get RotateAroundCar.xDeg\n"
                    "click " +
                    t +
                    "BackToButtons\n"
                    "active " +
                    t +
                    "RingPanel\n"
                    "click " +
                    t +
                    "BackToGarage\n"
                    "wait 4\n"
                    "active Canvas/GarageUI/CustomizationPanel\n"
                    "active Canvas/GarageUI/DownPanel\n"),
              "0\n1\n1\n0\n1\n90\n0\n0\n1\n");
    // Every option of the table found its shop's panel (none is hidden for want of one).
    for (const std::string& line : w.log.History())
        EXPECT_EQ(line.find("has no panel"), std::string::npos) << line;
}

}  // namespace
}  // namespace garagetest
