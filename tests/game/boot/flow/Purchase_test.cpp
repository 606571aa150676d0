/*
 * Exercises the purchase builder end to end against the stored Bank balance. Charge or PayOut
 * starts a purchase, chained calls add the shop's name, ownership, label, panel or notices and the
 * apply step, and no money moves until Run. Check evaluates the same purchase without side
 * effects. Run moves the money first and then calls the apply step; a refusal leaves balance and
 * label alone, and shows the requested panel or notice when money is short. An unreadable price
 * makes Run throw instead of returning a refusal.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>

#include "engine/ui/Text.h"
#include "game/boot/DATA.h"
#include "game/boot/Dollar.h"
#include "game/boot/NotEnoughMoneyDialog.h"
#include "game/boot/Purchase.h"
#include "game/boot/PurchasedDialog.h"
#include "tests/game/boot/flow/BootWorld.h"

namespace {

using game::Purchase;
using game::PurchaseRefusal;

// A scene that sells: a wallet label, the garage's not-enough panel and the two notices.
class PurchaseCommandTest : public ::testing::Test {
protected:
    PurchaseCommandTest() {
        engine::GameObject* canvas = w.engine.CreateGameObject("Canvas");
        engine::GameObject* label = canvas->CreateChild("Wallet");
        money = label->AddComponent<engine::Text>();
        dollar = label->AddComponent<game::Dollar>();
        dollar->MoneyText = money;
        panel = canvas->CreateChild("NotEnoughPanel");
        panel->SetActive(false);
        auto* shortNotice = canvas->AddComponent<game::NotEnoughMoneyDialog>();
        notice = canvas->CreateChild(game::NotEnoughMoneyDialog::ObjectName);
        notice->SetActive(false);
        shortNotice->Dialog = notice;
        auto* doneNotice = canvas->AddComponent<game::PurchasedDialog>();
        done = canvas->CreateChild(game::PurchasedDialog::ObjectName);
        done->SetActive(false);
        doneNotice->Dialog = done;
    }

    int Bank() { return w.data().GetInt("Bank"); }

    // A garage sale of `price` that counts its apply steps.
    Purchase Sale(std::string_view price, bool owned = false) {
        return Purchase::Charge(price)
            .By("TestShop")
            .OwnedWhen(owned)
            .Label(dollar)
            .NotEnoughPanel(panel)
            .DoneNotice()
            .OnApply([this] {
                ++applied;
                // Reads the stored balance from inside the step, which lets a test see whether the
                // money had already moved when it ran.
                bankSeenByApply = Bank();
            });
    }

    boottest::BootWorld w;
    engine::Text* money = nullptr;
    game::Dollar* dollar = nullptr;
    engine::GameObject* panel = nullptr;
    engine::GameObject* notice = nullptr;
    engine::GameObject* done = nullptr;
    int applied = 0;
    int bankSeenByApply = -1;
};

struct SaleCase {
    const char* what;
    int32_t balance;
    const char* price;
    bool owned;
    // Expected:
    std::optional<PurchaseRefusal> refusal;
    int32_t balanceAfter;
    bool panelShown;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// SaleCase.
void PrintTo(const SaleCase& c, std::ostream* os) {
    *os << c.what;
}

class PurchaseSaleTest : public PurchaseCommandTest, public ::testing::WithParamInterface<SaleCase> {};

TEST_P(PurchaseSaleTest, ChecksThenChargesOnceAndApplies) {
    const SaleCase& c = GetParam();
    w.data().SetInt("Bank", c.balance);
    dollar->GetDollar();
    // Refused sales are compared with this text, so it is taken after GetDollar has filled the
    // label and before Run.
    const std::string labelBefore = money->text;

    const game::PurchaseCheck check = Sale(c.price, c.owned).Run(w.engine);

    EXPECT_EQ(check.refusal, c.refusal);
    EXPECT_EQ(Bank(), c.balanceAfter);
    EXPECT_EQ(panel->activeSelf(), c.panelShown);
    EXPECT_FALSE(notice->activeSelf()) << "the garage shows its panel, not the maps' notice";
    if (check) {
        EXPECT_EQ(applied, 1);
        EXPECT_EQ(bankSeenByApply, c.balanceAfter) << "the apply step runs once the money moved";
        EXPECT_EQ(money->text, game::Dollar::Format(c.balanceAfter));
        EXPECT_TRUE(done->activeSelf());
        EXPECT_EQ(check.amount, c.balance - c.balanceAfter);
    } else {
        EXPECT_EQ(applied, 0);
        EXPECT_EQ(money->text, labelBefore);
        EXPECT_FALSE(done->activeSelf());
        EXPECT_NE(check.reason.find("TestShop"), std::string::npos) << check.reason;
    }
}

// Ownership is checked ahead of money: ownedAndBroke has 0 against 2,500 yet is refused as
// AlreadyOwned, with no panel. freeWithDebt is refused because -1 is below a price of 0. The
// lambda turns what into the test name, so those strings must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, PurchaseSaleTest,
    ::testing::Values(SaleCase{"exactly", 2500, "2,500", false, std::nullopt, 0, false},
                      SaleCase{"oneShort", 2499, "2,500", false, PurchaseRefusal::NotEnoughMoney, 2499, true},
                      SaleCase{"large", 200000, "150,000", false, std::nullopt, 50000, false},
                      SaleCase{"free", 0, "0", false, std::nullopt, 0, false},
                      SaleCase{"freeWithDebt", -1, "0", false, PurchaseRefusal::NotEnoughMoney, -1, true},
                      SaleCase{"owned", 100000, "2,500", true, PurchaseRefusal::AlreadyOwned, 100000, false},
                      SaleCase{"ownedAndBroke", 0, "2,500", true, PurchaseRefusal::AlreadyOwned, 0, false}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(PurchaseCommandTest, ABadPriceEndsTheOperationAndChangesNothing) {
    // The texts break the price format in different ways, such as a dot as separator, a leading
    // space or a value above the int32_t range. Check reports BadPrice as a result while Run
    // throws, and in both cases the money, the apply step and the panels stay untouched.
    for (const char* price : {"12.000", "", "abc", "-5", "99999999999", " 1,000"}) {
        w.data().SetInt("Bank", 50000);
        const game::PurchaseCheck check = Sale(price).Check(w.data());
        EXPECT_TRUE(check.refused(PurchaseRefusal::BadPrice)) << price;
        EXPECT_THROW(Sale(price).Run(w.engine), std::runtime_error) << price;
        EXPECT_EQ(Bank(), 50000) << price;
        EXPECT_EQ(applied, 0) << price;
        EXPECT_FALSE(panel->activeSelf()) << price;
        EXPECT_FALSE(done->activeSelf()) << price;
    }
    EXPECT_TRUE(Purchase::Charge(-1).Check(w.data()).refused(PurchaseRefusal::BadPrice));
}

TEST_F(PurchaseCommandTest, TheCheckPassChangesNothing) {
    w.data().SetInt("Bank", 10000);
    dollar->GetDollar();
    for (const char* price : {"2,500", "20,000"}) {
        const game::PurchaseCheck check = Sale(price).Check(w.data());
        // 10000 covers 2,500, so the check passes with amount 2500; 20,000 is refused and amount
        // is 0.
        EXPECT_EQ(check.ok(), std::string(price) == "2,500");
        EXPECT_EQ(check.amount, check ? 2500 : 0);
    }
    EXPECT_EQ(Bank(), 10000);
    EXPECT_EQ(money->text, "10,000");
    EXPECT_EQ(applied, 0);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(done->activeSelf());
}

TEST_F(PurchaseCommandTest, AMapServiceShowsTheTimedNoticeAndNoDoneNotice) {
    w.data().SetInt("Bank", 100);
    bool filled = false;
    // Builds a new purchase per call, so the same service can be tried before and after the
    // balance is raised.
    auto fill = [&] {
        return Purchase::Charge("1,000").By("PompBenzin").NotEnoughNotice().OnApply([&] { filled = true; });
    };
    EXPECT_TRUE(fill().Run(w.engine).refused(PurchaseRefusal::NotEnoughMoney));
    EXPECT_TRUE(notice->activeSelf());
    EXPECT_FALSE(filled);
    EXPECT_EQ(Bank(), 100);
    // The notice hides on its own timer, so enough frames have to pass to exceed one second of
    // game time.
    for (int i = 0; i < 70; ++i) w.Frames(1);
    EXPECT_FALSE(notice->activeSelf()) << "hidden again after 1 s";

    w.data().SetInt("Bank", 1000);
    EXPECT_TRUE(fill().Run(w.engine));
    EXPECT_TRUE(filled);
    EXPECT_EQ(Bank(), 0);
    EXPECT_FALSE(done->activeSelf());
    EXPECT_FALSE(notice->activeSelf());
}

TEST_F(PurchaseCommandTest, APayOutPaysInOnceAndRefusesWhenClaimed) {
    w.data().SetInt("Bank", -200);  // a pay-out needs no money
    bool claimed = false;
    // Each call reads the current value of claimed. The first finds it false and its apply step
    // sets it, so -200 + 30000 gives 29800; the second finds it true and is refused.
    auto claim = [&] {
        return Purchase::PayOut("30,000").By("PishroHandler").ClaimedWhen(claimed).Label(dollar).OnApply([&] {
            claimed = true;
        });
    };
    const game::PurchaseCheck first = claim().Run(w.engine);
    ASSERT_TRUE(first);
    EXPECT_TRUE(claim().paysOut());
    EXPECT_EQ(first.amount, 30000);
    EXPECT_EQ(Bank(), 29800);
    EXPECT_EQ(money->text, "29,800");
    EXPECT_TRUE(claimed);

    const game::PurchaseCheck second = claim().Run(w.engine);
    EXPECT_TRUE(second.refused(PurchaseRefusal::AlreadyOwned));
    EXPECT_EQ(Bank(), 29800);

    // The second character is the letter O, not a zero, so the text can't be read as a price.
    EXPECT_THROW(Purchase::PayOut("3O,000").Run(w.engine), std::runtime_error);
    EXPECT_TRUE(Purchase::PayOut(-5).Check(w.data()).refused(PurchaseRefusal::BadPrice));
    EXPECT_EQ(Bank(), 29800);
}

TEST_F(PurchaseCommandTest, APayOutPastTheRangeIsClampedNotWrapped) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    w.data().SetInt("Bank", kMax - 10);
    // The sum would be 90 past INT32_MAX, so the balance stops at the maximum and the pay-out
    // still counts as accepted.
    EXPECT_TRUE(Purchase::PayOut(100).Run(w.engine));
    EXPECT_EQ(Bank(), kMax);
}

TEST(PurchaseCommand, WithoutTheSceneDialogsNothingIsShownAndTheSaleStillRuns) {
    boottest::BootWorld bare;
    // Instance is class-wide, so these guard against a dialog left over from another test, which
    // would hide the case being tested.
    ASSERT_EQ(game::NotEnoughMoneyDialog::Instance, nullptr);
    ASSERT_EQ(game::PurchasedDialog::Instance, nullptr);
    bare.data().SetInt("Bank", 10);
    EXPECT_TRUE(Purchase::Charge(20)
                    .NotEnoughNotice()
                    .DoneNotice()
                    .Run(bare.engine)
                    .refused(PurchaseRefusal::NotEnoughMoney));
    bare.data().SetInt("Bank", 20);
    EXPECT_TRUE(Purchase::Charge(20).NotEnoughNotice().DoneNotice().Run(bare.engine));
    EXPECT_EQ(bare.data().GetInt("Bank"), 0);
}

}  // namespace
