/*
 * Asks the player to confirm a purchase and passes a yes on to the component that sells the item.
 * A fixed table ties each purchase key to a title and to a pointer to the member that holds its
 * seller. Show looks up the key, remembers it in SN and opens the dialog; AcceptPurchase looks up
 * SN again and follows the member pointer on this instance. A new kind of purchase therefore needs
 * a seller field, a table row and an entry in Reflect.
 */
#include "game/boot/ConfirmPurchaseItem.h"

#include <array>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/ui/Text.h"
#include "game/boot/DATA.h"
#include "game/boot/Seller.h"

namespace game {
namespace {

// clang-format off
const std::array<PurchaseKey, 30> kKeys = {{
    {"Buy_Car", "ﻦﯿﺷﺎﻣ", &ConfirmPurchaseItem::CarSelection},
    {"Buy_BehindWindow", "ﺐﺴﭼﺮﺑ", &ConfirmPurchaseItem::BehindWindowPurchaseScript},
    {"Buy_BodyColor", "ﻪﻧﺪﺑ ﮓﻧﺭ", &ConfirmPurchaseItem::BodyColorPurchaseScript},
    {"Buy_BokselBand", "ﺪﻨﺑ ﻞﺴﮑﺑ", &ConfirmPurchaseItem::BokselBandPurchaseScript},
    {"Buy_DecalColor", "ﺐﺴﭼﺮﺑ ﮓﻧﺭ", &ConfirmPurchaseItem::DecalColorPurchaseScript},
    {"Buy_Decal", "ﻪﻧﺪﺑ ﺐﺴﭼﺮﺑ", &ConfirmPurchaseItem::DecalPurchaseScript},
    {"Buy_DoodzaColor", "ﺍﺯﺩﻭﺩ ﮓﻧﺭ", &ConfirmPurchaseItem::DoodzaColorPurchaseScript},
    {"Buy_Egzoz", "ﺯﻭﺰﮔﺍ", &ConfirmPurchaseItem::EgzozPurchaseScript},
    {"Buy_Emoji", "ﯽﺟﻮﻤﯾﺍ", &ConfirmPurchaseItem::EmojiPurchaseScript},
    {"Buy_AvizAyneh", "ﺰﯾﻭﺁ", &ConfirmPurchaseItem::AvizAynehPurchaseScript},
    {"Buy_FarmoonCover", "ﻥﺎﻣﺮﻓﺭﻭﺩ", &ConfirmPurchaseItem::FarmoonCoverPurchaseScript},
    {"Buy_GhabPelak", "ﮎﻼﭘ", &ConfirmPurchaseItem::GhabPelakPurchaseScript},
    {"Buy_HeadLightColor", "ﺖﯾﻻﺪﻫ ﮓﻧﺭ", &ConfirmPurchaseItem::HeadLightColorPurchaseScript},
    {"Buy_HeadLightTimer", "ﺭﺍﺩ ﺮﻤﯾﺎﺗ", &ConfirmPurchaseItem::HeadLightTimerPurchaseScript},
    {"Buy_Hood", "ﺩﻭﻮﻫ", &ConfirmPurchaseItem::HoodPurchaseScript},
    {"Buy_Horn", "ﻕﻮﺑ", &ConfirmPurchaseItem::HornPurchaseScript},
    {"Buy_Doodza", "ﺍﺯﺩﻭﺩ", &ConfirmPurchaseItem::InstallDoodzaPurchaseScript},
    {"Buy_InteriorColor", "ﯽﻠﺧﺍﺩ ﮓﻧﺭ", &ConfirmPurchaseItem::InteriorColorPurchaseScript},
    {"Buy_NeonColor", "ﻥﻮﺌﻧ ﮓﻧﺭ", &ConfirmPurchaseItem::NeonLightPurchaseScript},
    {"Buy_PelakNumber", "ﮎﻼﭘ ﻩﺭﺎﻤﺷ", &ConfirmPurchaseItem::PelakPurchaseScript},
    {"Buy_PolicyLight", "ﯽﺴﯿﻠﭘ ﻍﺍﺮﭼ", &ConfirmPurchaseItem::PolicyLightPurchaseScript},
    {"Buy_PolicySiren", "ﯽﺴﯿﻠﭘ ﺮﯾﮊﺁ", &ConfirmPurchaseItem::PolicySirenPurchaseScript},
    {"Buy_RimColor", "ﮓﻨﯾﺭ ﮓﻧﺭ", &ConfirmPurchaseItem::RimColorPurchaseScript},
    {"Buy_Ring", "ﮓﻨﯾﺭ", &ConfirmPurchaseItem::RingPurchaseScript},
    {"Buy_Roof", "ﯽﻔﻘﺳﻭﺭ", &ConfirmPurchaseItem::RoofPurchaseScript},
    {"Buy_SpoilerColor", "ﻪﻟﺎﺑ ﮓﻧﺭ", &ConfirmPurchaseItem::SpoilerColorPurchaseScript},
    {"Buy_Spoiler", "ﻪﻟﺎﺑ", &ConfirmPurchaseItem::SpoilerPurchaseScript},
    {"Buy_Suspension", "ﻉﺎﻔﺗﺭﺍ", &ConfirmPurchaseItem::SuspensionPurchaseScript},
    {"Buy_WindowColor", "ﻪﺸﯿﺷ ﮓﻧﺭ", &ConfirmPurchaseItem::WindowColorPurchaseScript},
    {"Buy_Airport", "ﻪﻠﺣﺮﻣ", &ConfirmPurchaseItem::Airport},
}};
// clang-format on

}  // namespace

ConfirmPurchaseItem* ConfirmPurchaseItem::Instance = nullptr;

std::span<const PurchaseKey> ConfirmPurchaseItem::Keys() {
    return kKeys;
}

// A linear search over the small table. The result points into static data, so it stays valid for
// the whole run; an unknown key gives null.
const PurchaseKey* ConfirmPurchaseItem::FindKey(std::string_view key) {
    for (const PurchaseKey& k : kKeys)
        if (k.key == key) return &k;
    return nullptr;
}

// Replaces the first "(A)" only. With a template "Buy (A)?" and the title "Horn" the result would
// be "Buy Horn?"; a template without the marker comes back unchanged.
std::string ConfirmPurchaseItem::Question(std::string_view title) {
    std::string question = DATA::YouWantThis;
    const auto at = question.find("(A)");
    if (at != std::string::npos) question.replace(at, 3, title);
    return question;
}

// A later instance takes over from an earlier one without any notice to it.
void ConfirmPurchaseItem::Awake() {
    Instance = this;
}

void ConfirmPurchaseItem::OnDestroy() {
    // The test matters when scenes overlap: if B woke after A, destroying A must not clear the
    // pointer to B.
    if (Instance == this) Instance = nullptr;
}

void ConfirmPurchaseItem::Show(std::string ScriptName) {
    // Checked before anything changes, so an unknown key leaves the previous question and SN as
    // they were.
    const PurchaseKey* key = FindKey(ScriptName);
    if (!key) {
        engine().log().Write("ConfirmPurchaseItem: unknown purchase key \"" + ScriptName + "\"");
        return;
    }
    // ScriptName is empty or unspecified after the move; key stays usable because it points into
    // the table and not into the string.
    SN = std::move(ScriptName);
    output = Question(key->title);
    // The text and the dialog are optional references, and either can be missing without stopping
    // the other.
    if (YouWant) YouWant->text = output;
    if (Dialog) Dialog->SetActive(true);
}

void ConfirmPurchaseItem::AcceptPurchase() {
    if (const PurchaseKey* key = FindKey(SN)) {
        // The row holds a pointer to a member, not to an object, so this reads the field of this
        // very instance. An unset field ends the purchase quietly.
        if (engine::Component* seller = this->*(key->seller)) {
            // The fields are typed as plain components so that the scene can set them; whether one
            // can sell is found out only here. One that does not implement Seller is logged and
            // nothing is bought.
            auto* buyer = dynamic_cast<Seller*>(seller);
            if (!buyer)
                engine().log().Write("ConfirmPurchaseItem: " + seller->TypeName() + " set for " + SN +
                                     " sells nothing (no ConfirmBuy)");
            else
                buyer->ConfirmBuy();
        }
    }
    // Runs whatever happened above, so the question closes even when no seller was found. It also
    // comes after ConfirmBuy, so a dialog that the seller reopened on this instance would be
    // hidden again.
    if (Dialog) Dialog->SetActive(false);
}

// SN and output keep their values; only the next successful Show replaces them.
void ConfirmPurchaseItem::DeclinePurchase() {
    if (Dialog) Dialog->SetActive(false);
}

// Exposes the fields by name, so that a scene can fill in the references, and the methods as named
// operations. A seller field left out of this list would not be reflected, even with a row in the
// key table.
void ConfirmPurchaseItem::Reflect(engine::TypeBuilder<ConfirmPurchaseItem>& t) {
    VORNIK_FIELDS(t, Dialog, SN, YouWant, output, CarSelection, RingPurchaseScript, SpoilerPurchaseScript,
                  FarmoonCoverPurchaseScript, PelakPurchaseScript, HornPurchaseScript,
                  BodyColorPurchaseScript, RimColorPurchaseScript, SpoilerColorPurchaseScript,
                  InteriorColorPurchaseScript, WindowColorPurchaseScript, SuspensionPurchaseScript,
                  HeadLightColorPurchaseScript, HeadLightTimerPurchaseScript, DecalPurchaseScript,
                  DecalColorPurchaseScript, EgzozPurchaseScript, BehindWindowPurchaseScript,
                  BokselBandPurchaseScript, HoodPurchaseScript, RoofPurchaseScript, PolicyLightPurchaseScript,
                  PolicySirenPurchaseScript, NeonLightPurchaseScript, GhabPelakPurchaseScript,
                  InstallDoodzaPurchaseScript, DoodzaColorPurchaseScript, EmojiPurchaseScript,
                  AvizAynehPurchaseScript, Airport);
    // The operation names are plain strings, separate from the C++ names, so renaming a method
    // does not rename its operation.
    t.Op("Show", &ConfirmPurchaseItem::Show)
        .Op("AcceptPurchase", &ConfirmPurchaseItem::AcceptPurchase)
        .Op("DeclinePurchase", &ConfirmPurchaseItem::DeclinePurchase);
}

}  // namespace game
