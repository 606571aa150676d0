// What the horn, siren, light-bar and plate-frame shops do beyond the other part shops.
#include <gtest/gtest.h>

#include <map>

#include "game/garage/shops/GhabPelakPurchase.h"
#include "game/garage/shops/PolicyLightPurchase.h"
#include "game/garage/shops/SoundPartShop.h"
#include "tests/game/garage/partshops/PartShopWorld.h"

namespace partshoptest {
namespace {

// The active flag of every object of the car on screen, by path.
std::map<std::string, bool> LookOf(GameObject& car) {
    // Walks the whole tree with an explicit stack. The order of the visit does not matter because
    // the map sorts by path, and inactive objects are recorded as well, so two looks are equal
    // only when every flag is.
    std::map<std::string, bool> look;
    std::vector<GameObject*> open{&car};
    while (!open.empty()) {
        GameObject* o = open.back();
        open.pop_back();
        look[o->path()] = o->activeSelf();
        for (size_t i = 0; i < o->childCount(); ++i) open.push_back(o->GetChild(i));
    }
    return look;
}

// Casting to a reference throws std::bad_cast for an option whose shop plays no sound, so a wrong
// option name fails at once.
engine::AudioSource& PreviewOf(PartShopWorld& w, std::string_view option) {
    return dynamic_cast<game::SoundPartShop&>(w.Shop(option)).PreviewSource();
}

// ---- Horn and siren ----

class SoundShops : public ::testing::TestWithParam<const char*> {};

// Runs with an empty wallet and an unowned variant, then checks that listening neither costs
// anything nor raises the purchase question.
TEST_P(SoundShops, PreviewPlaysTheShownSoundOwnedOrNot) {
    PartShopWorld w;
    const char* option = GetParam();
    w.Open(option);
    w.Click(option, "NextOption");
    ASSERT_FALSE(w.Owned(option, 1));
    w.Click(option, "PlayHorn");
    const engine::AudioSource& source = PreviewOf(w, option);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(source.clip.name, std::string(option) == "Horn" ? "gen:horn-01" : "gen:siren-01");
    EXPECT_EQ(w.Bank(), 0);
    EXPECT_FALSE(w.purchase->Dialog->activeSelf());
}

// Owns variant 1 and pages 0, 1, 2 and back to 1. The look is taken after the panel is opened, so
// what opening does is not counted as a change by paging.
TEST_P(SoundShops, PagingLeavesTheCarAsItIs) {
    PartShopWorld w;
    const char* option = GetParam();
    w.data().SetBool(w.Key(option, 1), true);
    w.Open(option);
    const auto before = LookOf(*w.dealer->shownCar());
    w.Click(option, "NextOption");
    w.Click(option, "NextOption");
    w.Click(option, "PrevOption");
    EXPECT_EQ(LookOf(*w.dealer->shownCar()), before);
    // Variant 2 was passed without being owned, so the stored choice is 1 when paging ends there.
    EXPECT_EQ(w.Worn(option), 1) << "an owned sound is still worn when shown";
    EXPECT_EQ(PreviewOf(w, option).playCount, 0) << "paging plays nothing";
}

// Runs both tests above for each of the two sound shops; the parameter is the option's name.
INSTANTIATE_TEST_SUITE_P(HornAndSiren, SoundShops, ::testing::Values("Horn", "PolicySiren"));

// Goes to variant 1 and back, so the label has to return and not just disappear. The horn panel
// has no such label.
TEST(SirenShop, TheSilentLabelShowsOnlyForVariantZero) {
    PartShopWorld w;
    w.Open("PolicySiren");
    GameObject* silent = w.Find("PolicySiren", "SilentText");
    EXPECT_TRUE(silent->activeSelf());
    w.Click("PolicySiren", "NextOption");
    EXPECT_FALSE(silent->activeSelf());
    w.Click("PolicySiren", "PrevOption");
    EXPECT_TRUE(silent->activeSelf());
    EXPECT_EQ(w.Find("Horn", "SilentText"), nullptr);
}

TEST(SirenShop, PagingSilencesAPlayingPreview) {
    PartShopWorld w;
    w.Open("PolicySiren");
    // Paging back from variant 0 wraps round to the last siren, which has a sound to play; variant
    // 0 itself is silent.
    w.Click("PolicySiren", "PrevOption");
    w.Click("PolicySiren", "PlayHorn");
    ASSERT_TRUE(PreviewOf(w, "PolicySiren").isPlaying());
    w.Click("PolicySiren", "NextOption");
    EXPECT_FALSE(PreviewOf(w, "PolicySiren").isPlaying());
    // The clip is dropped as well as stopped, so no earlier siren stays loaded for the newly shown
    // variant.
    EXPECT_FALSE(PreviewOf(w, "PolicySiren").clip);
}

// The stock siren has an empty clip name, so pressing the preview button must leave the source
// idle.
TEST(SirenShop, PreviewOfVariantZeroIsSilence) {
    PartShopWorld w;
    w.Open("PolicySiren");
    w.Click("PolicySiren", "PlayHorn");
    EXPECT_FALSE(PreviewOf(w, "PolicySiren").isPlaying());
}

// Unlike the siren shop, the horn shop leaves the sound alone: variant 1 is on screen while the
// source still holds the clip of variant 0.
TEST(HornShop, PagingKeepsAPreviewPlaying) {
    PartShopWorld w;
    w.Open("Horn");
    w.Click("Horn", "PlayHorn");
    w.Click("Horn", "NextOption");
    EXPECT_TRUE(PreviewOf(w, "Horn").isPlaying());
    EXPECT_EQ(PreviewOf(w, "Horn").clip.name, "gen:horn-00");
}

// ---- Police light bars ----

struct BarState {
    bool shown;
    bool lit;  // either flare on
};

// Reads bar n of the car on screen. Either flare counts as lit because the two alternate while the
// bar flashes, so asking for one colour would depend on the moment.
BarState Bar(PartShopWorld& w, int n) {
    GameObject* bar = w.ShownDress().PolicyChild(n);
    auto* light = bar->GetComponent<game::PolicyLight>();
    return {bar->activeSelf(), light->RedFlare->activeSelf() || light->BlueFlare->activeSelf()};
}

// Steps through variants 1 to 4, where the variant number is also the number of the bar shown.
TEST(PolicyLightShop, EachSingleBarLightsWhenShown) {
    PartShopWorld w;
    w.Open("PolicyLight");
    for (int n = 1; n <= 4; ++n) {
        w.Click("PolicyLight", "NextOption");
        EXPECT_TRUE(Bar(w, n).shown) << n;
        EXPECT_TRUE(Bar(w, n).lit) << n;
        EXPECT_TRUE(w.ShownDress().PolicyChild(n)->GetComponent<game::PolicyLight>()->IsActive) << n;
    }
}

TEST(PolicyLightShop, VariantFiveLightsBarsOneToThreeAndLeavingSwitchesEveryFlareOff) {
    PartShopWorld w;
    w.Open("PolicyLight");
    // One step back from variant 0 wraps to 5, the combined variant.
    w.Click("PolicyLight", "PrevOption");
    ASSERT_EQ(w.Shop("PolicyLight").index, 5);
    for (int n = 1; n <= 3; ++n) {
        EXPECT_TRUE(Bar(w, n).shown) << n;
        EXPECT_TRUE(Bar(w, n).lit) << n;
    }
    EXPECT_FALSE(Bar(w, 4).shown);
    // Long enough for the flares to have gone through several 0.1-second phases, so leaving
    // happens in the middle of flashing.
    w.Seconds(0.35f);

    dynamic_cast<game::PolicyLightPurchase&>(w.Shop("PolicyLight"))
        .DeactiveAllFlaresWhenInGarageBackToCustomization();
    // Waits again before looking, so a flashing routine that survived would have had time to light
    // a flare.
    w.Seconds(0.35f);
    for (int n = 1; n <= 4; ++n) {
        EXPECT_FALSE(Bar(w, n).lit) << n;
        EXPECT_FALSE(w.ShownDress().PolicyChild(n)->GetComponent<game::PolicyLight>()->IsActive) << n;
    }
}

// Bar 2 is marked active by hand while variant 0 is chosen. Leaving must keep that mark, which
// shows that the switch-off is skipped for the stock variant.
TEST(PolicyLightShop, LeavingFromTheStockVariantTouchesNoBar) {
    PartShopWorld w;
    w.Open("PolicyLight");
    auto* light = w.ShownDress().PolicyChild(2)->GetComponent<game::PolicyLight>();
    light->IsActive = true;  // as a drive that left it switched on
    dynamic_cast<game::PolicyLightPurchase&>(w.Shop("PolicyLight"))
        .DeactiveAllFlaresWhenInGarageBackToCustomization();
    EXPECT_TRUE(light->IsActive);
}

// ---- The light bar's flares ----

struct LightWorld {
    // Must stay declared before light: members are initialised in declaration order, and light is
    // looked up in this world.
    PartShopWorld w;
    game::PolicyLight* light = w.ShownDress().PolicyChild(1)->GetComponent<game::PolicyLight>();
    std::pair<bool, bool> Flares() const {
        return {light->RedFlare->activeSelf(), light->BlueFlare->activeSelf()};
    }
};

// Both flares are on at the moment of switching on, and the alternation starts with red after the
// first tenth of a second.
TEST(PolicyLight, FlashesRedThenBlueEveryTenthOfASecondUntilSwitchedOff) {
    LightWorld l;
    // Shows bar 1 first, because a hidden bar starts no flashing.
    l.w.ShownDress().ChangePolicyLight(1);
    l.light->ActiveAndDeactiveLight();
    EXPECT_TRUE(l.light->IsActive);
    EXPECT_EQ(l.Flares(), std::make_pair(true, true));
    // Frames of 1/60 s, looked at in the middle of each 0.1-s phase.
    l.w.Frames(9);
    EXPECT_EQ(l.Flares(), std::make_pair(true, false));
    l.w.Frames(6);
    EXPECT_EQ(l.Flares(), std::make_pair(false, true));
    l.w.Frames(6);
    EXPECT_EQ(l.Flares(), std::make_pair(true, false));

    l.light->ActiveAndDeactiveLight();
    EXPECT_FALSE(l.light->IsActive);
    EXPECT_EQ(l.Flares(), std::make_pair(false, false));
    // Three phases' worth of time, so flashing that carried on would be noticed.
    l.w.Seconds(0.3f);
    EXPECT_EQ(l.Flares(), std::make_pair(false, false));
}

TEST(PolicyLight, SwitchingOnAgainKeepsOneFlashingRoutine) {
    LightWorld l;
    l.w.ShownDress().ChangePolicyLight(1);
    const size_t before = l.w.engine.runningRoutineCount();
    for (int i = 0; i < 3; ++i) {
        // Clearing the flag by hand makes the next call switch on again instead of off, while the
        // routine of the previous pass may still be running. Three such passes may add only one
        // routine in total.
        l.light->IsActive = false;
        l.light->ActiveAndDeactiveLight();
        l.w.Frames(3);
    }
    EXPECT_EQ(l.w.engine.runningRoutineCount(), before + 1);
}

TEST(PolicyLight, AHiddenBarDoesNotFlash) {
    LightWorld l;
    l.w.ShownDress().ChangePolicyLight(2);  // bar 1 hidden
    const size_t before = l.w.engine.runningRoutineCount();
    // The flag is set even so; only the routine is withheld, hence the unchanged count.
    l.light->ActiveAndDeactiveLight();
    EXPECT_TRUE(l.light->IsActive);
    EXPECT_EQ(l.w.engine.runningRoutineCount(), before);
}

// ---- Plate frames ----

TEST(GhabPelakShop, ThePlateSwitchFlipsBetweenShownAndRemovedForFree) {
    PartShopWorld w;
    w.data().SetInt("Bank", 500);
    w.Open("GhabPelak");
    // Car 3 is the one the world selects when it is built.
    const std::string key = game::DATA::CarKey(3, game::DATA::Option_ActivePelak);
    game::Customizeation_V3& car = w.ShownDress();
    // The stored value means removed, so 1 goes with both plates hidden and 0 with both shown. The
    // third click shows that the switch keeps flipping.
    for (int expected : {1, 0, 1}) {
        w.Click("GhabPelak", "ActivePelak");
        EXPECT_EQ(w.data().GetInt(key), expected);
        EXPECT_EQ(car.PelakFront->activeSelf(), expected == 0);
        EXPECT_EQ(car.PelakRear->activeSelf(), expected == 0);
    }
    EXPECT_EQ(w.Bank(), 500);
    EXPECT_FALSE(w.purchase->Dialog->activeSelf());
    EXPECT_EQ(w.Shop("GhabPelak").index, 0) << "the switch does not depend on the frame";
}

// The field is absent from the shop's type as well as from the panel, so a script cannot ask for
// it either.
TEST(GhabPelakShop, HasNoVariantNumber) {
    PartShopWorld w;
    w.Open("GhabPelak");
    EXPECT_EQ(w.Find("GhabPelak", "IndexState"), nullptr);
    EXPECT_EQ(w.Shop("GhabPelak").Type().FindField("IndexState"), nullptr);
    EXPECT_NE(w.Shop("GhabPelak").Type().FindField("ActivePelak"), nullptr);
}

}  // namespace
}  // namespace partshoptest
