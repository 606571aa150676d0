/*
 * Tests the reader of the special shops' price file: the file the game uses must load with usable
 * values, a good document must read back as written, and a bad one must give an error that names
 * the file and the entry. Most documents are put together by Doc from four JSON fragments, so a
 * case can replace one fragment and keep the other three valid. Results hold either the prices or
 * an error text, and the tests check which one it is before they read it.
 */
#include <string>

#include <gtest/gtest.h>

#include "content/garage/SpecialShopPrices.h"
#include "game/boot/Price.h"

namespace {

using content::ParseSpecialShopPrices;

// Pastes each argument unchanged as the value of its entry, so an argument must be JSON text
// itself, with its own braces and quotes. That is what lets a case pass an empty object or a value
// of the wrong type.
std::string Doc(const std::string& doodza, const std::string& airport, const std::string& suspension,
                const std::string& timer) {
    return R"({"InstallDoodzaPurchase": )" + doodza + R"(, "PurchaseAirport": )" + airport +
           R"(, "SuspensionPurchase": )" + suspension + R"(, "HeadLightTimerPurchase": )" + timer + "}";
}

// The four valid fragments. Their values lie inside the limits that the error cases probe:
// rideHeight 0.1 to 0.9 holds the default 0.5 and stays within 0.01..3, and a period starting at
// exactly 0 is allowed by 0..60.
const std::string kDoodza = R"({"Prices": ["15,000"]})";
const std::string kAirport = R"({"RccPlayerName": "100,000"})";
const std::string kSuspension =
    R"({"rideHeight": {"min": 0.1, "max": 0.9}, "camber": {"min": -10, "max": 10}})";
const std::string kTimer = R"({"period": {"min": 0, "max": 3}})";

// Checks properties and not exact prices, so the prices in the file can be changed without
// touching this test.
TEST(SpecialShopPrices, TheGamesFileLoadsWithPricesThatParse) {
    const auto prices = content::LoadSpecialShopPrices(content::SpecialShopPricesFile());
    ASSERT_TRUE(prices) << prices.error();
    ASSERT_FALSE(prices->doodzaPrices.empty());
    EXPECT_TRUE(game::ParsePrice(prices->doodzaPrices.front()));
    EXPECT_TRUE(game::ParsePrice(prices->airportPrice));
    // The suspension sliders start at 0.5, so the range must include it: min at or below, max at
    // or above.
    EXPECT_LE(prices->rideHeight.min, 0.5f);
    EXPECT_GE(prices->rideHeight.max, 0.5f);
    // The slider must be able to reach exactly 0, the period at which the headlight colour changes
    // on each frame.
    EXPECT_EQ(prices->timerPeriod.min, 0.0f);
}

TEST(SpecialShopPrices, AGoodDocumentReadsAsWritten) {
    // The second argument is just the name used in error messages; the text to parse is the first
    // one.
    const auto prices = ParseSpecialShopPrices(Doc(kDoodza, kAirport, kSuspension, kTimer), "special.json");
    ASSERT_TRUE(prices) << prices.error();
    EXPECT_EQ(prices->doodzaPrices, std::vector<std::string>{"15,000"});
    EXPECT_EQ(prices->airportPrice, "100,000");
    EXPECT_FLOAT_EQ(prices->camber.min, -10.0f);
    EXPECT_FLOAT_EQ(prices->timerPeriod.max, 3.0f);
}

TEST(SpecialShopPrices, ABadEntryIsAnErrorNamingTheFileAndTheEntry) {
    struct Case {
        std::string doc;
        std::string message;
    };
    // The first three documents are broken as a whole; the others spoil one fragment, so the error
    // can come from that one alone. Amounts are checked for their grouping as well as their
    // characters: "10,00" fails because a comma must be followed by three digits. List positions
    // count from 0, so the bad second price is reported as Prices[1]. A range can fail in several
    // ways: outside its limits, min not below max, not holding the default, or a bound that is a
    // text.
    const Case cases[] = {
        {"{", "special.json: not valid JSON"},
        {"[]", "special.json: not a JSON object"},
        {R"({"PurchaseAirport": {}})", "special.json: InstallDoodzaPurchase is missing"},
        {Doc(R"({"Prices": []})", kAirport, kSuspension, kTimer),
         "special.json: InstallDoodzaPurchase.Prices: is missing or an empty list"},
        {Doc(R"({"Prices": ["15,000", "1,5x0"]})", kAirport, kSuspension, kTimer),
         "special.json: InstallDoodzaPurchase.Prices[1]: \"1,5x0\" is not a whole amount"},
        {Doc(R"({"Prices": [15000]})", kAirport, kSuspension, kTimer),
         "special.json: InstallDoodzaPurchase.Prices[0]: is not a text"},
        {Doc(kDoodza, R"({"RccPlayerName": "10,00"})", kSuspension, kTimer),
         "special.json: PurchaseAirport.RccPlayerName: \"10,00\" is not a whole amount"},
        {Doc(kDoodza, R"({"RccPlayerName": "-5"})", kSuspension, kTimer),
         "special.json: PurchaseAirport.RccPlayerName: \"-5\" is not"},
        {Doc(kDoodza, R"({})", kSuspension, kTimer),
         "special.json: PurchaseAirport.RccPlayerName: is missing"},
        {Doc(kDoodza, kAirport,
             R"({"rideHeight": {"min": 0.6, "max": 0.9}, "camber": {"min": -10, "max": 10}})", kTimer),
         "special.json: SuspensionPurchase.rideHeight: does not hold the default 0.5"},
        {Doc(kDoodza, kAirport,
             R"({"rideHeight": {"min": 0.1, "max": 5}, "camber": {"min": -10, "max": 10}})", kTimer),
         "special.json: SuspensionPurchase.rideHeight: max 5 is outside 0.01..3"},
        {Doc(kDoodza, kAirport,
             R"({"rideHeight": {"min": 0.1, "max": 0.9}, "camber": {"min": 10, "max": -10}})", kTimer),
         "special.json: SuspensionPurchase.camber: min 10 is not below max -10"},
        {Doc(kDoodza, kAirport, R"({"rideHeight": {"min": 0.1, "max": 0.9}})", kTimer),
         "special.json: SuspensionPurchase.camber: is missing or not an object"},
        {Doc(kDoodza, kAirport, kSuspension, R"({"period": {"min": -1, "max": 3}})"),
         "special.json: HeadLightTimerPurchase.period: min -1 is outside 0..60"},
        {Doc(kDoodza, kAirport, kSuspension, R"({"period": {"min": 0, "max": "3"}})"),
         "special.json: HeadLightTimerPurchase.period: max is not a number"},
    };
    for (const Case& c : cases) {
        const auto prices = ParseSpecialShopPrices(c.doc, "special.json");
        // Stops here if the document was accepted, since there is then no error to read below.
        ASSERT_FALSE(prices) << c.doc;
        // Looks for the message anywhere in the error, so an expected text may be just the telling
        // part, as with "-5".
        EXPECT_NE(prices.error().find(c.message), std::string::npos) << prices.error();
    }
}

TEST(SpecialShopPrices, AMissingFileIsAnErrorNamingIt) {
    const auto prices = content::LoadSpecialShopPrices("/nonexistent/special.json");
    ASSERT_FALSE(prices);
    // Compares the whole error here: the path appears as it was passed in, followed by the reason.
    EXPECT_EQ(prices.error(), "/nonexistent/special.json: cannot be opened");
}

}  // namespace
