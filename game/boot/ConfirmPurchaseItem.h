#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/reflect/Reflect.h"
#include "engine/ui/Text.h"

namespace game {

class Seller;
class ConfirmPurchaseItem;

/// One purchase key: the title put into the question and the seller field whose buy routine
/// the yes button runs.
struct PurchaseKey {
    std::string_view key;
    std::string_view title;  // Persian, shaped, visual order
    engine::Component* ConfirmPurchaseItem::*seller;
};

/// The purchase question of a scene that sells. A seller calls `Instance->Show(key)`; yes runs
/// that key's seller's `ConfirmBuy`, no only closes the question. `Instance` is the latest
/// instance made and is cleared when that one is destroyed, so it never outlives its scene.
class ConfirmPurchaseItem : public engine::Component {
    VORNIK_COMPONENT(ConfirmPurchaseItem)
public:
    static ConfirmPurchaseItem* Instance;

    engine::GameObject* Dialog = nullptr;
    /// The purchase key of the pending purchase.
    std::string SN;
    engine::Text* YouWant = nullptr;
    /// The last question built.
    std::string output;

    // One seller per kind, set by the scene; each must be a component implementing Seller.
    // A reference that is not set is never used.
    engine::Component* CarSelection = nullptr;
    engine::Component* RingPurchaseScript = nullptr;
    engine::Component* SpoilerPurchaseScript = nullptr;
    engine::Component* FarmoonCoverPurchaseScript = nullptr;
    engine::Component* PelakPurchaseScript = nullptr;
    engine::Component* HornPurchaseScript = nullptr;
    engine::Component* BodyColorPurchaseScript = nullptr;
    engine::Component* RimColorPurchaseScript = nullptr;
    engine::Component* SpoilerColorPurchaseScript = nullptr;
    engine::Component* InteriorColorPurchaseScript = nullptr;
    engine::Component* WindowColorPurchaseScript = nullptr;
    engine::Component* SuspensionPurchaseScript = nullptr;
    engine::Component* HeadLightColorPurchaseScript = nullptr;
    engine::Component* HeadLightTimerPurchaseScript = nullptr;
    engine::Component* DecalPurchaseScript = nullptr;
    engine::Component* DecalColorPurchaseScript = nullptr;
    engine::Component* EgzozPurchaseScript = nullptr;
    engine::Component* BehindWindowPurchaseScript = nullptr;
    engine::Component* BokselBandPurchaseScript = nullptr;
    engine::Component* HoodPurchaseScript = nullptr;
    engine::Component* RoofPurchaseScript = nullptr;
    engine::Component* PolicyLightPurchaseScript = nullptr;
    engine::Component* PolicySirenPurchaseScript = nullptr;
    engine::Component* NeonLightPurchaseScript = nullptr;
    engine::Component* GhabPelakPurchaseScript = nullptr;
    engine::Component* InstallDoodzaPurchaseScript = nullptr;
    engine::Component* DoodzaColorPurchaseScript = nullptr;
    engine::Component* EmojiPurchaseScript = nullptr;
    engine::Component* AvizAynehPurchaseScript = nullptr;
    engine::Component* Airport = nullptr;

    /// Asks the question for one purchase key: stores it in SN, builds the question into
    /// `output` and `YouWant`, shows Dialog. An unknown key is logged and shows nothing.
    void Show(std::string ScriptName);
    /// Yes: the matching seller's ConfirmBuy (when set), then hides Dialog.
    void AcceptPurchase();
    /// No: hides Dialog; nothing is charged.
    void DeclinePurchase();

    /// Every purchase key, in the design's order.
    static std::span<const PurchaseKey> Keys();
    static const PurchaseKey* FindKey(std::string_view key);
    /// The question for a title: `DATA::YouWantThis` with "(A)" replaced by it.
    static std::string Question(std::string_view title);

    void Awake() override;
    void OnDestroy() override;

    static void Reflect(engine::TypeBuilder<ConfirmPurchaseItem>& t);
};

}  // namespace game
