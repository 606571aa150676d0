#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/boot/Dollar.h"

namespace engine {
class AdProvider;
}  // namespace engine

namespace game {

/// The garage's free coins for an advertisement, over the engine's advertising provider.
///
/// When it starts it configures the provider with `appID` and prepares `rewardedPlacement`. The
/// offer (`LoadReward`) shows the advertisement when one is loaded and otherwise prepares one
/// again. Showing pays 1,000 into "Bank" at once (when shown, not when watched to the end),
/// refreshes the wallet label, hides the offer's picture and text for the rest of the screen's
/// life and shows a toast, then shows the advertisement.
class RewardedAdHandler : public engine::Component {
    VORNIK_COMPONENT(RewardedAdHandler)
public:
    static constexpr int32_t kReward = 1000;

    /// The provider's application and rewarded placement ids (the "ad_app_id" and "ad_placement"
    /// settings, read when the component is created).
    std::string appID;
    std::string rewardedPlacement;
    Dollar* Dollars = nullptr;
    engine::Image* AdImage = nullptr;
    engine::Text* AdText = nullptr;
    std::string AddMoneyToastMessege;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// The offer button.
    void LoadReward();
    /// Pays and shows, when an advertisement is loaded; nothing otherwise.
    void ShowReward();

    /// The provider's callbacks, kept empty: the reward does not wait for them.
    void HandleAdLoaded(std::string_view placement) {}
    void HandleAdClosed(std::string_view placement) {}
    void HandleAdError(std::string_view placement, std::string_view message);

    static void Reflect(engine::TypeBuilder<RewardedAdHandler>& t) {
        t.Field("appID", &RewardedAdHandler::appID)
            .Field("rewardedPlacement", &RewardedAdHandler::rewardedPlacement)
            .Field("Dollars", &RewardedAdHandler::Dollars)
            .Field("AdImage", &RewardedAdHandler::AdImage)
            .Field("AdText", &RewardedAdHandler::AdText)
            .Field("AddMoneyToastMessege", &RewardedAdHandler::AddMoneyToastMessege)
            .Op("LoadReward", &RewardedAdHandler::LoadReward)
            .Op("ShowReward", &RewardedAdHandler::ShowReward);
    }

private:
    engine::AdProvider& Provider() const;
    /// The pay-out of the reward into "Bank" and the wallet label: the one place money moves here.
    void PayReward();
};

}  // namespace game
