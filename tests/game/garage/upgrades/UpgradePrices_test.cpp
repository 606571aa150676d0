#include <gtest/gtest.h>

#include <string>

#include "content/garage/UpgradePrices.h"
#include "game/boot/Price.h"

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

}  // namespace
