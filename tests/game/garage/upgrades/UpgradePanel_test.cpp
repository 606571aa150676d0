#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "game/boot/DATA.h"
#include "game/boot/Dollar.h"
#include "game/boot/GameData.h"
#include "game/garage/UpgradeHandler.h"
#include "tests/support/HeadlessWorld.h"

namespace {

using game::UpgradeHandler;

const engine::Color kNormal(1.0f, 1.0f, 1.0f, 100.0f / 255.0f);
const engine::Color kBought(0.0f, 160.0f / 255.0f, 1.0f, 1.0f);

// The upgrade panel alone: its images, texts and buttons on a canvas, the wallet label and the
// not-enough panel, over an in-memory store; the chosen car is car 2.
struct UpgradeWorld : testsupport::HeadlessWorld {
    UpgradeWorld() : HeadlessWorld(testsupport::WorldOptions{}.WithStore()) {
        data().SetInt("CAR_Selected", kCar);
        engine.sceneManager().Register("Garage", [this](engine::Scene& scene) { Build(scene); });
        engine.sceneManager().LoadScene("Garage");
        Frames(2);
    }
    template <class T>
    T* Widget(engine::GameObject& parent, const std::string& name) {
        engine::GameObject* o = parent.CreateChild(name);
        engine::RectTransform::Ensure(*o).Place({0.5f, 0.5f}, {0.0f, 0.0f}, {100.0f, 40.0f});
        if constexpr (!std::is_same_v<T, engine::Image>) o->AddComponent<engine::Image>();
        return o->AddComponent<T>();
    }
    void Build(engine::Scene& scene) {
        engine::GameObject* canvas = scene.CreateGameObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        h = canvas->AddComponent<UpgradeHandler>();
        engine::GameObject* panel = canvas->CreateChild("UpgradePanel");
        engine::RectTransform::Ensure(*panel).Stretch();
        panel->SetActive(false);
        h->UpgradePanel = panel;
        h->DownPanel = canvas->CreateChild("DownPanel");
        h->VornikCloudAndMore = canvas->CreateChild("Menu");
        h->OpenUpgradePanel = Widget<engine::Button>(*h->DownPanel, "CarUpgrade");
        h->CloseUpgrade = Widget<engine::Button>(*panel, "CloseUpgrade");
        for (engine::Image** image :
             {&h->NitroLevel, &h->BackfireLevel, &h->MotorLevel1, &h->MotorLevel2, &h->MotorLevel3,
              &h->MotorLevel4, &h->GearboxLevel1, &h->GearboxLevel2, &h->GearboxLevel3, &h->GearboxLevel4,
              &h->BrakeLevel1, &h->BrakeLevel2, &h->BrakeLevel3, &h->BrakeLevel4})
            *image = Widget<engine::Image>(*panel, "Level");
        for (int item = UpgradeHandler::Nitro; item <= UpgradeHandler::Brake; ++item)
            calls.push_back(Widget<engine::Button>(*panel, "Call" + std::to_string(item)));
        engine::GameObject* confirm = panel->CreateChild("ConfirmUpgradePanel");
        engine::RectTransform::Ensure(*confirm).Stretch();
        confirm->SetActive(false);
        h->ConfirmUpgradePanel = confirm;
        h->AskQuestion = Widget<engine::Text>(*confirm, "AskQuestion");
        h->Price = Widget<engine::Text>(*confirm, "Price");
        h->YES = Widget<engine::Button>(*confirm, "YES");
        h->NO = Widget<engine::Button>(*confirm, "NO");
        h->NotEnough = canvas->CreateChild("NotEnough");
        h->NotEnough->SetActive(false);
        engine::GameObject* wallet = canvas->CreateChild("Dollar");
        dollar = wallet->AddComponent<game::Dollar>();
        dollar->MoneyText = Widget<engine::Text>(*wallet, "MoneyText");
        h->Dollars = dollar;
        h->NitroPrice = "20,000";
        h->BackfirePrice = "10,000";
        h->MotorPrices = {"5,000", "12,000", "25,000", "50,000"};
        h->GearboxPrices = {"4,000", "10,000", "20,000", "40,000"};
        h->BrakePrices = {"3,000", "8,000", "15,000", "30,000"};
    }
    game::DATA& data() { return game::GameData::Of(engine); }
    int Level(const char* fragment) { return data().GetInt(game::DATA::CarKey(kCar, fragment)); }
    void SetBank(int amount) { data().SetInt("Bank", amount); }
    int Bank() { return data().GetInt("Bank"); }
    bool Asking() const { return h->ConfirmUpgradePanel->activeSelf(); }
    /// Opens the panel, taps the item's button and answers yes when the question opens.
    bool Buy(int item) {
        if (!h->UpgradePanel->activeSelf()) engine::UI::Click(*h->OpenUpgradePanel);
        h->CallUpgrade(item);
        if (!Asking()) return false;
        return engine::UI::Click(*h->YES).ok();
    }

    static constexpr int kCar = 2;
    UpgradeHandler* h = nullptr;
    game::Dollar* dollar = nullptr;
    std::vector<engine::Button*> calls;
};

TEST(UpgradePanel, ANewCarShowsEveryStepNotBoughtAndAsksTheFirstEnginePrice) {
    UpgradeWorld w;
    ASSERT_TRUE(engine::UI::Click(*w.h->OpenUpgradePanel));
    EXPECT_TRUE(w.h->UpgradePanel->activeSelf());
    EXPECT_FALSE(w.h->DownPanel->activeSelf());
    EXPECT_FALSE(w.h->VornikCloudAndMore->activeSelf());
    for (engine::Image* image :
         {w.h->NitroLevel, w.h->BackfireLevel, w.h->MotorLevel1, w.h->MotorLevel2, w.h->MotorLevel3,
          w.h->MotorLevel4, w.h->GearboxLevel1, w.h->GearboxLevel2, w.h->GearboxLevel3, w.h->GearboxLevel4,
          w.h->BrakeLevel1, w.h->BrakeLevel2, w.h->BrakeLevel3, w.h->BrakeLevel4})
        EXPECT_EQ(image->color, kNormal);
    w.h->CallUpgrade(UpgradeHandler::Motor);
    EXPECT_TRUE(w.Asking());
    EXPECT_EQ(w.h->Price->text, "5,000");
    EXPECT_EQ(w.h->AskQuestion->text, "؟ ﯼﺪﻌﺑ ﺢﻄﺳ ﻪﺑ ﺭﻮﺗﻮﻣ ﺀﺎﻘﺗﺭﺍ");
    ASSERT_TRUE(engine::UI::Click(*w.h->NO));
    EXPECT_FALSE(w.Asking());
    EXPECT_EQ(w.Level(game::DATA::MotorLevel), 0);
    ASSERT_TRUE(engine::UI::Click(*w.h->CloseUpgrade));
    EXPECT_FALSE(w.h->UpgradePanel->activeSelf());
    EXPECT_TRUE(w.h->DownPanel->activeSelf());
}

TEST(UpgradePanel, FourEnginePurchasesReachLevelFourAndThenNothingOpens) {
    UpgradeWorld w;
    w.SetBank(1'000'000);
    ASSERT_TRUE(engine::UI::Click(*w.h->OpenUpgradePanel));
    const char* prices[] = {"5,000", "12,000", "25,000", "50,000"};
    for (int step = 0; step < 4; ++step) {
        SCOPED_TRACE(step);
        w.h->CallUpgrade(UpgradeHandler::Motor);
        EXPECT_EQ(w.h->Price->text, prices[step]);
        ASSERT_TRUE(engine::UI::Click(*w.h->YES));
        EXPECT_EQ(w.Level(game::DATA::MotorLevel), step + 1);
    }
    EXPECT_EQ(w.Bank(), 1'000'000 - 92'000);
    EXPECT_EQ(w.dollar->MoneyText->text, "908,000");
    for (engine::Image* image : {w.h->MotorLevel1, w.h->MotorLevel2, w.h->MotorLevel3, w.h->MotorLevel4})
        EXPECT_EQ(image->color, kBought);
    EXPECT_TRUE(w.h->CantUpgardeMotor);
    w.h->CallUpgrade(UpgradeHandler::Motor);
    EXPECT_FALSE(w.Asking());
    // Answering a question left open anyway charges nothing.
    w.h->ConfirmUpgrade();
    EXPECT_EQ(w.Level(game::DATA::MotorLevel), 4);
    EXPECT_EQ(w.Bank(), 908'000);
}

TEST(UpgradePanel, NitroAndBackFireAreBoughtOnce) {
    UpgradeWorld w;
    w.SetBank(100'000);
    ASSERT_TRUE(w.Buy(UpgradeHandler::Nitro));
    EXPECT_EQ(w.Level(game::DATA::NitroLevel), 1);
    EXPECT_EQ(w.h->NitroLevel->color, kBought);
    EXPECT_FALSE(w.Buy(UpgradeHandler::Nitro));
    EXPECT_EQ(w.Bank(), 80'000);
    ASSERT_TRUE(w.Buy(UpgradeHandler::Backfire));
    EXPECT_FALSE(w.Buy(UpgradeHandler::Backfire));
    EXPECT_EQ(w.Level(game::DATA::BackFireLevel), 1);
    EXPECT_EQ(w.Bank(), 70'000);
}

TEST(UpgradePanel, ExactlyThePriceBuysAndLeavesZeroOneLessShowsNotEnough) {
    UpgradeWorld w;
    w.SetBank(2'999);
    ASSERT_TRUE(w.Buy(UpgradeHandler::Brake));
    EXPECT_TRUE(w.h->NotEnough->activeSelf());
    EXPECT_EQ(w.Level(game::DATA::BrakeLevel), 0);
    EXPECT_EQ(w.Bank(), 2'999);
    w.h->NotEnough->SetActive(false);
    w.SetBank(3'000);
    ASSERT_TRUE(w.Buy(UpgradeHandler::Brake));
    EXPECT_FALSE(w.h->NotEnough->activeSelf());
    EXPECT_EQ(w.Level(game::DATA::BrakeLevel), 1);
    EXPECT_EQ(w.Bank(), 0);
}

TEST(UpgradePanel, TheGearboxLevelOfCarThreeIsStoredUnderCar3GL) {
    UpgradeWorld w;
    w.data().SetInt("CAR_Selected", 3);
    w.SetBank(100'000);
    ASSERT_TRUE(w.Buy(UpgradeHandler::Gearbox));
    ASSERT_TRUE(w.Buy(UpgradeHandler::Gearbox));
    EXPECT_EQ(w.data().GetInt("CAR_3GL"), 2);
    EXPECT_EQ(w.data().GetInt("CAR_3_GL"), 0);
    EXPECT_EQ(w.data().GetInt("CAR_2GL"), 0);
}

// The refresh of every upgrade leaves the price of the last one not at its maximum.
TEST(UpgradePanel, RefreshingAllShowsThePriceOfTheLastUpgradeStillOpen) {
    struct Case {
        int brake;
        int gearbox;
        const char* price;
    };
    const Case cases[] = {{0, 0, "3,000"}, {2, 0, "15,000"}, {4, 1, "10,000"}, {4, 4, "5,000"}};
    UpgradeWorld w;
    for (const Case& c : cases) {
        w.data().SetInt(game::DATA::CarKey(2, game::DATA::BrakeLevel), c.brake);
        w.data().SetInt(game::DATA::CarKey(2, game::DATA::GearboxLevel), c.gearbox);
        w.h->UpdateAllUpgradesLevel(UpgradeHandler::AllItems);
        EXPECT_EQ(w.h->Price->text, c.price) << c.brake << "/" << c.gearbox;
    }
}

TEST(UpgradePanel, AnyOtherItemNumberDoesNothing) {
    UpgradeWorld w;
    w.h->CallUpgrade(0);
    w.h->CallUpgrade(6);
    EXPECT_FALSE(w.Asking());
    EXPECT_EQ(w.h->ItemIndex, 0);
}

}  // namespace
