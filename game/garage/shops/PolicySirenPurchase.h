#pragma once

#include "game/garage/shops/SoundPartShop.h"

namespace game {

/// The shop of police sirens. Variant 0 is no siren: `SilentText` says so while it is shown.
/// Paging silences a preview that is playing.
class PolicySirenPurchase final : public SoundPartShop {
    VORNIK_COMPONENT(PolicySirenPurchase)
public:
    PolicySirenPurchase() : SoundPartShop(partshops::PolicySiren) {}

    engine::GameObject* SilentText = nullptr;

    static void Reflect(engine::TypeBuilder<PolicySirenPurchase>& t);

protected:
    void AfterPaging() override { StopPreview(); }
    void BeforeUpdateUI() override;
};

}  // namespace game
