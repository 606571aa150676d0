/*
 * Checks the car catalogue in three ways: the real file is loaded and compared with the real cars
 * file, the price pattern is tried on short texts, and broken documents must give the expected
 * messages. The tests of a bad entry and of names build their documents with Doc, which makes 25
 * entries and takes the one at index 3 from the test. The real files are read from disk, so these
 * tests also guard the shipped data.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/cars/CarSheet.h"
#include "content/cars/Catalogue.h"
#include "game/boot/Price.h"

namespace {

TEST(Catalogue, TheGamesFileListsEveryCarOfTheCarsFileWithAPriceLadder) {
    auto cars = content::LoadCarSheets(content::CarsFile());
    ASSERT_TRUE(cars) << cars.error();
    // With the sheets passed in, a name that differs from theirs makes the load fail.
    auto catalogue = content::LoadCatalogue(content::CatalogueFile(), &*cars);
    ASSERT_TRUE(catalogue) << catalogue.error();
    // Asserted, not merely expected, because cars[1] is read below without a check of its own.
    ASSERT_EQ(catalogue->cars.size(), 25u);
    // Every car after the first costs more than the one before: the ladder climbs to the last car.
    for (size_t i = 2; i < catalogue->cars.size(); ++i)
        EXPECT_GT(*game::ParsePrice(catalogue->cars[i].price),
                  *game::ParsePrice(catalogue->cars[i - 1].price))
            << i;
    // The cheapest car to buy is within reach of a new player's fifteen thousand plus a few jobs.
    EXPECT_LE(*game::ParsePrice(catalogue->cars[1].price), 30000);
}

TEST(Catalogue, PriceTextsAreDigitsGroupedByThree) {
    struct Case {
        const char* text;
        bool ok;
    };
    // "2500" fails for want of a comma and "12,00" for a group of two digits. "025" has a good
    // length but a leading zero, and the last text has two capital letters O where zeros belong.
    const Case cases[] = {{"0", true},       {"999", true},     {"2,500", true},   {"1,000,000", true},
                          {"", false},       {"2500", false},   {"12,00", false},  {",500", false},
                          {"2,500,", false}, {"1,,000", false}, {"-2,500", false}, {"2.500", false},
                          {"025", false},    {"2,5OO", false}};
    for (const Case& c : cases) EXPECT_EQ(content::IsPriceText(c.text), c.ok) << '"' << c.text << '"';
}

// The text for index 3 is pasted in as raw JSON, so it need not even be an object. The 24 other
// entries share the name "Car", which passes as long as no sheets are given to compare with.
std::string Doc(const std::string& entry3) {
    std::string doc = "{\"cars\": [";
    for (int i = 0; i < 25; ++i) {
        if (i) doc += ",";
        doc += i == 3 ? entry3
                      : "{\"index\": " + std::to_string(i) +
                            R"(, "name": "Car", "price": "1,000", "grip": 0.5, "logo": "l.png"})";
    }
    return doc + "]}";
}

TEST(Catalogue, ABadEntryIsAnErrorNamingTheFileTheEntryAndTheField) {
    struct Case {
        std::string entry;
        std::string error;
    };
    // The second price is grouped correctly and is refused all the same: 99,999,999,999 is more
    // than a 32-bit integer holds. The entry with index 4 stands at position 3, and the message
    // counts by position.
    const Case cases[] = {
        {R"({"index": 3, "name": "Mirza", "price": "12,00", "grip": 0.5, "logo": "l.png"})",
         "cat.json: cars[3] \"Mirza\": price \"12,00\""},
        {R"({"index": 3, "name": "Mirza", "price": "99,999,999,999", "grip": 0.5, "logo": "l.png"})",
         "cat.json: cars[3] \"Mirza\": price \"99,999,999,999\""},
        {R"({"index": 3, "name": "Mirza", "price": "1,000", "grip": 1.5, "logo": "l.png"})",
         "cat.json: cars[3] \"Mirza\": grip 1.5 is outside 0..1"},
        {R"({"index": 4, "name": "Mirza", "price": "1,000", "grip": 0.5, "logo": "l.png"})",
         "cat.json: cars[3] \"Mirza\": index should be 3"},
        {R"({"index": 3, "name": "Mirza", "price": "1,000", "grip": 0.5})",
         "cat.json: cars[3] \"Mirza\": logo is missing"},
        {R"("Mirza")", "cat.json: cars[3]: is not an object"},
    };
    for (const Case& c : cases) {
        auto result = content::ParseCatalogue(Doc(c.entry), "cat.json");
        ASSERT_FALSE(result) << c.entry;
        // rfind from position 0 finds the text just at the start, so this is a "begins with" check
        // and the message may go on after it.
        EXPECT_EQ(result.error().rfind(c.error, 0), 0u) << result.error();
    }
    // These two documents fail as a whole, so their messages carry no entry number.
    EXPECT_EQ(content::ParseCatalogue("{\"cars\": []}", "cat.json").error(),
              "cat.json: cars lists 0 cars, the garage needs at least 25");
    EXPECT_EQ(content::ParseCatalogue("{\"cars\": ", "cat.json").error(), "cat.json: not valid JSON");
}

TEST(Catalogue, NamesMustMatchTheCarsFile) {
    auto cars = content::LoadCarSheets(content::CarsFile());
    ASSERT_TRUE(cars) << cars.error();
    // The entry put in equals its neighbours, so the document is sound in itself and can fail on
    // the names alone. The mismatch reported is the first one, at index 0.
    auto result = content::ParseCatalogue(
        Doc(R"({"index": 3, "name": "Car", "price": "1,000", "grip": 0.5, "logo": "l.png"})"), "cat.json",
        &*cars);
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error(), "cat.json: cars[0] \"Car\": name differs from the cars file's \"Tarlan GT\"");
}

}  // namespace
