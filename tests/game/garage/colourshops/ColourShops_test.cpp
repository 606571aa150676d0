/*
 * Opens the colour shops on a test car, picks colours and buys them, then checks the car's
 * materials, the stored data, the balance, the notices and the sounds. An open panel previews the
 * picker's colour on the car frame by frame, while a purchase writes the colour and its flag under
 * keys made for the chosen car. Leaving puts back the bought paint, or the factory paint if
 * nothing was bought. One test shares one world between its panels, so balance, dialogs and sounds
 * carry over from step to step and the loops have to reset them.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/garage/ColourShopPanels.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/ColorPicker.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/vehicle/CarController.h"
#include "game/garage/shops/BodyColorPurchase.h"
#include "game/garage/shops/WindowColorPurchase.h"
#include "tests/game/garage/colourshops/ShopWorld.h"

namespace shoptest {
namespace {

using engine::Color;
using game::DATA;

// The caption expected in place of a price on panels whose purchase leaves the balance alone. It
// is compared exactly, so it must match the panel's text character for character.
constexpr char kFree[] = "ﻥﺎﮕﯾﺍﺭ";

// Reads the colour on the car at this moment, be it a preview or bought paint. What is stored has
// to be checked separately.
Color BaseColor(engine::Renderer* r) {
    return r->material()->GetColor("_BaseColor");
}

// For colours that pass through the picker or the store, where a part such as 0.2 need not come
// back bit for bit. Colours made of zeros and ones are mostly compared exactly.
void ExpectNear(const Color& got, const Color& want) {
    EXPECT_NEAR(got.r, want.r, 1e-4f);
    EXPECT_NEAR(got.g, want.g, 1e-4f);
    EXPECT_NEAR(got.b, want.b, 1e-4f);
    EXPECT_NEAR(got.a, want.a, 1e-4f);
}

class ColourShops : public ::testing::Test {
protected:
    // The panels are built from the world, so w must stay declared before panels: members are
    // initialised in the order of their declaration.
    ColourShops() : panels(content::BuildColourShopPanels(*w.parent, w.context())) {}

    const content::ShopPanel& Panel(std::string_view option) { return PanelFor(panels, option); }
    engine::ColorPicker& Picker(const content::ShopPanel& p) {
        // The parts of a panel are found by name, so renaming a child in the panel builder means
        // changing these helpers too.
        return *p.panel->Find("ColorPicker")->GetComponent<engine::ColorPicker>();
    }
    engine::Image& Swatch(const content::ShopPanel& p) {
        return *p.panel->Find("ColorPicker/Result")->GetComponent<engine::Image>();
    }
    engine::Slider& SliderOf(const content::ShopPanel& p, const char* name) {
        return *p.panel->Find(name)->GetComponent<engine::Slider>();
    }

    ShopWorld w;
    std::vector<content::ShopPanel> panels;
};

TEST_F(ColourShops, EveryPanelIsBuiltHiddenAndSetAsItsSeller) {
    // Pairs each panel with the field of the purchase dialog that must point to its shop. Pointers
    // to members let one loop check all the fields.
    const std::pair<const char*, engine::Component * game::ConfirmPurchaseItem::*> sellers[] = {
        {"BodyColor", &game::ConfirmPurchaseItem::BodyColorPurchaseScript},
        {"RimColor", &game::ConfirmPurchaseItem::RimColorPurchaseScript},
        {"SpoilerColor", &game::ConfirmPurchaseItem::SpoilerColorPurchaseScript},
        {"InteriorColor", &game::ConfirmPurchaseItem::InteriorColorPurchaseScript},
        {"WindowColor", &game::ConfirmPurchaseItem::WindowColorPurchaseScript},
        {"DecalColor", &game::ConfirmPurchaseItem::DecalColorPurchaseScript},
        {"DoodzaColor", &game::ConfirmPurchaseItem::DoodzaColorPurchaseScript},
        {"HeadLightColor", &game::ConfirmPurchaseItem::HeadLightColorPurchaseScript},
        {"NeonLight", &game::ConfirmPurchaseItem::NeonLightPurchaseScript},
    };
    // A panel added without a row in the table is caught here; the loop alone would pass over it.
    ASSERT_EQ(panels.size(), std::size(sellers));
    for (const auto& [option, field] : sellers) {
        SCOPED_TRACE(option);
        const content::ShopPanel& p = Panel(option);
        EXPECT_EQ(p.panel->name(), std::string(option) + "Panel");
        EXPECT_FALSE(p.panel->activeSelf());
        // The cast brings the panel's shop to the field's type, so equality means that both refer
        // to the same object.
        EXPECT_EQ(w.purchase->*field, dynamic_cast<engine::Component*>(p.shop));
    }
}

TEST_F(ColourShops, ANeverPaintedBodyIsPaintedWhiteWhileOpenAndGetsItsDefaultBackOnLeaving) {
    // Car template 8 is red from the factory.
    const Color factory = BaseColor(w.dress->BodyRendrers[0]);
    // The test depends on this: on a car that was white already, the white preview would prove
    // nothing.
    ASSERT_EQ(factory, Color::Red());
    const content::ShopPanel& body = Panel("BodyColor");
    w.Open(body);
    EXPECT_EQ(Swatch(body).color, Color::White());
    EXPECT_EQ(Picker(body).color(), Color::White());
    EXPECT_EQ(BaseColor(w.dress->BodyRendrers[0]), Color::White());
    EXPECT_EQ(w.Caption(body, "BuyOption"), kFree);

    // The car follows the picker every frame; nothing is stored.
    Picker(body).SetColor(Color::Blue());
    // The picker's colour reaches the car with the next frame, not inside SetColor.
    w.Frames(1);
    EXPECT_EQ(BaseColor(w.dress->BodyRendrers[0]), Color::Blue());
    EXPECT_FALSE(w.data().GetBool(w.CarKey(DATA::Option_BodyColored)));

    w.Leave(body);
    EXPECT_EQ(BaseColor(w.dress->BodyRendrers[0]), factory);
}

TEST_F(ColourShops, TheReflectionSliderShowsAStoredZeroAsTheDefaultStrength) {
    struct Case {
        // False leaves the key out of the store altogether, which is different from writing a
        // zero.
        bool stored;
        float value;
        float shown;
    };
    // The cases share one world, so the one without a stored value must come first, before a later
    // case writes the key. A missing value and a stored zero both show 0.3, while 0.75 is shown as
    // it is.
    for (const Case c : {Case{false, 0.0f, 0.3f}, Case{true, 0.0f, 0.3f}, Case{true, 0.75f, 0.75f}}) {
        SCOPED_TRACE(c.value);
        if (c.stored) w.data().SetFloat(w.CarKey(DATA::Option_BodyReflectValue), c.value);
        w.data().SetInt(w.CarKey(DATA::Option_BodyCubeValue), 1);
        const content::ShopPanel& body = Panel("BodyColor");
        w.Open(body);
        EXPECT_FLOAT_EQ(SliderOf(body, "SliderReflect").value(), c.shown);
        EXPECT_EQ(static_cast<game::BodyColorPurchase*>(body.shop)->cubeInx(), 1);
        // Nothing has been moved or bought, so opening alone must put the strength on the car.
        EXPECT_FLOAT_EQ(w.dress->BodyRendrers[0]->material()->GetFloat("_ReflectionStrength"), c.shown);
    }
}

TEST_F(ColourShops, BuyingTheBodyPaintStoresColourReflectionAndEnvironment) {
    w.data().SetInt("Bank", 500);
    const content::ShopPanel& body = Panel("BodyColor");
    w.Open(body);
    Picker(body).SetColor(Color(0.2f, 0.4f, 0.6f, 1.0f));
    // Well away from the default of 0.3, so a purchase that stored the default would be noticed.
    SliderOf(body, "SliderReflect").SetValue(0.9f);
    ASSERT_TRUE(engine::UI::Click(*body.panel->Find("Cube1")->GetComponent<engine::Button>()));
    w.Frames(1);
    EXPECT_EQ(w.dress->BodyRendrers[0]->material()->GetTexture("_ReflectionMap"), w.dress->BodyCubeMap.at(1));
    w.Buy(body);
    // Body paint costs nothing, so the balance stays as it was.
    EXPECT_EQ(w.data().GetInt("Bank"), 500);
    ExpectNear(w.data().GetColor(w.CarKey(DATA::Option_BodyColor)), Color(0.2f, 0.4f, 0.6f, 1.0f));
    EXPECT_FLOAT_EQ(w.data().GetFloat(w.CarKey(DATA::Option_BodyReflectValue)), 0.9f);
    EXPECT_EQ(w.data().GetInt(w.CarKey(DATA::Option_BodyCubeValue)), 1);
    // Leaving now keeps the bought paint.
    w.Leave(body);
    ExpectNear(BaseColor(w.dress->BodyRendrers[0]), Color(0.2f, 0.4f, 0.6f, 1.0f));
}

// One free shop: the panel's name, the options under which the flag and the colour are stored, and
// the sound the purchase should play. The two options become full keys through CarKey.
struct FreeCase {
    const char* option;
    const char* flag;
    const char* colour;
    const char* sound;
};

TEST_F(ColourShops, AFreeColourLeavesTheBalanceAndStillShowsTheNoticeAndPlaysTheSpray) {
    const FreeCase cases[] = {
        {"BodyColor", DATA::Option_BodyColored, DATA::Option_BodyColor, "spray-body"},
        {"RimColor", DATA::Option_RimColored, DATA::Option_RimColor, "spray-rim"},
        {"SpoilerColor", DATA::Option_SpoilerColored, DATA::Option_SpoilerColor, "spray-rim"},
        {"InteriorColor", DATA::Option_InteriorColored, DATA::Option_InteriorColor, "spray-rim"},
        {"WindowColor", DATA::Option_WindowColored, DATA::Option_WindowColor, "spray-rim"},
        {"DecalColor", DATA::Option_DecalsColored, DATA::Option_DecalsColor, "spray-rim"},
    };
    w.data().SetInt("Bank", 1234);
    for (const FreeCase& c : cases) {
        SCOPED_TRACE(c.option);
        const content::ShopPanel& p = Panel(c.option);
        w.Open(p);
        EXPECT_EQ(w.Caption(p, "BuyOption"), kFree);
        Picker(p).SetColor(Color::Green());
        // Cleared for each case because most rows expect the same sound; one left over from the
        // previous purchase would pass for a new one. The dialog below is hidden for the same
        // reason.
        w.sound->lastPlayed = {};
        w.purchased->Dialog->SetActive(false);
        w.Buy(p);
        EXPECT_EQ(w.data().GetInt("Bank"), 1234);
        EXPECT_TRUE(w.data().GetBool(w.CarKey(c.flag)));
        // Only the green part is compared, because the window shop takes its opacity from a slider
        // and the whole colour would not match there.
        EXPECT_EQ(w.data().GetColor(w.CarKey(c.colour)).g, 1.0f);
        EXPECT_TRUE(w.purchased->Dialog->activeSelf());
        EXPECT_EQ(w.sound->lastPlayed.name, c.sound);
        EXPECT_FALSE(w.notEnough->activeSelf());
        w.Leave(p);
    }
}

TEST_F(ColourShops, AFreeColourIsRefusedOnlyWithANegativeBalance) {
    // A free colour still goes through the balance check: zero is enough for a price of zero, but
    // -1 is below it.
    w.data().SetInt("Bank", -1);
    const content::ShopPanel& rim = Panel("RimColor");
    w.Open(rim);
    w.Buy(rim);
    EXPECT_TRUE(w.notEnough->activeSelf());
    EXPECT_FALSE(w.data().GetBool(w.CarKey(DATA::Option_RimColored)));
    EXPECT_EQ(w.data().GetInt("Bank"), -1);
}

// Like FreeCase but without a sound, since these purchases are silent.
struct PaidCase {
    const char* option;
    const char* flag;
    const char* colour;
};

TEST_F(ColourShops, APaidColourNeedsTheWholeFourThousand) {
    const PaidCase cases[] = {
        {"DoodzaColor", DATA::Option_DoodzaColored, DATA::Option_DoodzaColor},
        {"HeadLightColor", DATA::Option_HeadLightColored, DATA::Option_HeadLightColor},
        {"NeonLight", DATA::Option_NeonColored, DATA::Option_NeonColor},
    };
    for (const PaidCase& c : cases) {
        SCOPED_TRACE(c.option);
        const content::ShopPanel& p = Panel(c.option);
        w.Open(p);
        EXPECT_EQ(w.Caption(p, "BuyOption"), "4,000");
        Picker(p).SetColor(Color::Cyan());

        // One short of the price; together with the 4000 below this pins the limit from both
        // sides, so an exact balance is enough and leaves 0.
        w.data().SetInt("Bank", 3999);
        // Hidden again for each case, because the refusal in the previous round left it showing.
        w.notEnough->SetActive(false);
        w.purchased->Dialog->SetActive(false);
        w.Buy(p);
        EXPECT_TRUE(w.notEnough->activeSelf());
        EXPECT_FALSE(w.purchased->Dialog->activeSelf());
        EXPECT_EQ(w.data().GetInt("Bank"), 3999);
        EXPECT_FALSE(w.data().GetBool(w.CarKey(c.flag)));
        // A colour is stored in parts under keys with a suffix, so a missing "R" part shows that
        // the refused purchase wrote no colour.
        EXPECT_FALSE(w.data().Exist(w.CarKey(c.colour) + "R"));
        // The picked colour is still there for another try.
        EXPECT_EQ(Swatch(p).color, Color::Cyan());

        w.data().SetInt("Bank", 4000);
        // The number of plays is compared because the name of the last sound would not reveal a
        // repeat of it.
        const int plays = w.sound->playCount;
        // Nothing is picked again before this second try, so the colour stored must be the one
        // left from the refused attempt.
        w.Buy(p);
        EXPECT_EQ(w.data().GetInt("Bank"), 0);
        EXPECT_TRUE(w.data().GetBool(w.CarKey(c.flag)));
        EXPECT_EQ(w.data().GetColor(w.CarKey(c.colour)), Color::Cyan());
        EXPECT_TRUE(w.purchased->Dialog->activeSelf());
        EXPECT_EQ(w.sound->playCount, plays);  // these three play no sound
        EXPECT_EQ(w.dollars->MoneyText->text, "0");
        w.Leave(p);
    }
}

TEST_F(ColourShops, TheHeadlightsFollowThePickerWhileTheirPanelIsOpen) {
    const content::ShopPanel& p = Panel("HeadLightColor");
    w.Open(p);
    auto* car = w.carObject->GetComponent<engine::CarController>();
    EXPECT_EQ(car->headLightColor, Color::White());
    Picker(p).SetColor(Color::Magenta());
    w.Frames(1);
    EXPECT_EQ(car->headLightColor, Color::Magenta());
    // Hidden, the panel no longer paints the car.
    p.panel->SetActive(false);
    // Set by hand to something other than the picker's magenta. A panel still at work would paint
    // over it within the two frames below.
    car->headLightColor = Color::Yellow();
    w.Frames(2);
    EXPECT_EQ(car->headLightColor, Color::Yellow());
}

TEST_F(ColourShops, TheWindowOpensBlackAtHalfOpacityAndKeepsTheSlidersOpacityWhenBought) {
    const content::ShopPanel& window = Panel("WindowColor");
    w.Open(window);
    EXPECT_EQ(Swatch(window).color, Color(0, 0, 0, 0.5f));
    EXPECT_FLOAT_EQ(SliderOf(window, "WindowFade").value(), 0.5f);
    EXPECT_EQ(BaseColor(w.dress->WindowRendrers[0]), Color(0, 0, 0, 0.5f));

    Picker(window).SetColor(Color::Red());
    // Red from the picker is fully opaque, so the 0.8 expected on the car can come from the slider
    // alone.
    SliderOf(window, "WindowFade").SetValue(0.8f);
    w.Frames(1);
    ExpectNear(BaseColor(w.dress->WindowRendrers[0]), Color(1, 0, 0, 0.8f));
    w.Buy(window);
    ExpectNear(w.data().GetColor(w.CarKey(DATA::Option_WindowColor)), Color(1, 0, 0, 0.8f));

    // Opened again, the slider shows the bought opacity.
    w.Leave(window);
    // Moved away from the bought value while the panel is closed, so the 0.8 seen after reopening
    // must have been read from the store.
    SliderOf(window, "WindowFade").SetValue(0.1f);
    w.Open(window);
    EXPECT_FLOAT_EQ(SliderOf(window, "WindowFade").value(), 0.8f);
    ExpectNear(BaseColor(w.dress->WindowRendrers[0]), Color(1, 0, 0, 0.8f));
}

TEST_F(ColourShops, ASecondColourReplacesTheFirstAndTheShopReopensAtIt) {
    // Enough for two purchases at 4000 each, which leaves 2000: changing a bought colour costs the
    // full price again.
    w.data().SetInt("Bank", 10000);
    const content::ShopPanel& neon = Panel("NeonLight");
    w.Open(neon);
    EXPECT_EQ(Swatch(neon).color, Color::Black());  // neon starts at black
    Picker(neon).SetColor(Color::Red());
    w.Buy(neon);
    Picker(neon).SetColor(Color::Green());
    w.Buy(neon);
    EXPECT_EQ(w.data().GetInt("Bank"), 2000);
    EXPECT_TRUE(w.data().GetBool(w.CarKey(DATA::Option_NeonColored)));
    EXPECT_EQ(w.data().GetColor(w.CarKey(DATA::Option_NeonColor)), Color::Green());

    w.Leave(neon);
    // Left on a colour that was never bought, so the green found after reopening must come from
    // the store.
    Picker(neon).SetColor(Color::Blue());
    w.Open(neon);
    EXPECT_EQ(Picker(neon).color(), Color::Green());
    EXPECT_EQ(Swatch(neon).color, Color::Green());
}

TEST_F(ColourShops, ThePurchaseIsForTheChosenCarOnly) {
    const content::ShopPanel& rim = Panel("RimColor");
    w.Open(rim);
    w.Buy(rim);
    // The keys are built here from explicit car numbers, 3 being the chosen car, so the test does
    // not rely on the world's own helper to name the right one.
    EXPECT_TRUE(w.data().GetBool(DATA::CarKey(3, DATA::Option_RimColored)));
    EXPECT_FALSE(w.data().GetBool(DATA::CarKey(4, DATA::Option_RimColored)));
}

}  // namespace
}  // namespace shoptest
