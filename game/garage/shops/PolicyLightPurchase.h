#pragma once

#include "game/garage/shops/PartShop.h"

namespace game {

class PolicyLight;

/// The shop of police light bars. Showing bar 1 to 4 switches that bar's flares on as a preview;
/// variant 5 is bars 1, 2 and 3 together, all three lit.
class PolicyLightPurchase final : public PartShop {
    VORNIK_COMPONENT(PolicyLightPurchase)
public:
    /// The variant that wears three bars at once.
    static constexpr int TripleBar = 5;

    PolicyLightPurchase() : PartShop(partshops::PolicyLight) {}

    /// Leaving the panel: every bar's flares off (nothing when the stock variant is shown).
    void DeactiveAllFlaresWhenInGarageBackToCustomization();

    static void Reflect(engine::TypeBuilder<PolicyLightPurchase>& t);

protected:
    void AfterUpdateUI() override;

private:
    // The flares of bar n of the car on screen, or null when that bar has none.
    PolicyLight* BarLight(Customizeation_V3& dress, int n) const;
};

}  // namespace game
