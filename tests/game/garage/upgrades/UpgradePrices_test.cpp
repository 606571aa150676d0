#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/garage/UpgradePrices.h"
#include "engine/vehicle/CarController.h"
#include "game/boot/Price.h"
#include "game/garage/UpgradeCar.h"
#include "game/garage/UpgradeHandler.h"
#include "game/garage/UpgradeRow.h"

namespace {

TEST(UpgradePrices, TheGamesFileHasEveryPriceAndEachStepCostsMoreThanTheLast) {
    const auto prices = content::LoadUpgradePrices(content::UpgradePricesFile());
    ASSERT_TRUE(prices) << prices.error();
    EXPECT_TRUE(game::ParsePrice(prices->nitro));
    EXPECT_TRUE(game::ParsePrice(prices->backFire));
    for (const auto* steps : {&prices->engine, &prices->gearbox, &prices->brake}) {
        ASSERT_EQ(steps->size(), 4u);
        for (size_t i = 1; i < steps->size(); ++i)
            EXPECT_LT(*game::ParsePrice((*steps)[i - 1]), *game::ParsePrice((*steps)[i]));
    }
}

TEST(UpgradePrices, ABadEntryIsAnErrorNamingTheFileAndTheEntry) {
    const std::string good =
        R"("backFire": "10,000", "engine": ["1", "2", "3", "4"], "gearbox": ["1", "2", "3", "4"],
                                "brake": ["1", "2", "3", "4"])";
    struct Case {
        std::string json;
        std::string error;
    };
    const Case cases[] = {
        {"not json", "f.json: not valid JSON"},
        {"[]", "f.json: not a JSON object"},
        {"{" + good + "}", "f.json: nitro: is missing"},
        {R"({"nitro": 5, )" + good + "}", "f.json: nitro: is not a price text"},
        {R"({"nitro": "12,00", )" + good + "}", "f.json: nitro: price \"12,00\" is not a whole amount"},
        {R"({"nitro": "1", "motor": [], )" + good + "}", "f.json: motor is not an upgrade"},
        {R"({"nitro": "1", "backFire": "1", "engine": ["1", "2", "3"], "gearbox": ["1", "2", "3", "4"],
             "brake": ["1", "2", "3", "4"]})",
         "f.json: engine: is not a list of 4 step prices"},
        {R"({"nitro": "1", "backFire": "1", "engine": ["1", "2", "3", "4"], "gearbox": ["1", "-2", "3", "4"],
             "brake": ["1", "2", "3", "4"]})",
         "f.json: gearbox[1]: price \"-2\""},
    };
    for (const Case& c : cases) {
        const auto prices = content::ParseUpgradePrices(c.json, "f.json");
        ASSERT_FALSE(prices) << c.json;
        EXPECT_EQ(prices.error().rfind(c.error, 0), 0u) << prices.error();
    }
    EXPECT_FALSE(content::LoadUpgradePrices("/nonexistent/upgrades.json"));
}

// What each level does is data too: the steps, checked at start like the prices.
TEST(UpgradePrices, ABadStepIsAnErrorNamingTheFileAndTheEntry) {
    const std::string prices =
        R"("nitro": "1", "backFire": "1", "engine": ["1", "2", "3", "4"], "gearbox": ["1", "2", "3", "4"],
           "brake": ["1", "2", "3", "4"])";
    const std::string five = R"([{"add": -40}, {}, {}, {}, {}])";
    const std::string engine = R"("engine": {"maxspeed": )" + five + "}";
    const std::string gearbox = R"("gearbox": {"engineTorque": )" + five + "}";
    const std::string brake = R"("brake": {"brakeTorque": )" + five + "}";
    auto doc = [&](const std::string& steps) { return "{" + prices + R"(, "steps": {)" + steps + "}}"; };
    struct Case {
        std::string json;
        std::string error;
    };
    const Case cases[] = {
        {"{" + prices + "}", "f.json: steps: is missing"},
        {doc(engine + ", " + gearbox), "f.json: steps.brake: is missing"},
        {doc(R"("nitro": {"useNOS": [{}, {}]}, )" + engine + ", " + gearbox + ", " + brake),
         "f.json: steps.nitro: has no steps: installing it switches useNOS on"},
        {doc(R"("engine": {"topSpeed": )" + five + "}, " + gearbox + ", " + brake),
         "f.json: steps.engine: is not {\"maxspeed\": [one step per level]}"},
        {doc(R"("engine": {"maxspeed": [{}, {}, {}, {}]}, )" + gearbox + ", " + brake),
         "f.json: steps.engine: maxspeed is not a list of 5 steps (levels 0-4)"},
        {doc(engine + ", " + gearbox + R"(, "brake": {"brakeTorque": [{}, {}, {}, {}, {"times": "3"}]})"),
         "f.json: steps.brake.brakeTorque[4]: times is not a number"},
        {doc(engine + ", " + gearbox + R"(, "brake": {"brakeTorque": [{}, {}, {}, {}, {"times": -3}]})"),
         "f.json: steps.brake.brakeTorque[4]: times -3 is outside 0..100"},
        {doc(engine + R"(, "gearbox": {"engineTorque": [{"plus": 1}, {}, {}, {}, {}]}, )" + brake),
         "f.json: steps.gearbox.engineTorque[0]: plus is not add or times"},
        {doc(engine + ", " + gearbox + ", " + brake + R"(, "clutch": {})"),
         "f.json: steps.clutch: is not an upgrade"},
    };
    for (const Case& c : cases) {
        const auto file = content::ParseUpgradePrices(c.json, "f.json");
        ASSERT_FALSE(file) << c.json;
        EXPECT_EQ(file.error().rfind(c.error, 0), 0u) << file.error();
    }
    const auto good = content::ParseUpgradePrices(doc(engine + ", " + gearbox + ", " + brake), "f.json");
    ASSERT_TRUE(good) << good.error();
    EXPECT_EQ(good->steps.Of(game::Upgrades::Motor)[0], (game::UpgradeStep{-40.0f, 1.0f}));
    EXPECT_FLOAT_EQ(good->steps.Apply(game::Upgrades::Motor, 0, 230.0f), 190.0f);
    EXPECT_FLOAT_EQ(good->steps.Apply(game::Upgrades::Motor, 5, 230.0f), 230.0f) << "no step: the model's";
}

// The rows point each upgrade at its own widgets of the panel and its own value of the car.
TEST(UpgradeRows, EveryUpgradeHasItsOwnWidgetsAndCarValue) {
    std::set<const void*> seen;
    auto unique = [&](const void* p) { return p == nullptr || seen.insert(p).second; };
    game::UpgradeHandler panel;
    engine::CarController car;
    game::CarUpgrades levels;
    for (const game::UpgradeRow* row : game::Upgrades::All) {
        SCOPED_TRACE(std::string(row->name));
        EXPECT_EQ(game::Upgrades::Find(row->item), row);
        EXPECT_EQ(game::Upgrades::Find(row->name), row);
        for (int step = 0; step < 4; ++step) {
            const bool used = step < row->maxLevel;
            EXPECT_EQ(row->images[static_cast<size_t>(step)] != nullptr, used) << step;
            if (used) EXPECT_TRUE(unique(&(panel.*row->images[static_cast<size_t>(step)])));
        }
        EXPECT_TRUE(unique(&(panel.*row->cantUpgrade)));
        EXPECT_EQ(row->install(), row->price != nullptr);
        EXPECT_EQ(row->install(), row->stepPrices == nullptr);
        EXPECT_EQ(row->install(), row->switches != nullptr);
        EXPECT_EQ(row->install(), row->changes == nullptr);
        EXPECT_TRUE(unique(row->price ? static_cast<const void*>(&(panel.*row->price))
                                      : static_cast<const void*>(&(panel.*row->stepPrices))));
        EXPECT_TRUE(unique(row->switches ? static_cast<const void*>(&(car.*row->switches))
                                         : static_cast<const void*>(&(car.*row->changes))));
        EXPECT_TRUE(unique(&(levels.*row->carLevel)));
        EXPECT_NE(row->sound, nullptr);
        EXPECT_FALSE(row->question.empty());
    }
}

}  // namespace
