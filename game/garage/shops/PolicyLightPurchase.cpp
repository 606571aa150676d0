/*
 * Previews police light bars through the PolicyLight found under each bar of the car on screen.
 * AfterUpdateUI lights what the current variant wears, and leaving the panel runs the counterpart
 * that turns the flares off. Both set IsActive to a known value before calling
 * ActiveAndDeactiveLight.
 */
#include "game/garage/shops/PolicyLightPurchase.h"

#include "game/drive/PolicyLight.h"
#include "game/garage/shops/PartShopReflect.h"

namespace game {

PolicyLight* PolicyLightPurchase::BarLight(Customizeation_V3& dress, int n) const {
    engine::GameObject* bar = dress.PolicyChild(n);
    return bar ? bar->GetComponentInChildren<PolicyLight>(true) : nullptr;
}

void PolicyLightPurchase::AfterUpdateUI() {
    if (index < 1) return;
    Customizeation_V3& dress = ShownDress();
    // Variant 4 gives the range 4 to 4, while variant 5 gives 1 to 3, as it has no bar of its own.
    const int first = index < TripleBar ? index : 1;
    const int last = index < TripleBar ? index : 3;
    for (int n = first; n <= last; ++n)
        if (PolicyLight* light = BarLight(dress, n)) {
            light->IsActive = false;
            light->ActiveAndDeactiveLight();
        }
}

void PolicyLightPurchase::DeactiveAllFlaresWhenInGarageBackToCustomization() {
    if (index <= 0) return;
    Customizeation_V3& dress = ShownDress();
    for (int n = 1; n <= 4; ++n)
        if (PolicyLight* light = BarLight(dress, n)) {
            light->IsActive = true;
            light->ActiveAndDeactiveLight();
        }
}

void PolicyLightPurchase::Reflect(engine::TypeBuilder<PolicyLightPurchase>& t) {
    partshops::ReflectPartShop(t, partshops::PolicyLight);
    t.Op("DeactiveAllFlaresWhenInGarageBackToCustomization",
         &PolicyLightPurchase::DeactiveAllFlaresWhenInGarageBackToCustomization);
}

}  // namespace game
