#include <gtest/gtest.h>

#include <string>

#include "engine/vehicle/CarController.h"
#include "engine/vehicle/PlayerVehicleManager.h"
#include "tests/game/garage/selection/GarageWorld.h"

namespace garagetest {
namespace {

constexpr char kPanel[] = "Canvas/GarageUI/Upgrades/UpgradePanel/";

std::string Path(const std::string& leaf) {
    return kPanel + leaf;
}

// The real garage, played by a script: the engine four times, then the button opens nothing.
TEST(UpgradeScript, TheEngineIsUpgradedFourTimesUntilItsButtonOpensNothing) {
    GarageWorld w;
    ASSERT_EQ(w.Boot(), "");
    w.data().SetInt("Bank", 100'000);
    std::string script =
        "click Canvas/GarageUI/DownPanel/CarUpgrade\nactive Canvas/GarageUI/Upgrades/UpgradePanel\n";
    for (int step = 0; step < 4; ++step)
        script += "click " + Path("MotorUpgrade") + "\ntext " + Path("ConfirmUpgradePanel/Price") +
                  "\nclick " + Path("ConfirmUpgradePanel/YES") + "\npref int CAR_0_ML\n";
    script += "click " + Path("MotorUpgrade") + "\nactive " + Path("ConfirmUpgradePanel") + "\ncolor " +
              Path("MotorLevel4") + "\npref int Bank\ntext Canvas/GarageUI/Dollar/MoneyText\n";
    EXPECT_EQ(w.Run(script),
              "1\n5,000\n1\n12,000\n2\n25,000\n3\n50,000\n4\n0\n0.000 0.627 1.000 1.000\n8000\n8,000\n");
}

// The chosen car driven in the City takes its levels; the same car on the turntable keeps its model's.
TEST(UpgradeScript, TheCarDrivenInTheCityHasItsUpgradesAndTheTurntableCarItsModelValues) {
    GarageWorld w;
    ASSERT_EQ(w.Boot(), "");
    w.data().SetInt("CAR_0_BL", 4);
    w.data().SetInt("CAR_0_NL", 1);
    auto* shown = w.dealer()->shownCar()->GetComponentInChildren<engine::CarController>(true);
    EXPECT_FLOAT_EQ(shown->brakeTorque, 2000.0f);  // car 0 of the cars file
    ASSERT_EQ(w.Run("call GoToCity.LoadCity\nwaitscene City 30\nframes 3\nscene\n"), "City\n");
    engine::CarController* car = engine::PlayerVehicleManager::Of(w.engine).activePlayerVehicle();
    ASSERT_NE(car, nullptr);
    EXPECT_FLOAT_EQ(car->brakeTorque, 6000.0f);
    EXPECT_TRUE(car->useNOS);
    EXPECT_FLOAT_EQ(car->maxspeed, 150.0f);
}

// The performance bars follow the engine and gearbox levels of the shown car.
TEST(UpgradeScript, ThePerformanceBarsShowTheModelLessTheMissingSteps) {
    GarageWorld w;
    ASSERT_EQ(w.Boot(), "");
    const std::string bars =
        "value Canvas/GarageUI/CarInfo/SpeedPerformance\n"
        "value Canvas/GarageUI/CarInfo/HandlingPerformance\n";
    // Car 0 of the cars file: 190 km/h and 1800 N·m with everything upgraded.
    EXPECT_EQ(w.Run(bars), "150\n1100\n");
    w.data().SetInt("CAR_0_ML", 3);
    w.data().SetInt("CAR_0GL", 4);
    w.dealer()->UpdateUiProperty();
    EXPECT_EQ(w.Run(bars), "180\n1800\n");
}

}  // namespace
}  // namespace garagetest
