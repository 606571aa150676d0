/*
 * Checks price parsing and the arithmetic on the Bank balance. ParsePrice turns text into an
 * int32_t or nothing, ChargeBank takes a price as text or number and either deducts it or refuses,
 * and PayIn adds a signed amount with clamping. Balances are written and read back through DATA
 * over an in-memory store.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/boot/DATA.h"
#include "game/boot/Price.h"
#include "game/boot/StoreCipher.h"
#include "game/boot/Wallet.h"

namespace {

using game::ParsePrice;
using game::Wallet;

struct PriceCase {
    const char* text;
    std::optional<int32_t> value;
};

class ParsePriceTest : public ::testing::TestWithParam<PriceCase> {};

TEST_P(ParsePriceTest, ParsesAfterRemovingCommas) {
    EXPECT_EQ(ParsePrice(GetParam().text), GetParam().value) << "price \"" << GetParam().text << "\"";
}

// Commas are dropped wherever they stand, so 1,0,0 reads as 100 and a lone comma leaves nothing to
// parse. The limit is exact: 2,147,483,647 is accepted and one more gives no value. A minus sign,
// space, dot or letter is refused.
INSTANTIATE_TEST_SUITE_P(Prices, ParsePriceTest,
                         ::testing::Values(PriceCase{"2,500", 2500}, PriceCase{"150,000", 150000},
                                           PriceCase{"15,000", 15000}, PriceCase{"0", 0},
                                           PriceCase{"1,0,0", 100},
                                           PriceCase{"2,147,483,647", std::numeric_limits<int32_t>::max()},
                                           PriceCase{"2,147,483,648", std::nullopt},
                                           PriceCase{"", std::nullopt}, PriceCase{",", std::nullopt},
                                           PriceCase{"12a", std::nullopt}, PriceCase{"-5", std::nullopt},
                                           PriceCase{" 5", std::nullopt}, PriceCase{"2.500", std::nullopt}));

class WalletTest : public ::testing::Test {
protected:
    WalletTest() { log.SetEchoToStderr(false); }
    // Order matters: members are built top to bottom, and data and wallet are constructed from the
    // ones above them.
    std::unique_ptr<engine::PlayerPrefs> prefs = engine::PlayerPrefs::OpenInMemory();
    game::StoreCipher cipher{"Kvq81Zp?mW~tLx2=bN;"};
    engine::Log log;
    game::DATA data{*prefs, cipher, &log};
    Wallet wallet{data, &log};
};

struct ChargeCase {
    int32_t balance;
    const char* price;
    Wallet::Charge outcome;
    int32_t balanceAfter;
};

class WalletChargeTest : public WalletTest, public ::testing::WithParamInterface<ChargeCase> {};

TEST_P(WalletChargeTest, ChargesOnlyWhatTheBalanceCovers) {
    const ChargeCase& c = GetParam();
    data.SetInt("Bank", c.balance);
    EXPECT_EQ(wallet.ChargeBank(std::string_view(c.price)), c.outcome);
    EXPECT_EQ(data.GetInt("Bank"), c.balanceAfter);
}

// A price of 0 still needs a balance of at least 0, so -10 is refused. Unreadable prices give
// BadPrice and leave the 5000 in place.
INSTANTIATE_TEST_SUITE_P(Charges, WalletChargeTest,
                         ::testing::Values(ChargeCase{2500, "2,500", Wallet::Charge::Charged, 0},
                                           ChargeCase{2499, "2,500", Wallet::Charge::NotEnoughMoney, 2499},
                                           ChargeCase{200000, "150,000", Wallet::Charge::Charged, 50000},
                                           ChargeCase{-10, "0", Wallet::Charge::NotEnoughMoney, -10},
                                           ChargeCase{5000, "1,2x", Wallet::Charge::BadPrice, 5000},
                                           ChargeCase{5000, "-1", Wallet::Charge::BadPrice, 5000}));

TEST_F(WalletTest, NegativeNumericPriceIsRefused) {
    data.SetInt("Bank", 10);
    EXPECT_EQ(wallet.ChargeBank(-5), Wallet::Charge::BadPrice);
    EXPECT_EQ(wallet.Balance(), 10);
}

TEST_F(WalletTest, PayInAddsToTheBalance) {
    data.SetInt("Bank", 15000);
    EXPECT_EQ(wallet.PayIn(2500), 17500);
    EXPECT_EQ(data.GetInt("Bank"), 17500);
    // A negative amount lowers the balance, and the return value is the new total: 17500 - 500 =
    // 17000.
    EXPECT_EQ(wallet.PayIn(-500), 17000);
}

TEST_F(WalletTest, PayInClampsInsteadOfWrapping) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    data.SetInt("Bank", kMax - 10);
    EXPECT_EQ(wallet.PayIn(100), kMax);
    EXPECT_EQ(data.GetInt("Bank"), kMax);
    ASSERT_FALSE(log.History().empty());
    EXPECT_NE(log.History().back().find("clamped"), std::string::npos);

    // The lower end clamps too: one above INT32_MIN, minus 100, lies 99 below the range and must
    // stop at the minimum.
    data.SetInt("Bank", std::numeric_limits<int32_t>::min() + 1);
    EXPECT_EQ(wallet.PayIn(-100), std::numeric_limits<int32_t>::min());
}

}  // namespace
