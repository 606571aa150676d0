#include "game/extras/RewardedAdHandler.h"

#include "engine/core/Engine.h"
#include "engine/device/Adverts.h"
#include "engine/device/DeviceServices.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/boot/BuildSettings.h"
#include "game/boot/Dollar.h"
#include "game/boot/Purchase.h"

namespace game {

engine::AdProvider& RewardedAdHandler::Provider() const {
    return engine::Adverts::Of(engine()).provider();
}

void RewardedAdHandler::Awake() {
    appID = BuildSetting(engine(), "ad_app_id");
    rewardedPlacement = BuildSetting(engine(), "ad_placement");
}

void RewardedAdHandler::Start() {
    engine::Adverts& adverts = engine::Adverts::Of(engine());
    if (engine::Result<void> chosen = adverts.Use(BuildSetting(engine(), "ad_provider")); !chosen)
        engine().log().Write("RewardedAdHandler: " + chosen.error() + "; using '" + adverts.providerName() +
                             "'");
    engine::AdCallbacks callbacks;
    callbacks.loaded = [this](std::string_view placement) { HandleAdLoaded(placement); };
    callbacks.closed = [this](std::string_view placement) { HandleAdClosed(placement); };
    callbacks.error = [this](std::string_view placement, std::string_view message) {
        HandleAdError(placement, message);
    };
    adverts.provider().SetCallbacks(std::move(callbacks));
    if (engine::Result<void> configured = adverts.provider().Configure(appID); !configured)
        engine().log().Write("RewardedAdHandler: " + configured.error());
    adverts.provider().Prepare(rewardedPlacement);
}

void RewardedAdHandler::OnDestroy() {
    // The provider outlives the screen; its callbacks must not reach this component any more.
    if (auto* adverts = engine().GetSystem<engine::Adverts>()) adverts->provider().SetCallbacks({});
}

void RewardedAdHandler::HandleAdError(std::string_view placement, std::string_view message) {
    engine().log().Write("RewardedAdHandler: advert '" + std::string(placement) +
                         "': " + std::string(message));
}

void RewardedAdHandler::LoadReward() {
    if (Provider().IsLoaded(rewardedPlacement))
        ShowReward();
    else
        Provider().Prepare(rewardedPlacement);
}

void RewardedAdHandler::ShowReward() {
    if (!Provider().IsLoaded(rewardedPlacement)) return;
    PayReward();
    if (AdText) AdText->gameObject()->SetActive(false);
    if (AdImage) AdImage->gameObject()->SetActive(false);
    engine::DeviceServices::Of(engine()).ShowToast(AddMoneyToastMessege);
    if (engine::Result<void> shown = Provider().Show(rewardedPlacement); !shown)
        engine().log().Write("RewardedAdHandler: " + shown.error());
}

void RewardedAdHandler::PayReward() {
    Purchase::PayOut(kReward).By("RewardedAdHandler").Label(Dollars).Run(engine());
}

}  // namespace game
