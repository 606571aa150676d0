/*
 * Builds the part shops' panels from one table, so that the shared layout and wiring are written
 * once. Each table entry passes through BuildPanel, which makes the strip, attaches the shop
 * component, fills its members from the context and the price list, and adds the widgets that
 * particular shop types need. The shop is then registered with the purchase question, and the
 * panel is returned with its option name for the tuning screen to link up.
 */
#include "content/garage/PartShopPanels.h"

#include <cstdio>

#include "content/Widgets.h"
#include "content/cars/SoundClips.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/boot/ConfirmPurchaseItem.h"
#include "game/garage/shops/GhabPelakPurchase.h"
#include "game/garage/shops/HornPurchase.h"
#include "game/garage/shops/PartShopMembers.h"
#include "game/garage/shops/PolicyLightPurchase.h"
#include "game/garage/shops/PolicySirenPurchase.h"

namespace content {
namespace {

using engine::GameObject;
using namespace widgets;

// Captions, shaped and in visual order.
constexpr char kPrevious[] = "ﯽﻠﺒﻗ";
constexpr char kNext[] = "ﯼﺪﻌﺑ";
constexpr char kPlay[] = "ﺶﺨﭘ";
constexpr char kShowPlate[] = "ﮎﻼﭘ ﺶﯾﺎﻤﻧ";
constexpr char kNoSiren[] = "ﺮﯾﮊﺁ ﻥﻭﺪﺑ";

constexpr glm::vec2 kStripSize{1240.0f, 200.0f};

// Gives every shop type the same function signature, returning the base pointer, so that the table
// can hold plain function pointers.
template <class Shop>
game::PartShop* Add(GameObject& panel) {
    return panel.AddComponent<Shop>();
}

// One panel: the option button that opens it, its shop's row and how to put the shop on it.
struct PanelEntry {
    // Also the stem of the panel's object name, so it has to be unique within the table and match
    // the option button.
    const char* option;
    // Points at the shop's shared row, which supplies the purchase key, the class name used to
    // look up prices and the sound flag. It must belong to the same shop as `add`, or the panel
    // would show another part's prices.
    const game::PartShopRow* row;
    game::PartShop* (*add)(GameObject&);
};

namespace rows = game::partshops;
// clang-format off
const PanelEntry kPanels[] = {
    {"Ring",           &rows::Ring,         Add<game::RingPurchase>},
    {"Spoiler",        &rows::Spoiler,      Add<game::SpoilerPurchase>},
    {"GhabPelak",      &rows::GhabPelak,    Add<game::GhabPelakPurchase>},
    {"FarmoonCover",   &rows::FarmoonCover, Add<game::FarmoonCoverPurchase>},
    {"Horn",           &rows::Horn,         Add<game::HornPurchase>},
    {"PolicySiren",    &rows::PolicySiren,  Add<game::PolicySirenPurchase>},
    {"EmojiDashboard", &rows::Emoji,        Add<game::EmojiPurchase>},
    {"AvizAyneh",      &rows::AvizAyneh,    Add<game::AvizAynehPurchase>},
    {"Decal",          &rows::Decal,        Add<game::DecalPurchase>},
    {"Egzoz",          &rows::Egzoz,        Add<game::EgzozPurchase>},
    {"PolicyLight",    &rows::PolicyLight,  Add<game::PolicyLightPurchase>},
    {"BehindWindow",   &rows::BehindWindow, Add<game::BehindWindowPurchase>},
    {"BokselBand",     &rows::BokselBand,   Add<game::BokselBandPurchase>},
    {"Hood",           &rows::Hood,         Add<game::HoodPurchase>},
    {"Roof",           &rows::Roof,         Add<game::RoofPurchase>},
};
// clang-format on

ShopPanel BuildPanel(GameObject& parent, const ShopContext& context, const PartShopPrices& prices,
                     const PanelEntry& entry) {
    const game::PartShopRow& row = *entry.row;
    // May be null when no purchase key matches; the panel is still built, but with an empty title
    // and without being set as a seller.
    const game::PurchaseKey* key = game::ConfirmPurchaseItem::FindKey(row.purchaseKey);
    GameObject* panel =
        Panel(parent, std::string(entry.option) + "Panel", kBottom, {0.0f, 20.0f}, kStripSize, kBar, false);
    // The title reads from the right, as Persian does.
    Label(*panel, "Title", key ? std::string(key->title) : std::string(), kTopRight, {-20.0f, -10.0f},
          {360.0f, 44.0f}, 30)
        ->alignment = engine::TextAnchor::MiddleRight;

    game::PartShop* shop = entry.add(*panel);
    // Shops whose row has no purchase sound are not given the effect player.
    if (row.purchaseSound) shop->Effects = context.effects;
    shop->Dollars = context.dollars;
    shop->NotEnough = context.notEnough;
    shop->CarSelection = context.dealer;
    shop->PrevOption = MakeButton(*panel, "PrevOption", kPrevious, kLeft, {20.0f, -10.0f}, {150.0f, 110.0f});
    shop->NextOption = MakeButton(*panel, "NextOption", kNext, kRight, {-20.0f, -10.0f}, {150.0f, 110.0f});
    // Set before the buy button is made, because the button's first caption is the first price. A
    // shop without a list gets an empty caption instead of reading from an empty vector.
    shop->Prices = prices.Of(row.className);
    shop->BuyOption = MakeButton(*panel, "BuyOption", shop->Prices.empty() ? "" : shop->Prices.front(),
                                 kCentre, {0.0f, -45.0f}, {280.0f, 72.0f}, kBuy);

    // The plate shop gets a switch button where the other shops get a variant number, which starts
    // at "1".
    if (auto* frames = dynamic_cast<game::GhabPelakPurchase*>(shop)) {
        frames->ActivePelak =
            MakeButton(*panel, "ActivePelak", kShowPlate, kCentre, {-290.0f, -45.0f}, {240.0f, 72.0f});
    } else {
        shop->IndexState = Label(*panel, "IndexState", "1", kCentre, {0.0f, 40.0f}, {200.0f, 56.0f}, 36);
    }
    // Tests the common base, so horn and siren shops share the preview button. It spans x 180 to
    // 400: 40 from the buy button's edge at 140 and 50 from "next", which starts at 450 on the
    // 1240 wide strip.
    if (auto* sound = dynamic_cast<game::SoundPartShop*>(shop)) {
        // Between the buy button and "next", with a gap to each.
        sound->PlayHorn = MakeButton(*panel, "PlayHorn", kPlay, kCentre, {290.0f, -45.0f}, {220.0f, 72.0f});
        // The siren type is singled out by a second cast; any other sound shop gets the horn
        // clips.
        sound->Horns = dynamic_cast<game::PolicySirenPurchase*>(shop) ? SirenClipIds() : HornClipIds();
    }
    // Sits directly above the preview button, and is kept as an object so that it can be shown or
    // hidden whole.
    if (auto* siren = dynamic_cast<game::PolicySirenPurchase*>(shop))
        siren->SilentText =
            Label(*panel, "SilentText", kNoSiren, kCentre, {290.0f, 40.0f}, {260.0f, 50.0f}, 28)
                ->gameObject();

    // `seller` is a pointer to member: the key says which field of the purchase question receives
    // this shop. Without a purchase question in the context the step is skipped.
    if (context.purchase && key) context.purchase->*(key->seller) = shop;
    return ShopPanel{entry.option, panel, shop};
}

}  // namespace

std::vector<ShopPanel> BuildPartShopPanels(GameObject& parent, const ShopContext& context,
                                           const PartShopPrices& prices) {
    std::vector<ShopPanel> panels;
    panels.reserve(std::size(kPanels));
    // The result keeps the table's order.
    for (const PanelEntry& entry : kPanels) panels.push_back(BuildPanel(parent, context, prices, entry));
    return panels;
}

}  // namespace content
