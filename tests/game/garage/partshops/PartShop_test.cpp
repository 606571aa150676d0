// The behaviour every part shop shares, checked on each of the fifteen.
#include <gtest/gtest.h>

#include "tests/game/garage/partshops/PartShopWorld.h"

namespace partshoptest {
namespace {

/// One shop as the player meets it: the option that opens it, its number of variants, its purchase
/// key and the effect clip a purchase plays ("" for none).
struct ShopCase {
    // Also names the generated test instance, so it must be unique and hold only letters, digits
    // or underscores.
    const char* option;
    // Valid indexes run from 0 to variants - 1, so the 33 rims are 0 to 32.
    int variants;
    // Kept apart from the option because the two can differ: EmojiDashboard is bought under
    // Buy_Emoji.
    const char* purchaseKey;
    const char* purchaseSound;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the option in failure
// messages; without it the struct would appear as raw bytes.
void PrintTo(const ShopCase& c, std::ostream* os) {
    *os << c.option;
}

// clang-format off
const ShopCase kShops[] = {
    {"Ring",           33, "Buy_Ring",         "gen:wrench"},
    {"Spoiler",        11, "Buy_Spoiler",      "gen:drill"},
    {"Hood",           26, "Buy_Hood",         "gen:wrench"},
    {"Roof",           13, "Buy_Roof",         "gen:wrench"},
    {"Egzoz",          11, "Buy_Egzoz",        "gen:wrench"},
    {"BokselBand",      9, "Buy_BokselBand",   "gen:wrench"},
    {"FarmoonCover",    7, "Buy_FarmoonCover", ""},
    {"AvizAyneh",      16, "Buy_AvizAyneh",    ""},
    {"BehindWindow",   20, "Buy_BehindWindow", "gen:sticker"},
    {"EmojiDashboard", 11, "Buy_Emoji",        ""},
    {"Decal",          24, "Buy_Decal",        "gen:sticker"},
    {"GhabPelak",       4, "Buy_GhabPelak",    "gen:wrench"},
    {"Horn",           17, "Buy_Horn",         ""},
    {"PolicyLight",     6, "Buy_PolicyLight",  "gen:wrench"},
    {"PolicySiren",     8, "Buy_PolicySiren",  ""},
};
// clang-format on

class EveryPartShop : public ::testing::TestWithParam<ShopCase> {
protected:
    // GoogleTest builds a new fixture for each test and parameter, so stored variants, money and
    // sound counts never carry over between cases.
    PartShopWorld w;
    const char* option = GetParam().option;
    int last = GetParam().variants - 1;

    // The variant number label, or nullopt for the shop without one.
    std::optional<std::string> IndexShown() {
        // Callers test the optional before comparing, so a shop with no such label skips that
        // check instead of failing.
        GameObject* label = w.Find(option, "IndexState");
        if (!label) return std::nullopt;
        return label->GetComponent<engine::Text>()->text;
    }
    // Turns the listed price text into a number, so "1,500" gives 1500. The row's class name
    // selects the price list; std::stoi throws when the text does not start with a number.
    int Price(int variant) {
        return std::stoi(StripCommas(w.prices.Of(w.Shop(option).row().className)[variant]));
    }
    // Takes its argument by value, so the commas vanish from a copy and the price list keeps its
    // text.
    static std::string StripCommas(std::string s) {
        std::erase(s, ',');
        return s;
    }
};

TEST_P(EveryPartShop, FirstOpeningShowsTheStockVariantOwnedAndWorn) {
    // Proves that nothing is stored yet; otherwise the later check that the key exists would not
    // show that opening the shop wrote it.
    ASSERT_FALSE(w.data().Exist(w.Key(option)));
    w.Open(option);
    EXPECT_EQ(w.Shop(option).index, 0);
    EXPECT_TRUE(w.Owned(option, 0));
    EXPECT_TRUE(w.data().Exist(w.Key(option))) << "the worn variant is written 0";
    EXPECT_EQ(w.Worn(option), 0);
    EXPECT_FALSE(w.BuyShown(option));
    if (auto shown = IndexShown()) {
        EXPECT_EQ(*shown, "1");
    }
    if (auto car = w.ShownVariant(option)) {
        EXPECT_EQ(*car, 0);
    }
}

TEST_P(EveryPartShop, OpensOnTheStoredWornVariant) {
    const int stored = std::min(4, last);  // the plate frames end at 3
    // Ownership and the worn choice live under separate keys: the one with a variant number holds
    // a flag, the one without holds the index.
    w.data().SetBool(w.Key(option, stored), true);
    w.data().SetInt(w.Key(option), stored);
    w.Open(option);
    EXPECT_EQ(w.Shop(option).index, stored);
    if (auto shown = IndexShown()) {
        // Labels count from one, so stored index 4 reads "5". This fixed text fits index 4 only; a
        // shop clamped to 3 gets past it only by having no label.
        EXPECT_EQ(*shown, "5");
    }
    if (auto car = w.ShownVariant(option)) {
        EXPECT_EQ(*car, stored);
    }
    EXPECT_FALSE(w.BuyShown(option));
    EXPECT_EQ(w.Worn(option), stored);
}

TEST_P(EveryPartShop, PagingWrapsRoundAtBothEnds) {
    w.Open(option);
    // A fresh shop stands at 0, so one step back must land on the last variant, 32 for the rims,
    // and one step forward must return to 0.
    w.Click(option, "PrevOption");
    EXPECT_EQ(w.Shop(option).index, last) << "back from variant 0";
    if (auto car = w.ShownVariant(option)) {
        EXPECT_EQ(*car, last);
    }
    if (auto shown = IndexShown()) {
        EXPECT_EQ(*shown, std::to_string(last + 1));
    }
    w.Click(option, "NextOption");
    EXPECT_EQ(w.Shop(option).index, 0) << "forward from the last variant";
    if (auto car = w.ShownVariant(option)) {
        EXPECT_EQ(*car, 0);
    }
}

TEST_P(EveryPartShop, PagingOntoAnOwnedVariantWearsItAndOntoAnotherOnlyPreviews) {
    // Variant 2 is owned and variant 1 is not, so two forward clicks meet both cases. The smallest
    // shop has four variants, so index 2 exists in each.
    w.data().SetBool(w.Key(option, 2), true);
    w.Open(option);
    w.Click(option, "NextOption");
    EXPECT_EQ(w.Shop(option).index, 1);
    EXPECT_TRUE(w.BuyShown(option));
    // Compares the raw texts, commas included, so the button must show the price exactly as
    // listed.
    EXPECT_EQ(w.PriceShown(option), w.prices.Of(w.Shop(option).row().className)[1]);
    EXPECT_EQ(w.Worn(option), 0) << "a preview changes nothing stored";
    if (auto car = w.ShownVariant(option)) {
        EXPECT_EQ(*car, 1) << "the preview is on the car";
    }

    w.Click(option, "NextOption");
    EXPECT_FALSE(w.BuyShown(option));
    // Paging alone stored this choice; no purchase was asked for or accepted.
    EXPECT_EQ(w.Worn(option), 2);
    EXPECT_FALSE(w.purchase->Dialog->activeSelf()) << "no question for an owned variant";
}

TEST_P(EveryPartShop, ABalanceEqualToThePriceBuysAndLeavesNothing) {
    w.Open(option);
    w.Click(option, "NextOption");
    // The balance is set after paging to variant 1, to exactly its price, which makes this the
    // boundary between buying and being refused.
    w.data().SetInt("Bank", Price(1));
    w.Click(option, "BuyOption");
    EXPECT_TRUE(w.purchase->Dialog->activeSelf());
    // Read while the question is still open: the click must have asked under this shop's own key
    // before the answer is given.
    EXPECT_EQ(w.purchase->SN, GetParam().purchaseKey);
    w.purchase->AcceptPurchase();

    EXPECT_EQ(w.Bank(), 0);
    // Only the stored balance was set above, so the purchase itself has to bring the money label
    // up to date.
    EXPECT_EQ(w.dollar->MoneyText->text, "0");
    EXPECT_TRUE(w.Owned(option, 1));
    EXPECT_EQ(w.Worn(option), 1);
    EXPECT_FALSE(w.BuyShown(option));
    EXPECT_FALSE(w.notEnough->activeSelf());
    EXPECT_TRUE(w.engine.Find(game::PurchasedDialog::ObjectName)->activeSelf());
    EXPECT_EQ(w.effectSource->lastPlayed.name, GetParam().purchaseSound);
}

TEST_P(EveryPartShop, OneShortOfThePriceShowsTheNoticeAndChangesNothing) {
    w.Open(option);
    w.Click(option, "NextOption");
    // The other side of the boundary: for a price of 500 the balance is 499, and the purchase must
    // fail.
    w.data().SetInt("Bank", Price(1) - 1);
    w.Buy(option);

    EXPECT_TRUE(w.notEnough->activeSelf());
    EXPECT_EQ(w.Bank(), Price(1) - 1);
    EXPECT_FALSE(w.Owned(option, 1));
    EXPECT_EQ(w.Worn(option), 0);
    // The refused variant stays on view with its buy button, while the worn one stays 0.
    EXPECT_EQ(w.Shop(option).index, 1);
    EXPECT_TRUE(w.BuyShown(option));
    // Counts from the start of this test, so neither paging nor the refused purchase may play an
    // effect.
    EXPECT_EQ(w.effectSource->playCount, 0);
}

TEST_P(EveryPartShop, WhatOneCarBuysTheOtherDoesNotOwn) {
    w.SelectCar(2);
    w.Open(option);
    w.Click(option, "NextOption");
    w.data().SetInt("Bank", 1'000'000);
    w.Buy(option);
    // Builds the key for car 2 explicitly instead of asking for the selected car's key. It is an
    // assertion because the checks on car 3 would mean nothing if car 2 had bought nothing.
    ASSERT_TRUE(w.data().GetBool(game::DATA::CarKey(2, w.Shop(option).row().fragment, 1)));

    w.SelectCar(3);
    // The shop is opened again after the switch, so what it shows now has to come from car 3's own
    // entries.
    w.Open(option);
    EXPECT_EQ(w.Shop(option).index, 0);
    w.Click(option, "NextOption");
    EXPECT_TRUE(w.BuyShown(option));
    EXPECT_FALSE(w.Owned(option, 1));
    EXPECT_EQ(w.Worn(option), 0);
}

// Runs each test above once per table row, under names such as
// Shops/EveryPartShop.PagingWrapsRoundAtBothEnds/Ring.
INSTANTIATE_TEST_SUITE_P(Shops, EveryPartShop, ::testing::ValuesIn(kShops),
                         [](const auto& info) { return std::string(info.param.option); });

// ---- Faults the shops guard against, shown on the rim shop ----

TEST(PartShopGuards, ASecondYesForAnOwnedVariantChargesNothing) {
    PartShopWorld w;
    w.Open("Ring");
    w.Click("Ring", "NextOption");
    w.data().SetInt("Bank", 10'000);
    w.Click("Ring", "BuyOption");
    w.purchase->AcceptPurchase();
    const int after = w.Bank();
    // Makes sure the first yes really charged something; an unchanged balance after the second
    // would prove nothing otherwise.
    ASSERT_LT(after, 10'000);
    // Calls the shop directly, past the dialog, while variant 1 is still selected and already
    // owned.
    w.Shop("Ring").ConfirmBuy();  // a late second answer
    EXPECT_EQ(w.Bank(), after);
}

TEST(PartShopGuards, AStoredVariantTheShopDoesNotSellOpensOnTheStockOne) {
    PartShopWorld w;
    // 33 is the first index beyond the 33 rims and -2 lies below the range. Both rounds share one
    // world.
    for (int stored : {33, -2}) {
        w.data().SetInt(w.Key("Ring"), stored);
        w.Open("Ring");
        EXPECT_EQ(w.Shop("Ring").index, 0) << stored;
        // An empty optional never equals 0, so this also demands that a rim is found on the car.
        EXPECT_EQ(w.ShownVariant("Ring"), 0) << stored;
        EXPECT_EQ(w.PriceShown("Ring"), "0") << stored;
    }
}

TEST(PartShopGuards, AnUnparsablePriceEndsThePurchaseWithoutCharging) {
    PartShopWorld w;
    w.Open("Spoiler");
    w.Click("Spoiler", "NextOption");
    w.Shop("Spoiler").Prices[1] = "12.000";
    // Enough money whether the text were read as 12 or as 12000, so a shortage cannot be what
    // stops the purchase.
    w.data().SetInt("Bank", 50'000);
    EXPECT_THROW(w.Shop("Spoiler").ConfirmBuy(), std::runtime_error);
    EXPECT_EQ(w.Bank(), 50'000);
    EXPECT_FALSE(w.Owned("Spoiler", 1));
}

TEST(PartShopGuards, ReopeningAPanelShowsTheWornVariantAgainAfterAPreview) {
    PartShopWorld w;
    w.Open("Hood");
    for (int i = 0; i < 3; ++i) w.Click("Hood", "NextOption");
    // Confirms that three steps put variant 3 on the car, so the return to 0 below is a real
    // change.
    ASSERT_EQ(w.ShownVariant("Hood"), 3);
    w.Open("Hood");
    EXPECT_EQ(w.Shop("Hood").index, 0);
    EXPECT_EQ(w.ShownVariant("Hood"), 0);
}

}  // namespace
}  // namespace partshoptest
