/*
 * Builds four tuning panels and the airport seller, and wires each shop component to the money,
 * dealer and notice objects of the ShopContext. Each panel starts from MakeStrip, which looks up
 * the purchase key, then gets its shop component and its controls, whose pointers are stored in
 * the shop's fields. SetSeller finally enters the shop in the shared purchase question through the
 * member pointer held by that key. The airport differs: its seller sits on an existing button, and
 * an extra click listener adds the price to the question.
 */
#include "content/garage/SpecialShopPanels.h"

#include <string>

#include "content/Widgets.h"
#include "content/cars/Variants.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/boot/ConfirmPurchaseItem.h"
#include "game/garage/shops/HeadLightTimerPurchase.h"
#include "game/garage/shops/InstallDoodzaPurchase.h"
#include "game/garage/shops/PelakPurchase.h"
#include "game/garage/shops/PurchaseAirport.h"
#include "game/garage/shops/SuspensionPurchase.h"

namespace content {
namespace {

using engine::GameObject;
using namespace widgets;

// Captions, shaped and in visual order.
constexpr char kFrontHeight[] = "ﻮﻠﺟ ﻉﺎﻔﺗﺭﺍ";
constexpr char kRearHeight[] = "ﺐﻘﻋ ﻉﺎﻔﺗﺭﺍ";
constexpr char kFrontCamber[] = "ﻮﻠﺟ ﺮﺒﻤﮐ";
constexpr char kRearCamber[] = "ﺐﻘﻋ ﺮﺒﻤﮐ";
constexpr char kReset[] = "ﯽﻧﺎﺸﻧﺯﺎﺑ";
constexpr char kFlasher[] = "ﻥﺯ ﮏﻤﺸﭼ";
constexpr char kOk[] = "ﺪﯿﯾﺎﺗ";
constexpr char kPeriod[] = "ﮓﻧﺭ ﺮﯿﯿﻐﺗ ﻥﺎﻣﺯ";
constexpr char kInstalled[] = "ﻩﺪﺷ ﺐﺼﻧ";
constexpr char kLock[] = "ﻞﻔﻗ";

// The controls below are placed by hand for this size: from the centre there are 620 units to each
// side and 110 up and down, so a smaller strip needs new positions too.
constexpr glm::vec2 kStripSize{1240.0f, 220.0f};
const engine::Color kTrack(0.25f, 0.27f, 0.32f, 1.0f);
const engine::Color kPlate(0.95f, 0.95f, 0.92f, 1.0f);
const engine::Color kPlateInk(0.06f, 0.06f, 0.08f, 1.0f);
const engine::Color kLocked(0.0f, 0.0f, 0.0f, 0.6f);

// A strip and the purchase key it was looked up with. The key is null when FindKey knows no such
// name; the strip then has an empty title and SetSeller skips the shop.
struct Strip {
    GameObject* panel;
    const game::PurchaseKey* key;
};

// An inactive strip at the bottom named after its option, titled with its purchase key's title.
Strip MakeStrip(GameObject& parent, const char* option, const char* purchaseKey) {
    // This key serves twice: its title heads the strip here, and its seller member is what
    // SetSeller fills later.
    const game::PurchaseKey* key = game::ConfirmPurchaseItem::FindKey(purchaseKey);
    GameObject* panel =
        Panel(parent, std::string(option) + "Panel", kBottom, {0.0f, 20.0f}, kStripSize, kBar, false);
    // The title reads from the right, as Persian does.
    Label(*panel, "Title", key ? std::string(key->title) : std::string(), kTopRight, {-20.0f, -10.0f},
          {360.0f, 44.0f}, 30)
        ->alignment = engine::TextAnchor::MiddleRight;
    return {panel, key};
}

// The price passed in is just the caption here; the shop gets its own price data separately.
engine::Button* MakeBuyButton(GameObject& panel, const std::string& price) {
    return MakeButton(panel, "BuyOption", price, kRight, {-30.0f, -20.0f}, {240.0f, 80.0f}, kBuy);
}

// Makes a captioned slider, with the caption 34 above the slider's own position: a slider at y -75
// has its caption at -41. Sliders are 300 wide, so the suspension columns at x -420 and -90 stay
// 30 apart. The slider's start value is not set here.
engine::Slider* AddSlider(GameObject& panel, std::string name, std::string caption, glm::vec2 position,
                          const SliderRange& range) {
    Label(panel, name + "Label", std::move(caption), kCentre, position + glm::vec2{0.0f, 34.0f},
          {300.0f, 34.0f}, 22);
    GameObject* object = panel.CreateChild(std::move(name));
    engine::RectTransform::Ensure(*object).Place(kCentre, position, {300.0f, 30.0f});
    object->AddComponent<engine::Image>()->color = kTrack;
    auto* slider = object->AddComponent<engine::Slider>();
    slider->SetMinValue(range.min);
    slider->SetMaxValue(range.max);
    return slider;
}

// A template, so that the concrete shop type converts to whatever pointer type the seller member
// has. Without a purchase question or a known key nothing is stored, and the panel is still built.
template <class Shop>
void SetSeller(const ShopContext& context, const Strip& strip, Shop* shop) {
    if (context.purchase && strip.key) context.purchase->*(strip.key->seller) = shop;
}

ShopPanel BuildPelakPanel(GameObject& parent, const ShopContext& context) {
    const Strip strip = MakeStrip(parent, "Pelak", game::PelakPurchase::PurchaseKey);
    auto* shop = strip.panel->AddComponent<game::PelakPurchase>();
    shop->Dollars = context.dollars;
    shop->NotEnough = context.notEnough;
    shop->CarSelection = context.dealer;
    shop->BuyOption = MakeBuyButton(*strip.panel, game::PelakPurchase::Price);
    // Without loaded variants the two lists keep what the component started with, and the panel is
    // built all the same.
    if (const auto& variants = GameVariants()) {
        shop->PelakNumbers = variants->List("PelakNumbers");
        shop->PelakAlphabets = variants->List("PelakAlphabets");
    }
    // The plate: eight characters on a light plate, the button under each steps it.
    Panel(*strip.panel, "Plate", kCentre, {-115.0f, 4.0f}, {890.0f, 112.0f}, kPlate);
    // The two arrays of member pointers let one loop fill the numbered fields. Both must list the
    // positions in the same order, or a button would be stored for a different character than the
    // one above it.
    engine::Image* game::PelakPurchase::*images[] = {&game::PelakPurchase::img1, &game::PelakPurchase::img2,
                                                     &game::PelakPurchase::img3, &game::PelakPurchase::img4,
                                                     &game::PelakPurchase::img5, &game::PelakPurchase::img6,
                                                     &game::PelakPurchase::img7, &game::PelakPurchase::img8};
    engine::Button* game::PelakPurchase::*buttons[] = {
        &game::PelakPurchase::Button1, &game::PelakPurchase::Button2, &game::PelakPurchase::Button3,
        &game::PelakPurchase::Button4, &game::PelakPurchase::Button5, &game::PelakPurchase::Button6,
        &game::PelakPurchase::Button7, &game::PelakPurchase::Button8};
    for (int i = 0; i < game::PelakPurchase::Positions; ++i) {
        const std::string n = std::to_string(i + 1);
        // Characters are 96 wide and 110 apart, from x -500 for the first to 270 for the eighth.
        // Their middle is -115, the plate's centre, and the plate's 890 width leaves 12 beyond the
        // outer ones. A change to the step or the start must move the plate as well.
        const glm::vec2 at{-500.0f + 110.0f * static_cast<float>(i), 4.0f};
        GameObject* character = strip.panel->CreateChild("img" + n);
        engine::RectTransform::Ensure(*character).Place(kCentre, at, {96.0f, 96.0f});
        auto* image = character->AddComponent<engine::Image>();
        image->raycastTarget = false;
        image->color = kPlateInk;  // the characters are drawn white: dark ink on the light plate
        shop->*images[i] = image;
        // The button's centre is 84 below the character's, at y -80. With a height of 44 its top
        // is at -58, just under the plate's lower edge at -52.
        shop->*buttons[i] =
            MakeButton(*strip.panel, "Button" + n, "+", kCentre, at - glm::vec2{0.0f, 84.0f}, {96.0f, 44.0f});
    }
    SetSeller(context, strip, shop);
    return ShopPanel{"Pelak", strip.panel, shop};
}

ShopPanel BuildSuspensionPanel(GameObject& parent, const ShopContext& context,
                               const SpecialShopPrices& prices) {
    const Strip strip = MakeStrip(parent, "Suspension", game::SuspensionPurchase::PurchaseKey);
    auto* shop = strip.panel->AddComponent<game::SuspensionPurchase>();
    shop->Effects = context.effects;
    shop->Dollars = context.dollars;
    shop->NotEnough = context.notEnough;
    shop->CarSelection = context.dealer;
    shop->BuyOption = MakeBuyButton(*strip.panel, game::SuspensionPurchase::Price);
    // Front and rear share one range per quantity: both height sliders take rideHeight and both
    // camber sliders take camber.
    shop->FrontSuspension =
        AddSlider(*strip.panel, "FrontSuspension", kFrontHeight, {-420.0f, 0.0f}, prices.rideHeight);
    shop->RearSuspension =
        AddSlider(*strip.panel, "RearSuspension", kRearHeight, {-90.0f, 0.0f}, prices.rideHeight);
    shop->FrontCamber =
        AddSlider(*strip.panel, "FrontCamber", kFrontCamber, {-420.0f, -75.0f}, prices.camber);
    shop->RearCamber = AddSlider(*strip.panel, "RearCamber", kRearCamber, {-90.0f, -75.0f}, prices.camber);
    shop->ResetBtn = MakeButton(*strip.panel, "ResetBtn", kReset, kCentre, {200.0f, -20.0f}, {180.0f, 64.0f});
    SetSeller(context, strip, shop);
    return ShopPanel{"Suspension", strip.panel, shop};
}

// Makes a toggle whose whole face is its caption: the label is first placed at the toggle's size,
// then stretched to follow its parent. No on/off value is set here.
engine::Toggle* AddToggle(GameObject& panel, std::string name, std::string caption, glm::vec2 position) {
    GameObject* object = panel.CreateChild(std::move(name));
    engine::RectTransform::Ensure(*object).Place(kCentre, position, {200.0f, 56.0f});
    object->AddComponent<engine::Image>()->color = kTrack;
    auto* toggle = object->AddComponent<engine::Toggle>();
    engine::RectTransform::Ensure(
        *Label(*object, "Label", std::move(caption), kCentre, {}, {200.0f, 56.0f}, 24)->gameObject())
        .Stretch();
    return toggle;
}

ShopPanel BuildHeadLightTimerPanel(GameObject& parent, const ShopContext& context,
                                   const SpecialShopPrices& prices) {
    using Timer = game::HeadLightTimerPurchase;
    const Strip strip = MakeStrip(parent, "HeadLightTimer", Timer::PurchaseKey);
    auto* shop = strip.panel->AddComponent<Timer>();
    shop->Dollars = context.dollars;
    shop->NotEnough = context.notEnough;
    shop->CarSelection = context.dealer;
    shop->BuyOption = MakeBuyButton(*strip.panel, Timer::Price);
    // The caption starts as the shop's own InactiveText, so the text shown before the first click
    // comes from the same constant the shop class defines.
    shop->OnOrOffTimer = MakeButton(*strip.panel, "OnOrOffTimer", Timer::InactiveText, kCentre,
                                    {-420.0f, -20.0f}, {200.0f, 64.0f});
    shop->Flasher = AddToggle(*strip.panel, "Flasher", kFlasher, {-190.0f, -20.0f});
    shop->TimerSlider = AddSlider(*strip.panel, "TimerSlider", kPeriod, {90.0f, -20.0f}, prices.timerPeriod);
    shop->OkTimer = MakeButton(*strip.panel, "OkTimer", kOk, kCentre, {330.0f, -20.0f}, {140.0f, 64.0f});
    SetSeller(context, strip, shop);
    return ShopPanel{"HeadLightTimer", strip.panel, shop};
}

ShopPanel BuildInstallDoodzaPanel(GameObject& parent, const ShopContext& context,
                                  const SpecialShopPrices& prices) {
    using Doodza = game::InstallDoodzaPurchase;
    const Strip strip = MakeStrip(parent, "InstallDoodza", Doodza::PurchaseKey);
    auto* shop = strip.panel->AddComponent<Doodza>();
    shop->Effects = context.effects;
    shop->Dollars = context.dollars;
    shop->NotEnough = context.notEnough;
    shop->CarSelection = context.dealer;
    shop->Prices = prices.doodzaPrices;
    // Calling front() on an empty list is undefined, so an empty list gives a button without a
    // price. The parser refuses an empty list, but a default-made SpecialShopPrices has one.
    shop->BuyOption =
        MakeBuyButton(*strip.panel, shop->Prices.empty() ? std::string() : shop->Prices.front());
    // The label has the same anchor, offset and size as the buy button, so just one of the two
    // should show at a time. It starts hidden, leaving the button visible.
    engine::Text* installed =
        Label(*strip.panel, "TextInstalled", kInstalled, kRight, {-30.0f, -20.0f}, {240.0f, 80.0f}, 30);
    installed->gameObject()->SetActive(false);
    shop->TextInstalled = installed->gameObject();
    SetSeller(context, strip, shop);
    return ShopPanel{"InstallDoodza", strip.panel, shop};
}

}  // namespace

// The elements of a braced list are evaluated from left to right, so the panels are created under
// the parent in the order written here.
std::vector<ShopPanel> BuildSpecialShopPanels(GameObject& parent, const ShopContext& context,
                                              const SpecialShopPrices& prices) {
    return {
        BuildPelakPanel(parent, context),
        BuildSuspensionPanel(parent, context, prices),
        BuildHeadLightTimerPanel(parent, context, prices),
        BuildInstallDoodzaPanel(parent, context, prices),
    };
}

game::PurchaseAirport* AddAirportSeller(GameObject& airportButton, const ShopContext& context,
                                        const SpecialShopPrices& prices, GameObject* garageUi) {
    auto* seller = airportButton.AddComponent<game::PurchaseAirport>();
    seller->GarageUI = garageUi;
    seller->Dollars = context.dollars;
    seller->NotEnough = context.notEnough;
    // The price goes into the field called RccPlayerName, the same name the entry has in the
    // prices file.
    seller->RccPlayerName = prices.airportPrice;
    GameObject* lock =
        Panel(airportButton, "ImageLocked", kTopRight, {-6.0f, -6.0f}, {64.0f, 40.0f}, kLocked);
    // The lock lies on the button, so clicks have to pass through it to reach the button.
    lock->GetComponent<engine::Image>()->raycastTarget = false;
    Label(*lock, "Label", kLock, kCentre, {}, {64.0f, 40.0f}, 20);
    seller->ImageLocked = lock;
    // If the object has no Button, the lock and the seller are still made, but no click is bound.
    if (auto* button = airportButton.GetComponent<engine::Button>()) {
        Bind(*button, *seller, "EnterAirport");
        // The question names what the airport costs (the button asks it while the map is locked).
        if (context.purchase) {
            // The listener runs long after this call, so it holds a Ref that it tests on each
            // click, and its own copy of the price instead of a reference to `prices`.
            engine::Ref<game::ConfirmPurchaseItem> question(context.purchase);
            const std::string price = prices.airportPrice;
            // The price is added only while the text is still exactly the question's output. Once
            // "\n100,000" is appended the two differ, so another click cannot add it twice. The
            // text must already be set when this listener runs, so its place among the button's
            // listeners matters.
            button->onClick.AddListener([question, price] {
                if (question && question->SN == "Buy_Airport" && question->YouWant &&
                    question->YouWant->text == question->output)
                    question->YouWant->text = question->output + "\n" + price;
            });
        }
    }
    // The airport seller has a field of its own in the question, so it does not go through
    // SetSeller and a purchase key.
    if (context.purchase) context.purchase->Airport = seller;
    return seller;
}

}  // namespace content
