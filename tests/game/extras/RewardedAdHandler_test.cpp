/*
 * Drives the free coins offer from preparing an advertisement to paying for it, first with the
 * local provider and then with one that records its calls. The handler configures the provider and
 * prepares its placement when it starts, the provider reports back, and a press pays if an
 * advertisement is loaded. With the local provider loading and showing take time, and time passes
 * through frames, so the tests advance the world by the provider's own durations. The handler is
 * added in a separate step so that a test can choose the provider first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/config/Settings.h"
#include "engine/core/Engine.h"
#include "engine/device/Adverts.h"
#include "engine/device/HeadlessDeviceServices.h"
#include "engine/device/LocalAdProvider.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/boot/BuildSettings.h"
#include "game/boot/DATA.h"
#include "game/boot/Dollar.h"
#include "game/boot/GameData.h"
#include "game/extras/RewardedAdHandler.h"
#include "tests/support/HeadlessWorld.h"

namespace {

using game::RewardedAdHandler;

// The garage's offer: the wallet label, the offer's picture and text, and the handler over the
// local provider, with "Bank" at 500.
struct AdWorld : testsupport::HeadlessWorld {
    explicit AdWorld(testsupport::WorldOptions options = testsupport::WorldOptions{}.WithStore())
        : HeadlessWorld(std::move(options)) {
        game::RegisterBuildSettings(buildSettings);
        // Starting at 500 makes one payment visible as 1500, and a second one would show as 2500.
        game::GameData::Of(engine).SetInt("Bank", 500);
        engine::GameObject* wallet = engine.CreateGameObject("Dollar");
        dollar = wallet->AddComponent<game::Dollar>();
        dollar->MoneyText = wallet->CreateChild("MoneyText")->AddComponent<engine::Text>();
        engine::GameObject* offer = engine.CreateGameObject("FreeCoins");
        image = offer->CreateChild("AdImage")->AddComponent<engine::Image>();
        text = offer->CreateChild("AdText")->AddComponent<engine::Text>();
    }
    // Call this after any change to the advert settings, because the frame at its end configures
    // the provider from them.
    void AddHandler() {
        handler = engine.FindIncludingInactive("FreeCoins")->AddComponent<RewardedAdHandler>();
        // The references are filled in before the frame below, so they are in place when the
        // component starts.
        handler->Dollars = dollar;
        handler->AdImage = image;
        handler->AdText = text;
        handler->AddMoneyToastMessege = "coins added";
        Frames(1);  // Start: configure and prepare
    }
    // The cast to a reference throws if another provider is in use, so a test cannot go on with
    // the wrong one.
    engine::LocalAdProvider& local() {
        return dynamic_cast<engine::LocalAdProvider&>(engine::Adverts::Of(engine).provider());
    }
    int32_t bank() { return game::GameData::Of(engine).GetInt("Bank"); }
    bool offerShown() const { return image->gameObject()->activeSelf() && text->gameObject()->activeSelf(); }
    // Converts seconds to frames of a sixtieth and adds one to step past the boundary: 1 s becomes
    // 61 frames.
    void Seconds(float s) { Frames(static_cast<int>(s * 60.0f) + 1); }

    game::Dollar* dollar = nullptr;
    engine::Image* image = nullptr;
    engine::Text* text = nullptr;
    RewardedAdHandler* handler = nullptr;
};

TEST(RewardedAdHandler, TheIdsComeFromTheSettingsAndThePlacementIsPreparedAtStart) {
    AdWorld w;
    w.AddHandler();
    EXPECT_EQ(w.handler->appID, game::BuildSetting(w.engine, "ad_app_id"));
    EXPECT_EQ(w.handler->rewardedPlacement, game::BuildSetting(w.engine, "ad_placement"));
    EXPECT_EQ(w.handler->appID.size(), 36u);
    EXPECT_EQ(w.handler->rewardedPlacement.size(), 36u);
    EXPECT_EQ(w.local().appId(), w.handler->appID);
    // One frame has passed since the placement was prepared, which is less than the loading time.
    EXPECT_FALSE(w.local().IsLoaded(w.handler->rewardedPlacement));
    w.Seconds(w.local().loadSeconds);
    EXPECT_TRUE(w.local().IsLoaded(w.handler->rewardedPlacement));
}

TEST(RewardedAdHandler, ALoadedAdvertPaysAThousandOnceHidesTheOfferAndShowsTheCard) {
    AdWorld w;
    w.AddHandler();
    w.Seconds(w.local().loadSeconds);
    w.handler->LoadReward();
    // No frame runs between the press and this check, so the payment happens inside the call and
    // does not wait for the card to close.
    EXPECT_EQ(w.bank(), 1500);
    EXPECT_EQ(w.dollar->MoneyText->text, "1,500");
    EXPECT_FALSE(w.image->gameObject()->activeSelf());
    EXPECT_FALSE(w.text->gameObject()->activeSelf());
    EXPECT_EQ(w.device->toasts, (std::vector<std::string>{"coins added"}));
    EXPECT_TRUE(w.local().showing());

    // Pressing again while the advertisement plays pays nothing: it has been used up.
    w.handler->LoadReward();
    // Both ways of asking are tried, since either could pay a second time.
    w.handler->ShowReward();
    EXPECT_EQ(w.bank(), 1500);
    EXPECT_EQ(w.device->toasts.size(), 1u);

    // The card covers the screen for a few seconds, then closes by itself.
    engine::GameObject* card = w.engine.Find("LocalAdCard");
    // The pointer serves this check alone; after the wait below the card can no longer be found.
    ASSERT_NE(card, nullptr);
    w.Seconds(w.local().showSeconds);
    EXPECT_FALSE(w.local().showing());
    EXPECT_EQ(w.engine.Find("LocalAdCard"), nullptr);
    // The offer stays hidden for the rest of the screen's life.
    w.Seconds(2.0f);
    EXPECT_FALSE(w.offerShown());
    EXPECT_EQ(w.bank(), 1500);
}

TEST(RewardedAdHandler, NothingLoadedPaysNothingAndPreparesAgain) {
    AdWorld w;
    w.AddHandler();
    w.handler->LoadReward();  // still loading
    EXPECT_EQ(w.bank(), 500);
    EXPECT_TRUE(w.offerShown());

    // Set while the first load is still running, so that load ends without an advertisement.
    w.local().noFill = true;
    w.Seconds(1.0f);
    EXPECT_FALSE(w.local().IsLoaded(w.handler->rewardedPlacement));
    EXPECT_TRUE(w.Logged("no advertisement to show"));
    w.handler->ShowReward();
    w.handler->LoadReward();  // prepares again
    EXPECT_EQ(w.bank(), 500);
    EXPECT_TRUE(w.offerShown());
    EXPECT_TRUE(w.device->toasts.empty());
    EXPECT_FALSE(w.local().showing());

    // No further press is needed: the last one already asked for another load, and the flag is
    // cleared before that load has ended.
    w.local().noFill = false;
    w.Seconds(w.local().loadSeconds);
    EXPECT_TRUE(w.local().IsLoaded(w.handler->rewardedPlacement));
    w.handler->LoadReward();
    EXPECT_EQ(w.bank(), 1500);
}

// A provider of another kind, as a network one would be: only a name and a class.
struct RecordingProvider : engine::AdProvider {
    // The log is borrowed from the test, which can then read the calls without reaching into the
    // provider.
    explicit RecordingProvider(std::vector<std::string>& calls) : calls(calls) {}
    engine::Result<void> Configure(std::string_view appId) override {
        calls.push_back("configure " + std::string(appId));
        return {};
    }
    void Prepare(std::string_view placement) override {
        calls.push_back("prepare " + std::string(placement));
        // Set before the announcement on the next line, so a listener that asks IsLoaded from its
        // callback gets true. Everything here finishes inside the call, so a test need not wait
        // for a load.
        loaded = true;
        Loaded(placement);
    }
    bool IsLoaded(std::string_view) const override { return loaded; }
    engine::Result<void> Show(std::string_view placement) override {
        calls.push_back("show " + std::string(placement));
        // The advertisement counts as used before Closed is announced, so a listener asking at
        // that moment does not find it still loaded.
        loaded = false;
        Closed(placement);
        return {};
    }
    std::vector<std::string>& calls;
    bool loaded = false;
};

TEST(RewardedAdHandler, AnotherProviderPlugsInByNameWithoutTouchingTheGame) {
    AdWorld w(testsupport::WorldOptions{}.WithStore().WithSettings());
    std::vector<std::string> calls;
    engine::Adverts::Of(w.engine).Register(
        "recording", [&calls](engine::Engine&) { return std::make_unique<RecordingProvider>(calls); });
    // The provider must be registered under this name before the handler starts, because starting
    // is when the setting takes effect.
    ASSERT_TRUE(w.buildSettings.Override("ad_provider=recording"));
    ASSERT_TRUE(w.buildSettings.Override("ad_app_id=11111111-2222-3333-4444-555555555555"));
    w.AddHandler();
    EXPECT_EQ(engine::Adverts::Of(w.engine).providerName(), "recording");
    w.handler->LoadReward();
    EXPECT_EQ(w.bank(), 1500);
    const std::string placement = game::BuildSetting(w.engine, "ad_placement");
    // The whole list is compared, so a second configure, or another prepare after closing, would
    // fail here too.
    EXPECT_EQ(calls, (std::vector<std::string>{"configure 11111111-2222-3333-4444-555555555555",
                                               "prepare " + placement, "show " + placement}));

    // An unknown name keeps the provider in use and says so.
    EXPECT_FALSE(engine::Adverts::Of(w.engine).Use("nowhere"));
    EXPECT_EQ(engine::Adverts::Of(w.engine).providerName(), "recording");
}

TEST(RewardedAdHandler, TheProviderNoLongerReachesAHandlerThatIsGone) {
    AdWorld w;
    w.AddHandler();
    w.engine.Destroy(w.handler);
    // Gives the engine a frame to finish the destruction before the provider is used again.
    w.Frames(1);
    w.local().noFill = true;
    // Called directly because no handler is left to ask; with noFill set, the load is bound to end
    // in the error path.
    w.local().Prepare(game::BuildSetting(w.engine, "ad_placement"));
    w.Seconds(1.0f);  // the error callback has nobody to call; nothing breaks
    // Looks for the handler's own message, so anything the provider logs itself does not matter
    // here.
    EXPECT_FALSE(w.Logged("RewardedAdHandler: advert"));
}

}  // namespace
