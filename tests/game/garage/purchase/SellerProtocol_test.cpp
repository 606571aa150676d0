// The purchase protocol, once for every kind of seller of the garage, in the real scene as the
// program builds it: the car dealer, a part shop, a paid and a free colour shop, the special shops
// and an upgrade. Each runs through the one Purchase command; these cases hold it to the rules.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/boot/ConfirmPurchaseItem.h"
#include "game/boot/DATA.h"
#include "game/boot/Dollar.h"
#include "game/boot/Price.h"
#include "game/garage/UpgradeHandler.h"
#include "game/garage/shops/BodyColorPurchase.h"
#include "game/garage/shops/HeadLightTimerPurchase.h"
#include "game/garage/shops/InstallDoodzaPurchase.h"
#include "game/garage/shops/NeonLightColorPurchase.h"
#include "game/garage/shops/PartShopMembers.h"
#include "game/garage/shops/PelakPurchase.h"
#include "game/garage/shops/PurchaseAirport.h"
#include "game/garage/shops/SuspensionPurchase.h"
#include "tests/game/garage/selection/GarageWorld.h"

namespace garagetest {
namespace {

using game::ConfirmPurchaseItem;
using game::DATA;

template <class T>
T& Need(GarageWorld& w) {
    T* found = w.engine.FindObjectOfType<T>(true);
    if (!found) throw std::runtime_error("the garage has no " + T::StaticType().name());
    return *found;
}

// Asks the purchase question for `key` and answers yes, as the player does.
void AskAndAccept(std::string_view key) {
    ConfirmPurchaseItem::Instance->Show(std::string(key));
    ConfirmPurchaseItem::Instance->AcceptPurchase();
}

// One seller: how to buy its item, what it costs, what a purchase stores.
struct SellerCase {
    const char* name;
    /// Makes the item the one on offer (a car or variant shown, an upgrade asked about).
    std::function<void(GarageWorld&)> prepare;
    /// The player's yes.
    std::function<void(GarageWorld&)> buy;
    /// The price charged for it.
    std::function<int(GarageWorld&)> price;
    /// What a purchase stores (ownership, the level, the unlock ...).
    std::function<bool(GarageWorld&)> bought;
    /// Stores it as bought already; null for what can be bought again (a colour, a plate).
    std::function<void(GarageWorld&)> ownAlready;
    /// Changes the price text; null where the price is the game's own constant.
    std::function<void(GarageWorld&, const std::string&)> setPrice;
    /// A second yes right after the first buys nothing more (an upgrade's buys its next step).
    bool soldOnce = true;
};

void PrintTo(const SellerCase& c, std::ostream* os) {
    *os << c.name;
}

int Parse(std::string_view text) {
    return game::ParsePrice(text).value_or(-1);
}

const SellerCase kSellers[] = {
    {"Car", [](GarageWorld& w) { w.dealer()->NextVehicle(); }, [](GarageWorld&) { AskAndAccept("Buy_Car"); },
     [](GarageWorld& w) { return Parse(w.dealer()->CarPrices[1]); },
     [](GarageWorld& w) { return w.data().GetBool("CAR_1"); },
     [](GarageWorld& w) { w.data().SetBool("CAR_1", true); },
     [](GarageWorld& w, const std::string& p) { w.dealer()->CarPrices[1] = p; }},
    {"PartShop", [](GarageWorld& w) { Need<game::RingPurchase>(w).index = 1; },
     [](GarageWorld&) { AskAndAccept("Buy_Ring"); },
     [](GarageWorld& w) { return Parse(Need<game::RingPurchase>(w).Prices[1]); },
     [](GarageWorld& w) { return w.data().GetBool("CAR_0_Ring1"); },
     [](GarageWorld& w) { w.data().SetBool("CAR_0_Ring1", true); },
     [](GarageWorld& w, const std::string& p) { Need<game::RingPurchase>(w).Prices[1] = p; }},
    {"PaidColour", [](GarageWorld&) {}, [](GarageWorld&) { AskAndAccept("Buy_NeonColor"); },
     [](GarageWorld&) { return game::NeonLightColorPurchase::PriceOf(); },
     [](GarageWorld& w) { return w.data().GetBool("CAR_0_NeonLightColored"); }, nullptr, nullptr},
    {"FreeColour", [](GarageWorld&) {}, [](GarageWorld&) { AskAndAccept("Buy_BodyColor"); },
     [](GarageWorld&) { return game::BodyColorPurchase::PriceOf(); },
     [](GarageWorld& w) { return w.data().GetBool("CAR_0_BodyColored"); }, nullptr, nullptr},
    {"Plate", [](GarageWorld& w) { Need<game::PelakPurchase>(w).StepCharacter(8); },
     [](GarageWorld&) { AskAndAccept("Buy_PelakNumber"); },
     [](GarageWorld&) { return Parse(game::PelakPurchase::Price); },
     [](GarageWorld& w) { return w.data().GetInt("CAR_0_Pelak8") == 1; }, nullptr, nullptr},
    {"Suspension", [](GarageWorld&) {}, [](GarageWorld&) { AskAndAccept("Buy_Suspension"); },
     [](GarageWorld&) { return Parse(game::SuspensionPurchase::Price); },
     [](GarageWorld& w) { return w.data().GetBool("CAR_0_FrontSuspensionChanged"); }, nullptr, nullptr},
    {"HeadLightTimer", [](GarageWorld&) {}, [](GarageWorld&) { AskAndAccept("Buy_HeadLightTimer"); },
     [](GarageWorld&) { return Parse(game::HeadLightTimerPurchase::Price); },
     [](GarageWorld& w) { return w.data().GetBool("CAR_0_HeadLightTimer0"); },
     [](GarageWorld& w) { w.data().SetBool("CAR_0_HeadLightTimer0", true); }, nullptr},
    {"SmokeDevice", [](GarageWorld&) {}, [](GarageWorld&) { AskAndAccept("Buy_Doodza"); },
     [](GarageWorld& w) { return Parse(Need<game::InstallDoodzaPurchase>(w).Prices.at(0)); },
     [](GarageWorld& w) { return w.data().GetBool("CAR_0_InstallDoodzaParticle0"); },
     [](GarageWorld& w) { w.data().SetBool("CAR_0_InstallDoodzaParticle0", true); },
     [](GarageWorld& w, const std::string& p) { Need<game::InstallDoodzaPurchase>(w).Prices.at(0) = p; }},
    {"Airport", [](GarageWorld&) {}, [](GarageWorld&) { AskAndAccept("Buy_Airport"); },
     [](GarageWorld& w) { return Parse(Need<game::PurchaseAirport>(w).RccPlayerName); },
     [](GarageWorld& w) { return w.data().GetBool("AirportUnlocked"); },
     [](GarageWorld& w) { w.data().SetBool("AirportUnlocked", true); },
     [](GarageWorld& w, const std::string& p) { Need<game::PurchaseAirport>(w).RccPlayerName = p; }},
    {"Upgrade",
     [](GarageWorld& w) { Need<game::UpgradeHandler>(w).CallUpgrade(game::UpgradeHandler::Motor); },
     [](GarageWorld& w) { Need<game::UpgradeHandler>(w).ConfirmUpgrade(); },
     [](GarageWorld& w) { return Parse(Need<game::UpgradeHandler>(w).MotorPrices.at(0)); },
     [](GarageWorld& w) { return w.data().GetInt("CAR_0_ML") == 1; },
     [](GarageWorld& w) { w.data().SetInt("CAR_0_ML", 4); },
     [](GarageWorld& w, const std::string& p) { Need<game::UpgradeHandler>(w).MotorPrices.at(0) = p; },
     false},
};

class EverySeller : public ::testing::TestWithParam<SellerCase> {
protected:
    void SetUp() override {
        ASSERT_EQ(w.Boot(), "");
        GetParam().prepare(w);
        price = GetParam().price(w);
        ASSERT_GE(price, 0);
    }
    int Bank() { return w.data().GetInt("Bank"); }
    void SetBank(int amount) {
        w.data().SetInt("Bank", amount);
        w.dealer()->Dollars->GetDollar();
    }
    bool NotEnoughShown() { return w.dealer()->NotEnough->activeSelf(); }
    std::string Label() { return w.dealer()->Dollars->MoneyText->text; }

    GarageWorld w;
    int price = 0;
};

TEST_P(EverySeller, EnoughMoneyChargesThePriceExactlyOnceAndStoresThePurchase) {
    const SellerCase& c = GetParam();
    SetBank(price + 7);
    c.buy(w);
    EXPECT_EQ(Bank(), 7);
    EXPECT_EQ(Label(), "7");
    EXPECT_TRUE(c.bought(w));
    EXPECT_FALSE(NotEnoughShown());
    if (c.ownAlready && c.soldOnce) {
        c.buy(w);  // a late second answer to the question
        EXPECT_EQ(Bank(), 7) << "bought once, charged once";
    }
}

TEST_P(EverySeller, OneShortOfThePriceIsRefusedWithTheNoticeAndChangesNothing) {
    const SellerCase& c = GetParam();
    SetBank(price - 1);
    c.buy(w);
    EXPECT_EQ(Bank(), price - 1);
    EXPECT_EQ(Label(), game::Dollar::Format(price - 1));
    EXPECT_TRUE(NotEnoughShown());
    EXPECT_FALSE(c.bought(w));
}

// The sellers of what is bought once (a colour or a plate can be bought again).
class EveryOneTimeSeller : public EverySeller {};

TEST_P(EveryOneTimeSeller, WhatIsOwnedAlreadyIsNotChargedAgain) {
    const SellerCase& c = GetParam();
    c.ownAlready(w);
    SetBank(1'000'000);
    c.buy(w);
    EXPECT_EQ(Bank(), 1'000'000);
    EXPECT_FALSE(NotEnoughShown());
}

// The sellers whose price is scene data (the others charge the game's own constants).
class EveryPricedSeller : public EverySeller {};

TEST_P(EveryPricedSeller, ABadPriceTextEndsThePurchaseWithoutCharging) {
    const SellerCase& c = GetParam();
    c.setPrice(w, "12.000");
    SetBank(1'000'000);
    EXPECT_THROW(c.buy(w), std::runtime_error);
    EXPECT_EQ(Bank(), 1'000'000);
    EXPECT_FALSE(c.bought(w));
    EXPECT_FALSE(NotEnoughShown());
}

std::vector<SellerCase> Where(bool (*keep)(const SellerCase&)) {
    std::vector<SellerCase> kept;
    for (const SellerCase& c : kSellers)
        if (keep(c)) kept.push_back(c);
    return kept;
}

std::string Name(const ::testing::TestParamInfo<SellerCase>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Sellers, EverySeller, ::testing::ValuesIn(kSellers), Name);
INSTANTIATE_TEST_SUITE_P(Sellers, EveryOneTimeSeller,
                         ::testing::ValuesIn(Where([](const SellerCase& c) { return bool(c.ownAlready); })),
                         Name);
INSTANTIATE_TEST_SUITE_P(Sellers, EveryPricedSeller,
                         ::testing::ValuesIn(Where([](const SellerCase& c) { return bool(c.setPrice); })),
                         Name);

}  // namespace
}  // namespace garagetest
