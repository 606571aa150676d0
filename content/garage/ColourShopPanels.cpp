/*
 * Builds the colour shops' panels from one function template, instantiated once per shop type.
 * Each shop class supplies its own description, whose purchase key leads to the title and to the
 * field in the purchase dialog that receives the shop. The helpers make the picker and the
 * sliders, and the template then wires them into the shop together with the shared context. Body
 * paint and window tint add controls of their own at compile time.
 */
#include "content/garage/ColourShopPanels.h"

#include <string>
#include <type_traits>

#include "content/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ColorPicker.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/boot/ConfirmPurchaseItem.h"
#include "game/garage/shops/BodyColorPurchase.h"
#include "game/garage/shops/DecalColorPurchase.h"
#include "game/garage/shops/DoodzaColorPurchase.h"
#include "game/garage/shops/HeadLightColorPurchase.h"
#include "game/garage/shops/InteriorColorPurchase.h"
#include "game/garage/shops/NeonLightColorPurchase.h"
#include "game/garage/shops/RimColorPurchase.h"
#include "game/garage/shops/SpoilerColorPurchase.h"
#include "game/garage/shops/WindowColorPurchase.h"

namespace content {
namespace {

using engine::GameObject;
using namespace widgets;

// Captions, shaped and in visual order.
constexpr char kReflection[] = "ﺏﺎﺗﺯﺎﺑ";
constexpr char kOpacity[] = "ﺖﯿﻓﺎﻔﺷ";
constexpr char kCube0[] = "۱ ﻂﯿﺤﻣ";
constexpr char kCube1[] = "۲ ﻂﯿﺤﻣ";

constexpr glm::vec2 kStripSize{1240.0f, 220.0f};
const engine::Color kTrack(0.25f, 0.27f, 0.32f, 1.0f);
const engine::Color kClear(0.0f, 0.0f, 0.0f, 0.0f);

// A child rectangle that the pointer hits but that draws nothing (the picker draws over it).
engine::RectTransform& PickArea(GameObject& parent, std::string name, glm::vec2 position, glm::vec2 size) {
    // The image is needed although it is transparent, because it is what the pointer hits.
    GameObject* area = parent.CreateChild(std::move(name));
    auto& rect = engine::RectTransform::Ensure(*area);
    rect.Place(kLeft, position, size);
    area->AddComponent<engine::Image>()->color = kClear;
    return rect;
}

// The two parts of a picker that a shop stores separately: the picker as CUI and the swatch as
// Result.
struct Picker {
    engine::ColorPicker* picker;
    engine::Image* swatch;
};

// The picker on the left of a strip: saturation/value square, hue strip, swatch.
Picker AddPicker(GameObject& panel) {
    // The parts fill the 360 px from left to right: the square from 0 to 190, the hue strip from
    // 205 to 241 and the swatch from 260 to 356.
    GameObject* object = panel.CreateChild("ColorPicker");
    engine::RectTransform::Ensure(*object).Place(kLeft, {20.0f, 0.0f}, {360.0f, 190.0f});
    auto* picker = object->AddComponent<engine::ColorPicker>();
    picker->saturationValueBox = &PickArea(*object, "SaturationValue", {0.0f, 0.0f}, {190.0f, 190.0f});
    picker->hueStrip = &PickArea(*object, "Hue", {205.0f, 0.0f}, {36.0f, 190.0f});
    GameObject* swatch = object->CreateChild("Result");
    engine::RectTransform::Ensure(*swatch).Place(kLeft, {260.0f, 0.0f}, {96.0f, 96.0f});
    auto* image = swatch->AddComponent<engine::Image>();
    // The swatch only displays the chosen colour, so it does not take the pointer.
    image->raycastTarget = false;
    picker->resultImage = image;
    return {picker, image};
}

// Adds a slider with its caption above it. The slider reaches 16 above its centre and the caption
// starts at 18, which leaves 2 px between them.
engine::Slider* AddSlider(GameObject& panel, std::string name, std::string caption, glm::vec2 position,
                          float min, float max) {
    Label(panel, name + "Label", std::move(caption), kCentre, position + glm::vec2{0.0f, 36.0f},
          {300.0f, 36.0f}, 24);
    // The name is moved from here, so the label above, which still reads it, has to come first.
    GameObject* object = panel.CreateChild(std::move(name));
    engine::RectTransform::Ensure(*object).Place(kCentre, position, {300.0f, 32.0f});
    object->AddComponent<engine::Image>()->color = kTrack;
    auto* slider = object->AddComponent<engine::Slider>();
    slider->SetMinValue(min);
    slider->SetMaxValue(max);
    return slider;
}

// Builds one hidden panel and its shop. The option gives the panel its name and is passed on in
// the result, so it has to match the option button that opens the panel.
template <class Shop>
ShopPanel BuildPanel(GameObject& parent, const ShopContext& context, const char* option) {
    // The first Shop is the template parameter, the second a static member of that class which
    // describes the shop.
    const game::ColourShop& row = Shop::Shop;
    // The key can be null. The panel is then still built, but with an empty title and without
    // being set as a seller.
    const game::PurchaseKey* key = game::ConfirmPurchaseItem::FindKey(row.purchaseKey);
    GameObject* panel =
        Panel(parent, std::string(option) + "Panel", kBottom, {0.0f, 20.0f}, kStripSize, kBar, false);
    Label(*panel, "Title", key ? std::string(key->title) : std::string(), kTop, {0.0f, -10.0f},
          {360.0f, 44.0f}, 30);

    auto* shop = panel->AddComponent<Shop>();
    // A shop whose row has no sound keeps the default value of its Effects field.
    if (row.sound) shop->Effects = context.effects;
    shop->Dollars = context.dollars;
    shop->NotEnough = context.notEnough;
    shop->CarSelection = context.dealer;
    const Picker picker = AddPicker(*panel);
    shop->Result = picker.swatch;
    shop->CUI = picker.picker;
    shop->BuyOption =
        MakeButton(*panel, "BuyOption", row.priceText, kRight, {-90.0f, -20.0f}, {260.0f, 80.0f}, kBuy);

    // The test must be made at compile time: the other shop types need not have these fields, and
    // a plain if would still compile the assignments for them.
    if constexpr (std::is_same_v<Shop, game::BodyColorPurchase>) {
        shop->SliderReflect = AddSlider(*panel, "SliderReflect", kReflection, {0.0f, 10.0f}, 0.0f, 1.0f);
        // The two buttons stand 10 px apart around the centre, from -155 to -5 and from 5 to 155.
        shop->Cube0 = MakeButton(*panel, "Cube0", kCube0, kCentre, {-80.0f, -60.0f}, {150.0f, 56.0f});
        shop->Cube1 = MakeButton(*panel, "Cube1", kCube1, kCentre, {80.0f, -60.0f}, {150.0f, 56.0f});
    }
    if constexpr (std::is_same_v<Shop, game::WindowColorPurchase>)
        shop->WindowFade = AddSlider(*panel, "WindowFade", kOpacity, {0.0f, -10.0f}, 0.0f, 1.0f);

    // The seller is a pointer to a member, so the key picks which field of the dialog is set, and
    // no list of shop types is needed here.
    if (context.purchase && key) context.purchase->*(key->seller) = shop;
    return ShopPanel{option, panel, shop};
}

}  // namespace

std::vector<ShopPanel> BuildColourShopPanels(GameObject& parent, const ShopContext& context) {
    // A braced list is evaluated from left to right, so the panels are created under the parent in
    // the same order as they are returned.
    return {
        BuildPanel<game::BodyColorPurchase>(parent, context, "BodyColor"),
        BuildPanel<game::RimColorPurchase>(parent, context, "RimColor"),
        BuildPanel<game::SpoilerColorPurchase>(parent, context, "SpoilerColor"),
        BuildPanel<game::InteriorColorPurchase>(parent, context, "InteriorColor"),
        BuildPanel<game::WindowColorPurchase>(parent, context, "WindowColor"),
        BuildPanel<game::DecalColorPurchase>(parent, context, "DecalColor"),
        BuildPanel<game::DoodzaColorPurchase>(parent, context, "DoodzaColor"),
        BuildPanel<game::HeadLightColorPurchase>(parent, context, "HeadLightColor"),
        BuildPanel<game::NeonLightColorPurchase>(parent, context, "NeonLight"),
    };
}

}  // namespace content
