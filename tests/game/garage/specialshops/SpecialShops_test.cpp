/*
 * Tests the number plate, suspension, headlight timer and smoke device panels of the garage
 * against a headless ShopWorld. A test opens a panel, works its buttons and sliders, and checks
 * three places: the panel, the car on show and the stored data. The rule running through them is
 * that changes are previews on the car until they are bought, while the timer's switch, flasher
 * and period are stored without a purchase. Stored values are read when a panel opens, so tests
 * that need some write them before Open.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/garage/SpecialShopPanels.h"
#include "content/garage/SpecialShopPrices.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/WheelCollider.h"
#include "game/garage/shops/PelakPurchase.h"
#include "tests/game/garage/colourshops/ShopWorld.h"

namespace shoptest {
namespace {

using engine::Color;
using game::DATA;

// Sets the two prices and leaves the slider ranges at the defaults of the struct.
content::SpecialShopPrices Prices() {
    content::SpecialShopPrices p;
    p.doodzaPrices = {"15,000"};
    p.airportPrice = "100,000";
    return p;
}

class SpecialShops : public ::testing::Test {
protected:
    // Builds all panels once for each test. They are built on w's parent object and context, so w
    // has to exist first; the order of the members below ensures that.
    SpecialShops() : panels(content::BuildSpecialShopPanels(*w.parent, w.context(), Prices())) {}

    const content::ShopPanel& Panel(std::string_view option) { return PanelFor(panels, option); }
    // Returns nothing because ASSERT_ macros can be used only in void functions. A failed
    // assertion ends this helper and not the calling test, which goes on with its next line.
    void Click(const content::ShopPanel& p, const std::string& child) {
        engine::GameObject* object = p.panel->Find(child);
        ASSERT_NE(object, nullptr) << child;
        ASSERT_TRUE(engine::UI::Click(*object)) << child;
    }
    // Goes straight through the lookups without a check, so the name must be that of a child that
    // has a Slider.
    engine::Slider& SliderOf(const content::ShopPanel& p, const char* name) {
        return *p.panel->Find(name)->GetComponent<engine::Slider>();
    }
    bool Shown(const content::ShopPanel& p, const char* child) { return p.panel->Find(child)->activeSelf(); }

    // Must stay declared before panels: members are constructed in this order and destroyed in
    // reverse, and the panels are built from this world.
    ShopWorld w;
    std::vector<content::ShopPanel> panels;
};

// ---- Number plate ----

TEST_F(SpecialShops, APlateNeverBoughtShowsZeroInEveryPosition) {
    const content::ShopPanel& p = Panel("Pelak");
    auto& plate = static_cast<game::PelakPurchase&>(*p.shop);
    w.Open(p);
    // Checked before the loop reads the first sprite of each set. The sizes are lower limits, so
    // further sprites may follow the ones in use.
    ASSERT_GE(plate.PelakNumbers.size(), 10u);
    ASSERT_GE(plate.PelakAlphabets.size(), 15u);
    for (int n = 1; n <= 8; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(plate.Character(n), 0);
        // Position 3 is the letter of the plate and the other seven are digits, so it takes its
        // sprites from the other set.
        const auto& sprites = n == 3 ? plate.PelakAlphabets : plate.PelakNumbers;
        EXPECT_EQ(p.panel->Find("img" + std::to_string(n))->GetComponent<engine::Image>()->sprite,
                  sprites[0]);
        // Positions count from 1 while the car's array counts from 0. Panel and car have sprite
        // sets of their own, so each is compared with its own first sprite.
        EXPECT_EQ(w.dress->PelakFrontArray[static_cast<size_t>(n - 1)]
                      ->GetComponent<engine::SpriteRenderer>()
                      ->sprite,
                  n == 3 ? w.dress->PelakAlphabets[0] : w.dress->PelakNumbers[0]);
    }
    EXPECT_EQ(w.Caption(p, "BuyOption"), "2,500");
}

TEST_F(SpecialShops, EachCharacterStepsForwardAndWrapsToItsStart) {
    const content::ShopPanel& p = Panel("Pelak");
    auto& plate = static_cast<game::PelakPurchase&>(*p.shop);
    w.Open(p);
    struct Case {
        int position;
        int characters;
    };
    // One digit position at each end of the plate, with 10 characters, and the letter position
    // with 15.
    for (const Case c : {Case{1, 10}, Case{3, 15}, Case{8, 10}}) {
        SCOPED_TRACE(c.position);
        const std::string button = "Button" + std::to_string(c.position);
        // Starts at 1 and so taps one time fewer than there are characters: for a digit, 9 taps
        // lead from 0 to 9. The extra tap after the checks is the tenth and must lead back to 0.
        for (int tap = 1; tap < c.characters; ++tap) Click(p, button);
        EXPECT_EQ(plate.Character(c.position), c.characters - 1);
        const size_t slot = static_cast<size_t>(c.position - 1);
        const auto& carSprites = c.position == 3 ? w.dress->PelakAlphabets : w.dress->PelakNumbers;
        // The rear plate is checked here and the front plate in the test above.
        EXPECT_EQ(w.dress->PelakRearArray[slot]->GetComponent<engine::SpriteRenderer>()->sprite,
                  carSprites[static_cast<size_t>(c.characters - 1)]);
        Click(p, button);
        EXPECT_EQ(plate.Character(c.position), 0);
    }
    // Stepping is only a preview.
    EXPECT_FALSE(w.data().Exist(w.CarKey(DATA::Option_Pelak, 1)));
}

TEST_F(SpecialShops, BuyingAPlateStoresAllEightPositionsAtOnce) {
    const content::ShopPanel& p = Panel("Pelak");
    w.Open(p);
    // Two taps make position 5 a 2, and one tap makes position 3 a 1; the other six stay at 0.
    Click(p, "Button5");
    Click(p, "Button5");
    Click(p, "Button3");

    // One below the price of 2,500. The refusal must leave no position stored, not even some of
    // them.
    w.data().SetInt("Bank", 2499);
    w.Buy(p);
    EXPECT_TRUE(w.notEnough->activeSelf());
    for (int n = 1; n <= 8; ++n) EXPECT_FALSE(w.data().Exist(w.CarKey(DATA::Option_Pelak, n))) << n;

    // The plate is not tapped again, so the characters chosen before the refusal must still be
    // there to be bought.
    w.data().SetInt("Bank", 2500);
    w.Buy(p);
    EXPECT_EQ(w.data().GetInt("Bank"), 0);
    EXPECT_TRUE(w.purchased->Dialog->activeSelf());
    // Index n - 1 belongs to position n: the 1 at index 2 is position 3 and the 2 at index 4 is
    // position 5.
    const int expected[] = {0, 0, 1, 0, 2, 0, 0, 0};
    for (int n = 1; n <= 8; ++n) {
        // Existence is checked apart from the value, because a position left at 0 must be written
        // too and a missing key could read as 0 as well.
        EXPECT_TRUE(w.data().Exist(w.CarKey(DATA::Option_Pelak, n))) << n;
        EXPECT_EQ(w.data().GetInt(w.CarKey(DATA::Option_Pelak, n)), expected[n - 1]) << n;
    }
    EXPECT_TRUE(Shown(p, "BuyOption"));  // a plate can be bought again
}

TEST_F(SpecialShops, AStoredValueNoCharacterHasShowsAsZero) {
    // Letters run from 0 to 14, so 15 is the first value past the end. The -2 below covers the
    // other side, and the 7 is a valid digit that must be kept. Using a bad value as an index
    // would read outside the sprites.
    w.data().SetInt(w.CarKey(DATA::Option_Pelak, 3), 15);
    w.data().SetInt(w.CarKey(DATA::Option_Pelak, 4), -2);
    w.data().SetInt(w.CarKey(DATA::Option_Pelak, 5), 7);
    const content::ShopPanel& p = Panel("Pelak");
    w.Open(p);
    auto& plate = static_cast<game::PelakPurchase&>(*p.shop);
    EXPECT_EQ(plate.Character(3), 0);
    EXPECT_EQ(plate.Character(4), 0);
    EXPECT_EQ(plate.Character(5), 7);
}

// ---- Suspension ----

std::vector<engine::WheelCollider*> Wheels(ShopWorld& w, bool front) {
    // Collects the car's front or rear wheels anew on each call. The true passed to the search
    // includes wheels on inactive objects.
    std::vector<engine::WheelCollider*> out;
    for (auto* wheel : w.carObject->GetComponentsInChildren<engine::WheelCollider>(true))
        if (wheel->isFront() == front) out.push_back(wheel);
    return out;
}

TEST_F(SpecialShops, TheCarFollowsTheSuspensionSlidersAndResetStoresNothing) {
    const content::ShopPanel& p = Panel("Suspension");
    w.Open(p);
    // With nothing stored the sliders show the defaults, 0.5 for the distances and 0 for the
    // cambers.
    EXPECT_FLOAT_EQ(SliderOf(p, "FrontSuspension").value(), 0.5f);
    EXPECT_FLOAT_EQ(SliderOf(p, "RearSuspension").value(), 0.5f);
    EXPECT_FLOAT_EQ(SliderOf(p, "FrontCamber").value(), 0.0f);
    EXPECT_FLOAT_EQ(SliderOf(p, "RearCamber").value(), 0.0f);
    EXPECT_EQ(w.Caption(p, "BuyOption"), "8,000");

    SliderOf(p, "FrontSuspension").SetValue(0.3f);
    SliderOf(p, "RearCamber").SetValue(-6.0f);
    // The frame gives the car time to take over the slider values before the wheels are read.
    w.Frames(1);
    // Without this an empty list would let the wheel loops pass without checking anything.
    ASSERT_FALSE(Wheels(w, true).empty());
    for (auto* wheel : Wheels(w, true)) EXPECT_FLOAT_EQ(wheel->suspensionDistance, 0.3f);
    for (auto* wheel : Wheels(w, false)) EXPECT_FLOAT_EQ(wheel->camber, -6.0f);

    Click(p, "ResetBtn");
    w.Frames(1);
    EXPECT_FLOAT_EQ(SliderOf(p, "FrontSuspension").value(), 0.5f);
    EXPECT_FLOAT_EQ(SliderOf(p, "RearCamber").value(), 0.0f);
    for (auto* wheel : Wheels(w, true)) EXPECT_FLOAT_EQ(wheel->suspensionDistance, 0.5f);
    // Looks at both keys of a setting, the "changed" flag and the value, since neither the preview
    // nor the reset may write them.
    for (const char* fragment : {DATA::Option_FrontSuspensionChanged, DATA::Option_FrontSuspension,
                                 DATA::Option_RearCamberChanged, DATA::Option_RearCamber})
        EXPECT_FALSE(w.data().Exist(w.CarKey(fragment))) << fragment;
}

TEST_F(SpecialShops, BuyingTheSuspensionStoresAllFourAndLeavingRestoresThem) {
    // Exactly the price of 8,000, so the balance must end at 0.
    w.data().SetInt("Bank", 8000);
    const content::ShopPanel& p = Panel("Suspension");
    w.Open(p);
    SliderOf(p, "FrontSuspension").SetValue(0.7f);
    SliderOf(p, "RearSuspension").SetValue(0.2f);
    SliderOf(p, "FrontCamber").SetValue(4.0f);
    w.Buy(p);
    EXPECT_EQ(w.data().GetInt("Bank"), 0);
    EXPECT_EQ(w.sound->lastPlayed.name, "fixer");
    struct Stored {
        const char* changed;
        const char* value;
        float expected;
    };
    // Rear camber was not moved, yet it is expected as changed with the value 0: the purchase
    // stores all four settings together and not just the ones the player touched.
    for (const Stored s : {Stored{DATA::Option_FrontSuspensionChanged, DATA::Option_FrontSuspension, 0.7f},
                           Stored{DATA::Option_RearSuspensionChanged, DATA::Option_RearSuspension, 0.2f},
                           Stored{DATA::Option_FrontCamberChanged, DATA::Option_FrontCamber, 4.0f},
                           Stored{DATA::Option_RearCamberChanged, DATA::Option_RearCamber, 0.0f}}) {
        EXPECT_TRUE(w.data().GetBool(w.CarKey(s.changed))) << s.changed;
        EXPECT_FLOAT_EQ(w.data().GetFloat(w.CarKey(s.value)), s.expected) << s.value;
    }
    // A later preview, then leaving: the car gets the bought values back; reopening shows them.
    SliderOf(p, "FrontSuspension").SetValue(0.1f);
    // Lets the 0.1 preview reach the wheels first; otherwise finding 0.7 after leaving would not
    // show that anything was restored.
    w.Frames(1);
    w.Leave(p);
    for (auto* wheel : Wheels(w, true)) EXPECT_FLOAT_EQ(wheel->suspensionDistance, 0.7f);
    // Reopening must read the bought 0.7 back into the slider, not the 0.1 it was last set to.
    w.Open(p);
    EXPECT_FLOAT_EQ(SliderOf(p, "FrontSuspension").value(), 0.7f);
}

// ---- Headlight timer ----

TEST_F(SpecialShops, TheTimersControlsAppearOnlyOnceItIsBought) {
    const content::ShopPanel& p = Panel("HeadLightTimer");
    w.Open(p);
    EXPECT_TRUE(Shown(p, "BuyOption"));
    EXPECT_EQ(w.Caption(p, "BuyOption"), "10,000");
    for (const char* control : {"Flasher", "TimerSlider", "OkTimer", "OnOrOffTimer"})
        EXPECT_FALSE(Shown(p, control)) << control;

    // One below the price of 10,000: the refusal keeps the buy button on show.
    w.data().SetInt("Bank", 9999);
    w.Buy(p);
    EXPECT_TRUE(w.notEnough->activeSelf());
    EXPECT_TRUE(Shown(p, "BuyOption"));

    w.data().SetInt("Bank", 10000);
    w.Buy(p);
    EXPECT_EQ(w.data().GetInt("Bank"), 0);
    // The purchase is recorded under index 0 of the car's key. Later tests write this same key to
    // start with an owned timer.
    EXPECT_TRUE(w.data().GetBool(w.CarKey(DATA::Option_HeadLightTimer, 0)));
    EXPECT_FALSE(Shown(p, "BuyOption"));
    for (const char* control : {"Flasher", "TimerSlider", "OkTimer", "OnOrOffTimer"})
        EXPECT_TRUE(Shown(p, control)) << control;
    // A freshly bought timer starts switched off: this is the caption that the next test finds
    // together with a stored 0.
    EXPECT_EQ(w.Caption(p, "OnOrOffTimer"), "ﻝﺎﻌﻓﺮﯿﻏ");
}

TEST_F(SpecialShops, SwitchAndFlasherAreStoredAtOnceThePeriodOnlyOnOk) {
    // Marks the timer as owned directly, so the test needs no money and the balance can stay at 0.
    w.data().SetBool(w.CarKey(DATA::Option_HeadLightTimer, 0), true);
    const content::ShopPanel& p = Panel("HeadLightTimer");
    w.Open(p);
    Click(p, "OnOrOffTimer");
    // The switch is stored as the number 1 or 0, while the flasher below is stored as a bool.
    EXPECT_EQ(w.data().GetInt(w.CarKey(DATA::Option_HeadLightTimerActive, 0)), 1);
    EXPECT_EQ(w.Caption(p, "OnOrOffTimer"), "ﻝﺎﻌﻓ");
    Click(p, "OnOrOffTimer");
    EXPECT_EQ(w.data().GetInt(w.CarKey(DATA::Option_HeadLightTimerActive, 0)), 0);
    EXPECT_EQ(w.Caption(p, "OnOrOffTimer"), "ﻝﺎﻌﻓﺮﯿﻏ");

    Click(p, "Flasher");
    EXPECT_TRUE(w.data().GetBool(w.CarKey(DATA::Option_HeadLightFlasher, 0)));

    SliderOf(p, "TimerSlider").SetValue(1.5f);
    // Moving the slider must not create the key; the value is written by the OkTimer click that
    // follows.
    EXPECT_FALSE(w.data().Exist(w.CarKey(DATA::Option_HeadLightTimerDuration)));
    Click(p, "OkTimer");
    EXPECT_FLOAT_EQ(w.data().GetFloat(w.CarKey(DATA::Option_HeadLightTimerDuration)), 1.5f);
    EXPECT_EQ(w.data().GetInt("Bank"), 0);  // free, no purchase question
    EXPECT_FALSE(w.purchase->Dialog->activeSelf());

    // Reopened, the panel shows what was stored.
    w.Leave(p);
    // Slider and toggle have to be set again from the stored values, which shows that the flasher
    // was kept as well.
    w.Open(p);
    EXPECT_FLOAT_EQ(SliderOf(p, "TimerSlider").value(), 1.5f);
    EXPECT_TRUE(p.panel->Find("Flasher")->GetComponent<engine::Toggle>()->isOn());
}

// The timer is neither bought nor switched on here: the open panel alone runs the preview.
TEST_F(SpecialShops, APeriodOfZeroChangesTheHeadlightColourEveryFrame) {
    const content::ShopPanel& p = Panel("HeadLightTimer");
    w.Open(p);
    // The test depends on a period of 0, so it is confirmed first.
    ASSERT_FLOAT_EQ(SliderOf(p, "TimerSlider").value(), 0.0f);
    auto* car = w.carObject->GetComponent<engine::CarController>();
    Color last = car->headLightColor;
    for (int frame = 0; frame < 5; ++frame) {
        w.Frames(1);
        // Compared with the colour of the frame before, not with the first one, so two equal
        // colours in a row fail.
        EXPECT_NE(car->headLightColor, last) << frame;
        // The changing colour must stay fully opaque.
        EXPECT_EQ(car->headLightColor.a, 1.0f);
        last = car->headLightColor;
    }
    EXPECT_TRUE(w.dress->HeadLight1->activeSelf());
    EXPECT_TRUE(w.dress->HeadLight2->activeSelf());
}

TEST_F(SpecialShops, WithTheFlasherTheTwoHeadlightsAlternate) {
    const content::ShopPanel& p = Panel("HeadLightTimer");
    w.Open(p);
    // Sets the toggle without calling its listeners, so the click handler does not run and the
    // preview has to read the toggle's state itself.
    p.panel->Find("Flasher")->GetComponent<engine::Toggle>()->SetIsOnWithoutNotify(true);
    w.dress->HeadLight1->SetActive(true);
    for (int frame = 0; frame < 4; ++frame) {
        w.Frames(1);
        // Two unequal booleans mean that exactly one headlight is lit, checked after each of four
        // frames.
        EXPECT_NE(w.dress->HeadLight1->activeSelf(), w.dress->HeadLight2->activeSelf()) << frame;
    }
}

// ---- Smoke device ----

TEST_F(SpecialShops, TheSmokeDeviceIsBoughtOnceThenShownAsInstalled) {
    const content::ShopPanel& p = Panel("InstallDoodza");
    w.Open(p);
    EXPECT_TRUE(Shown(p, "BuyOption"));
    EXPECT_FALSE(Shown(p, "TextInstalled"));
    EXPECT_EQ(w.Caption(p, "BuyOption"), "15,000");
    // White is the colour of the smoke as long as no colour has been bought; the last test covers
    // the other case.
    EXPECT_EQ(w.dress->Doodza->startColor, Color::White());

    // 20000 - 15000 = 5000. The rest is less than the price, so the "Bank" check at the end also
    // rules out a balance pushed below zero.
    w.data().SetInt("Bank", 20000);
    w.Buy(p);
    EXPECT_EQ(w.data().GetInt("Bank"), 5000);
    EXPECT_TRUE(w.data().GetBool(w.CarKey(DATA::Option_InstallDoodza, 0)));
    // The key without an index must exist as well as the one with index 0, so the purchase has to
    // satisfy both forms of the key.
    EXPECT_TRUE(w.data().Exist(w.CarKey(DATA::Option_InstallDoodza)));
    EXPECT_FALSE(Shown(p, "BuyOption"));
    EXPECT_TRUE(Shown(p, "TextInstalled"));
    EXPECT_EQ(w.sound->lastPlayed.name, "change-ring");
    // A second answer to the question charges nothing more.
    w.purchase->Show("Buy_Doodza");
    // The buy button is hidden by now, so the question is raised on the dialog directly.
    w.purchase->AcceptPurchase();
    EXPECT_EQ(w.data().GetInt("Bank"), 5000);
}

TEST_F(SpecialShops, TheSmokeShowsItsBoughtColour) {
    // A bought colour consists of a flag and the colour itself; both are stored before Open, which
    // applies them to the smoke. The device itself is not bought here, so the colour shows in the
    // preview too.
    w.data().SetBool(w.CarKey(DATA::Option_DoodzaColored), true);
    w.data().SetColor(w.CarKey(DATA::Option_DoodzaColor), Color::Red());
    const content::ShopPanel& p = Panel("InstallDoodza");
    w.Open(p);
    EXPECT_EQ(w.dress->Doodza->startColor, Color::Red());
}

}  // namespace
}  // namespace shoptest
