#include <gtest/gtest.h>

#include <string>

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "game/garage/CameraSwitch.h"
#include "game/garage/RotateAroundCar.h"
#include "tests/game/garage/selection/GarageWorld.h"

namespace {

using garagetest::GarageWorld;

constexpr char kUi[] = "Canvas/GarageUI/";

std::string Active(const char* leaf) {
    return std::string("active ") + kUi + leaf + "\n";
}

// What the garage shows of the dealer: the car list, the car's card, the wallet, and the parts of the
// garage the car list hides (bottom row, menu bar).
std::string DealerView() {
    return Active("CarBuyHandlingPanel") + Active("CarInfo") + Active("Dollar") + Active("DownPanel") +
           Active("VornikCloudAndMore");
}

// From the dealer's car list the player looks at the car all round, and the camera's way back brings
// the list back (with the car's card and the wallet), not the garage's main interface.
TEST(DealerGlide, TheCarListsButtonGlidesToTheOrbitAndTheWayBackReturnsToTheList) {
    GarageWorld w;
    ASSERT_EQ(w.Boot(), "");
    auto* cameras = w.engine.FindObjectOfType<game::CameraSwitch>();
    ASSERT_NE(cameras, nullptr);
    ASSERT_EQ(w.Run(std::string("click ") + kUi + "DownPanel/CarShop\nframes 2\n" + DealerView()),
              "1\n1\n1\n0\n0\n");
    const glm::vec3 overview = cameras->transform()->position();

    EXPECT_EQ(w.Run(std::string("click ") + kUi + "CarBuyHandlingPanel/GoToAroundCarPosFromBoongah\n" +
                    DealerView() + Active("BackToGaragePosButton")),
              "0\n0\n0\n0\n0\n0\n");
    EXPECT_TRUE(cameras->isBoongah);
    EXPECT_EQ(cameras->cameraState, game::CameraState::AroundCar);
    EXPECT_TRUE(cameras->SmoothAroundCar) << "the camera glides, it does not jump";

    EXPECT_EQ(w.Run("wait 4\n" + Active("BackToGaragePosButton") + Active("LockDashboard")), "1\n1\n");
    EXPECT_FALSE(cameras->SmoothAroundCar) << "the glide has arrived";
    EXPECT_TRUE(cameras->AroundCar->enabled()) << "the orbit took over at the end of the glide";
    EXPECT_GT(glm::distance(cameras->transform()->position(), overview), 1.0f);

    EXPECT_EQ(w.Run(std::string("click ") + kUi + "BackToGaragePosButton\nwait 4\n" + DealerView()),
              "1\n1\n1\n0\n0\n");
    EXPECT_FALSE(cameras->isBoongah);
    EXPECT_EQ(cameras->cameraState, game::CameraState::Garage);
    EXPECT_LT(glm::distance(cameras->transform()->position(), overview), 0.05f);
}

// The garage's own orbit button (beside the car) is the plain glide: back from it the garage's whole
// interface returns and the car list stays closed.
TEST(DealerGlide, TheGaragesOrbitButtonReturnsToTheGarageNotToTheList) {
    GarageWorld w;
    ASSERT_EQ(w.Boot(), "");
    EXPECT_EQ(w.Run(std::string("click ") + kUi + "CameraButtons/GoToAroundCarPos\nwait 4\nclick " + kUi +
                    "BackToGaragePosButton\nwait 4\n" + DealerView()),
              "0\n1\n1\n1\n1\n");
    EXPECT_FALSE(w.engine.FindObjectOfType<game::CameraSwitch>()->isBoongah);
}

}  // namespace
