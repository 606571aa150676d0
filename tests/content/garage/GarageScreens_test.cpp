#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/boot/DATA.h"
#include "tests/game/garage/selection/GarageWorld.h"

namespace {

using garagetest::GarageWorld;

constexpr char kRows[] = "Canvas/GarageUI/CarBuyHandlingPanel/CarList/CarListContiner/";
const std::string kOwned = "ﻩﺪﺷ ﯼﺭﺍﺪﯾﺮﺧ";

engine::Text* TextAt(GarageWorld& w, const std::string& path) {
    engine::GameObject* object = w.engine.FindIncludingInactive(path);
    return object ? object->GetComponent<engine::Text>() : nullptr;
}

float Luminance(const engine::Color& c) {
    return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
}

// The car list names every car, shows the price of a car still for sale and the owned mark of a car the
// player has (never its price), and keeps the chosen row's texts dark on its light tint.
TEST(GarageScreens, TheCarListShowsPriceOrOwnedAndTheChosenRowReads) {
    GarageWorld w;
    ASSERT_EQ(w.Boot(), "");
    ASSERT_EQ(w.Run("click Canvas/GarageUI/DownPanel/CarShop\nwait 4\n"), "");
    const std::string prices = std::string(kRows) + "Prices/Price";
    ASSERT_NE(TextAt(w, prices + "0"), nullptr);
    EXPECT_EQ(TextAt(w, prices + "0")->text, kOwned);  // the first car is owned from the first run
    const std::string price1 = w.dealer()->CarPrices.at(1);
    EXPECT_EQ(TextAt(w, prices + "1")->text, price1);
    EXPECT_EQ(TextAt(w, std::string(kRows) + "Car1/Label")->text, w.dealer()->CarNames.at(1));

    w.data().SetBool("CAR_1", true);
    ASSERT_EQ(w.Run("frames 1\n"), "");
    EXPECT_EQ(TextAt(w, prices + "1")->text, kOwned);

    // The chosen row (car 0) is tinted light: its name and mark are dark; the other rows stay white on black.
    engine::GameObject* chosen = w.engine.FindIncludingInactive(std::string(kRows) + "Car0");
    ASSERT_NE(chosen, nullptr);
    const float rowLight = Luminance(chosen->GetComponent<engine::Image>()->color);
    ASSERT_GT(rowLight, 0.5f);
    EXPECT_LT(Luminance(TextAt(w, std::string(kRows) + "Car0/Label")->color), 0.2f);
    EXPECT_LT(Luminance(TextAt(w, prices + "0")->color), 0.2f);
    EXPECT_GT(Luminance(TextAt(w, std::string(kRows) + "Car2/Label")->color), 0.8f);
}

// A locked airport's question says what it costs.
TEST(GarageScreens, TheAirportQuestionCarriesItsPrice) {
    GarageWorld w;
    ASSERT_EQ(w.Boot(), "");
    ASSERT_EQ(w.Run("click Canvas/GarageUI/DownPanel/StartGame\nclick Canvas/GarageUI/Maps/Airport\n"
                    "active Canvas/Dialogs/Purchase/Dialog\n"),
              "1\n");
    engine::Text* question = TextAt(w, "Canvas/Dialogs/Purchase/Dialog/YouWant");
    ASSERT_NE(question, nullptr);
    const std::string::size_type cut = question->text.find('\n');
    ASSERT_NE(cut, std::string::npos) << question->text;
    const std::string price = question->text.substr(cut + 1);
    EXPECT_FALSE(price.empty());
    EXPECT_EQ(price.find_first_not_of("0123456789,"), std::string::npos) << price;
}

// The plate editor draws its characters in dark ink on its light plate.
TEST(GarageScreens, ThePlateCharactersAreDarkOnTheLightPlate) {
    GarageWorld w;
    ASSERT_EQ(w.Boot(), "");
    const std::string panel = "Canvas/GarageUI/CustomizationPanel/PelakPanel/";
    engine::GameObject* plate = w.engine.FindIncludingInactive(panel + "Plate");
    ASSERT_NE(plate, nullptr);
    const float board = Luminance(plate->GetComponent<engine::Image>()->color);
    for (int i = 1; i <= 8; ++i) {
        engine::GameObject* character = w.engine.FindIncludingInactive(panel + "img" + std::to_string(i));
        ASSERT_NE(character, nullptr) << i;
        EXPECT_GT(board - Luminance(character->GetComponent<engine::Image>()->color), 0.6f) << i;
    }
}

// The upgrade panel shows what each upgrade's next level costs as soon as it opens, and the
// maximum mark once an upgrade is at its top.
TEST(GarageScreens, UpgradePricesShowWithThePanel) {
    GarageWorld w;
    ASSERT_EQ(w.Boot(), "");
    w.data().SetInt(game::DATA::CarKey(0, game::DATA::MotorLevel), 4);
    ASSERT_EQ(w.Run("click Canvas/GarageUI/DownPanel/CarUpgrade\nframes 1\n"), "");
    const std::string panel = "Canvas/GarageUI/Upgrades/UpgradePanel/";
    ASSERT_NE(TextAt(w, panel + "NitroPrice"), nullptr);
    const std::string nitro = TextAt(w, panel + "NitroPrice")->text;
    EXPECT_FALSE(nitro.empty());
    EXPECT_EQ(nitro.find_first_not_of("0123456789,"), std::string::npos) << nitro;
    EXPECT_FALSE(TextAt(w, panel + "BrakePrice")->text.empty());
    EXPECT_EQ(TextAt(w, panel + "MotorPrice")->text, "ﺮﺜﮐﺍﺪﺣ");
}

}  // namespace
