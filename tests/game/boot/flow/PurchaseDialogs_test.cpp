/*
 * Tests the path from a purchase question to the charge, and the timed notices around it. Show
 * stores a key and opens the question; AcceptPurchase hides it and calls ConfirmBuy on the seller
 * registered under that key, while DeclinePurchase hides it without a sale. PricedSeller then runs
 * a Purchase against the stored Bank balance, which the Dollar label displays. The later suites
 * check the class-wide Instance pointer of the dialog types and the notices that hide after one
 * second of game time. Frames are run by hand, because timers and destruction are checked only
 * after them.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/ui/Text.h"
#include "game/boot/ConfirmPurchaseItem.h"
#include "game/boot/DATA.h"
#include "game/boot/Dollar.h"
#include "game/boot/NotEnoughMoneyDialog.h"
#include "game/boot/Purchase.h"
#include "game/boot/PurchasedDialog.h"
#include "game/boot/Seller.h"
#include "tests/game/boot/flow/BootWorld.h"

namespace {

using game::ConfirmPurchaseItem;

// A shop that only counts its purchases.
class CountingSeller : public engine::Component, public game::Seller {
public:
    void ConfirmBuy() override { ++bought; }
    int bought = 0;
};

// A shop with one price, following the purchase protocol.
class PricedSeller : public engine::Component, public game::Seller {
public:
    std::string price = "2,500";
    game::Dollar* Dollars = nullptr;
    bool notEnough = false;
    void ConfirmBuy() override {
        notEnough = game::Purchase::Charge(price)
                        .By("PricedSeller")
                        .Label(Dollars)
                        .Run(engine())
                        .refused(game::PurchaseRefusal::NotEnoughMoney);
    }
};

struct DollarCase {
    int32_t balance;
    const char* shown;
};

class DollarFormatTest : public ::testing::TestWithParam<DollarCase> {};

TEST_P(DollarFormatTest, GroupsThousandsAndShowsZeroForNothing) {
    EXPECT_EQ(game::Dollar::Format(GetParam().balance), GetParam().shown);
}

// Commas separate groups of three digits counted from the right, so 999 stays as it is and 1000
// becomes 1,000. A balance below zero shows as 0. INT32_MIN is listed because negating it
// overflows an int32_t, which a formatter working on the absolute value would hit.
INSTANTIATE_TEST_SUITE_P(Balances, DollarFormatTest,
                         ::testing::Values(DollarCase{1234567, "1,234,567"}, DollarCase{15000, "15,000"},
                                           DollarCase{999, "999"}, DollarCase{1000, "1,000"},
                                           DollarCase{100000, "100,000"}, DollarCase{1, "1"},
                                           DollarCase{0, "0"}, DollarCase{-1, "0"},
                                           DollarCase{std::numeric_limits<int32_t>::min(), "0"},
                                           DollarCase{std::numeric_limits<int32_t>::max(), "2,147,483,647"}));

class PurchaseTest : public ::testing::Test {
protected:
    PurchaseTest() {
        canvas = w.engine.CreateGameObject("Canvas");
        confirm = canvas->AddComponent<ConfirmPurchaseItem>();
        dialog = canvas->CreateChild("ConfirmDialog");
        question = dialog->CreateChild("Question")->AddComponent<engine::Text>();
        dialog->SetActive(false);
        confirm->Dialog = dialog;
        confirm->YouWant = question;
        auto* label = canvas->CreateChild("Wallet");
        money = label->AddComponent<engine::Text>();
        dollar = label->AddComponent<game::Dollar>();
        dollar->MoneyText = money;
    }

    // Declared first, so the engine exists before the constructor body creates objects in it. The
    // pointers below refer to objects made through that engine and are not deleted here.
    boottest::BootWorld w;
    engine::GameObject* canvas = nullptr;
    engine::GameObject* dialog = nullptr;
    engine::Text* question = nullptr;
    engine::Text* money = nullptr;
    ConfirmPurchaseItem* confirm = nullptr;
    game::Dollar* dollar = nullptr;
};

TEST_F(PurchaseTest, CarQuestionPutsTheTitleInPlaceOfTheMarker) {
    confirm->Show("Buy_Car");
    EXPECT_EQ(confirm->SN, "Buy_Car");
    EXPECT_EQ(confirm->output, "؟ ﺪﯾﺮﺨﯿﻣ ﺍﺭ ﻦﯿﺷﺎﻣ ﻦﯾﺍ");
    EXPECT_EQ(question->text, confirm->output);
    EXPECT_TRUE(dialog->activeSelf());
}

TEST_F(PurchaseTest, KeyTableCoversEverySellerOnce) {
    std::set<std::string_view> keys;
    // Every seller field is named by exactly one key.
    ConfirmPurchaseItem probe;
    // Pointers to members have no ordering for std::set, so each one is applied to a probe object
    // and the resulting field address is stored. Two keys naming the same field would give one
    // address and leave the set below 30.
    std::set<engine::Component**> sellers;
    for (const auto& k : ConfirmPurchaseItem::Keys()) {
        keys.insert(k.key);
        sellers.insert(&(probe.*(k.seller)));
        EXPECT_FALSE(k.title.empty()) << k.key;
        // Compares addresses, not contents: FindKey must return the entry inside the same table
        // that Keys exposes, and one of two entries sharing a key would fail here.
        EXPECT_EQ(ConfirmPurchaseItem::FindKey(k.key), &k);
    }
    EXPECT_EQ(keys.size(), 30u);
    EXPECT_EQ(sellers.size(), 30u);
}

TEST_F(PurchaseTest, YesRunsOnlyTheSellerOfThePendingKey) {
    std::vector<CountingSeller*> shops;
    for (const auto& k : ConfirmPurchaseItem::Keys()) {
        auto* shop = canvas->CreateChild(std::string(k.key))->AddComponent<CountingSeller>();
        confirm->*(k.seller) = shop;
        shops.push_back(shop);
    }
    const auto keys = ConfirmPurchaseItem::Keys();
    for (size_t i = 0; i < keys.size(); ++i) {
        confirm->Show(std::string(keys[i].key));
        confirm->AcceptPurchase();
        EXPECT_FALSE(dialog->activeSelf());
        // Counts are cumulative, so they catch both a missed and a stray call. After i = 2, shops
        // 0 to 2 hold 1 and the rest still hold 0.
        for (size_t j = 0; j < shops.size(); ++j)
            EXPECT_EQ(shops[j]->bought, j <= i ? 1 : 0)
                << "after " << keys[i].key << ", seller " << keys[j].key;
    }
}

TEST_F(PurchaseTest, NoAndUnsetSellersChargeNothing) {
    auto* shop = canvas->CreateChild("Shop")->AddComponent<CountingSeller>();
    confirm->RingPurchaseScript = shop;
    confirm->Show("Buy_Ring");
    confirm->DeclinePurchase();
    EXPECT_FALSE(dialog->activeSelf());
    EXPECT_EQ(shop->bought, 0);

    // Accepting with the seller field left unset must still close the dialog, and the ring shop
    // staying at 0 shows that the declined key is no longer pending.
    confirm->Show("Buy_Spoiler");  // no spoiler shop in this scene
    confirm->AcceptPurchase();
    EXPECT_FALSE(dialog->activeSelf());
    EXPECT_EQ(shop->bought, 0);
}

TEST_F(PurchaseTest, UnknownKeyOrNonSellerIsLoggedNotRun) {
    confirm->Show("Buy_Rocket");
    EXPECT_FALSE(dialog->activeSelf());
    EXPECT_TRUE(w.Logged("Buy_Rocket"));

    // Seller fields are plain Component pointers, so assigning a Text compiles and the mismatch
    // has to be handled at run time: a log message, and a dialog that closes as usual.
    confirm->HornPurchaseScript = money;  // a component that sells nothing
    confirm->Show("Buy_Horn");
    confirm->AcceptPurchase();
    EXPECT_TRUE(w.Logged("sells nothing"));
    EXPECT_FALSE(dialog->activeSelf());
}

struct ProtocolCase {
    int32_t balance;
    const char* price;
    int32_t balanceAfter;
    const char* label;
    bool notEnough;
};

// Adds the parameter through WithParamInterface because PurchaseTest already derives from
// testing::Test; TestWithParam would bring in a second Test base.
class PurchaseProtocolTest : public PurchaseTest, public ::testing::WithParamInterface<ProtocolCase> {};

TEST_P(PurchaseProtocolTest, ChargesWhenTheBalanceCoversThePrice) {
    const ProtocolCase& c = GetParam();
    w.data().SetInt("Bank", c.balance);
    // Fills the label from the stored balance first. In the refused row nothing is charged, so the
    // expected 2,499 is what this call wrote.
    dollar->GetDollar();
    auto* shop = canvas->CreateChild("CarShop")->AddComponent<PricedSeller>();
    shop->price = c.price;
    shop->Dollars = dollar;
    confirm->CarSelection = shop;
    confirm->Show("Buy_Car");
    confirm->AcceptPurchase();
    EXPECT_EQ(w.data().GetInt("Bank"), c.balanceAfter);
    EXPECT_EQ(money->text, c.label);
    EXPECT_EQ(shop->notEnough, c.notEnough);
}

INSTANTIATE_TEST_SUITE_P(Balances, PurchaseProtocolTest,
                         ::testing::Values(ProtocolCase{2500, "2,500", 0, "0", false},
                                           ProtocolCase{2499, "2,500", 2499, "2,499", true},
                                           ProtocolCase{200000, "150,000", 50000, "50,000", false}));

TEST_F(PurchaseTest, WalletLabelRefreshesWhenItBecomesActive) {
    w.data().SetInt("Bank", 1234567);
    auto* label = canvas->Find("Wallet");
    // The label is already active, so it has to go off and on again to trigger the refresh; no
    // GetDollar call is made here.
    label->SetActive(false);
    label->SetActive(true);
    EXPECT_EQ(money->text, "1,234,567");
}

// ---- Class-wide instances ----

template <class T>
class InstanceTest : public ::testing::Test {};
using DialogTypes = ::testing::Types<ConfirmPurchaseItem, game::NotEnoughMoneyDialog, game::PurchasedDialog>;
TYPED_TEST_SUITE(InstanceTest, DialogTypes);

// Instance is shared by all objects of a dialog type, so a component going away may clear it only
// while it is the one held. Clearing without that check would lose the second dialog when the
// first is destroyed.
TYPED_TEST(InstanceTest, LaterInstanceReplacesAndDestroyClears) {
    boottest::BootWorld w;
    auto* first = w.engine.CreateGameObject("First")->AddComponent<TypeParam>();
    EXPECT_EQ(TypeParam::Instance, first);
    auto* second = w.engine.CreateGameObject("Second")->AddComponent<TypeParam>();
    EXPECT_EQ(TypeParam::Instance, second);
    w.engine.Destroy(first->gameObject());
    w.Frames(1);
    EXPECT_EQ(TypeParam::Instance, second);  // the earlier one going away changes nothing
    w.engine.Destroy(second->gameObject());
    w.Frames(1);
    EXPECT_EQ(TypeParam::Instance, nullptr);
}

TYPED_TEST(InstanceTest, SceneChangeLeavesNoDanglingInstance) {
    boottest::BootWorld w;
    w.engine.sceneManager().Register(
        "Shop", [](engine::Scene& s) { s.CreateGameObject("Dialogs")->AddComponent<TypeParam>(); });
    w.engine.sceneManager().Register("Empty", [](engine::Scene&) {});
    w.engine.sceneManager().LoadScene("Shop");
    w.Frames(2);
    ASSERT_NE(TypeParam::Instance, nullptr);
    EXPECT_EQ(TypeParam::Instance->gameObject()->scene(), &w.engine.activeScene());
    w.engine.sceneManager().LoadScene("Empty");
    w.Frames(2);
    EXPECT_EQ(TypeParam::Instance, nullptr);
}

// ---- Notices ----

template <class T>
class NoticeTest : public ::testing::Test {
protected:
    // The component sits on the holder and the dialog is its child, so hiding the dialog doesn't
    // deactivate the object that carries the notice.
    NoticeTest() {
        auto* holder = w.engine.CreateGameObject("Notices");
        notice = holder->template AddComponent<T>();
        dialog = holder->CreateChild(T::ObjectName);
        dialog->SetActive(false);
        notice->Dialog = dialog;
    }
    // Advances game time to just past `seconds` since the start.
    void RunUntil(float seconds) {
        while (w.engine.time().time() < seconds) w.Frames(1);
        w.Frames(1);
    }
    boottest::BootWorld w;
    T* notice = nullptr;
    engine::GameObject* dialog = nullptr;
};
using NoticeTypes = ::testing::Types<game::NotEnoughMoneyDialog, game::PurchasedDialog>;
TYPED_TEST_SUITE(NoticeTest, NoticeTypes);

TYPED_TEST(NoticeTest, HidesAfterOneSecondOfGameTime) {
    this->notice->Show();
    EXPECT_TRUE(this->dialog->activeSelf());
    this->RunUntil(0.9f);
    EXPECT_TRUE(this->dialog->activeSelf());
    this->RunUntil(1.05f);
    EXPECT_FALSE(this->dialog->activeSelf());
}

TYPED_TEST(NoticeTest, PausedGameKeepsTheNoticeUp) {
    this->notice->Show();
    this->w.engine.time().SetTimeScale(0.0f);
    // RunUntil waits for game time to advance, so it can't be used at time scale 0; a fixed count
    // of frames is run instead.
    this->w.Frames(120);
    EXPECT_TRUE(this->dialog->activeSelf());
}

TYPED_TEST(NoticeTest, SecondShowStartsASecondTimer) {
    this->notice->Show();
    this->RunUntil(0.5f);
    this->notice->Show();
    this->RunUntil(1.1f);
    EXPECT_FALSE(this->dialog->activeSelf());  // the first timer
    // Shown by hand so the second timer has something to hide. The timers start at about 0 s and
    // 0.5 s and end at about 1 s and 1.5 s, so the dialog is still up at 1.3 and gone by 1.6.
    this->dialog->SetActive(true);
    this->RunUntil(1.3f);
    EXPECT_TRUE(this->dialog->activeSelf());
    this->RunUntil(1.6f);
    EXPECT_FALSE(this->dialog->activeSelf());  // the second timer
}

}  // namespace
