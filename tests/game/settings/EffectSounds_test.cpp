/*
 * Calls each effect operation of the settings screen and checks which clip lands on the one shared
 * audio source, how often it plays and at what volume. Operations are called by name through the
 * engine's reflection and matched with the content table of clips. The fixture gives each test a
 * fresh screen; stored volumes must be set before Open().
 */
#include <gtest/gtest.h>

#include <string>

#include "content/settings/EffectClips.h"
#include "engine/reflect/TypeInfo.h"
#include "game/settings/EffectSounds.h"
#include "tests/game/settings/SettingsWorld.h"

namespace settingstest {
namespace {

struct EffectsTest : ::testing::Test {
    ScreenWorld w;
    game::EffectSounds& effects() { return *w.screen.effects; }
    engine::AudioSource& source() { return *w.screen.effects->audioSource; }
};

TEST_F(EffectsTest, EveryOperationPlaysItsOwnClipFromTheStart) {
    const std::vector<std::pair<const char*, const char*>> operations = {
        {"SprayRimPlay", "SprayRim"},
        {"SprayBodyPlay", "SprayBody"},
        {"ChangeRingPlay", "ChangeRing"},
        {"ButtonClickPlay", "ButtonClick"},
        {"FixerPlay", "Fixer"},
        {"DecalPlay", "Decal"},
        {"NewCarPlay", "NewCarUnlocked"},
        {"InstallNitroPlay", "InstallNitro"},
        {"InstallBackfirePlay", "InstallBackfire"},
        {"UpgradeMotorPlay", "UpgradeMotor"},
        {"UpgradeGearboxPlay", "UpgradeGearbox"},
        {"UpgradeBrakePlay", "UpgradeBrake"},
    };
    // A clip added to the content table without a row here fails at once.
    ASSERT_EQ(operations.size(), content::EffectClips.size());
    w.Open();
    w.Frames(1);
    for (const auto& [operation, field] : operations) {
        const content::EffectClip* clip = nullptr;
        for (const auto& c : content::EffectClips)
            if (c.field == field) clip = &c;
        ASSERT_NE(clip, nullptr) << field;
        // The count adds up across the loop on one shared source, so each round compares with its
        // own starting value.
        const int plays = source().playCount;
        ASSERT_EQ(engine::InvokeOperation(effects(), operation).error(), "") << operation;
        EXPECT_EQ(source().clip.name, clip->id) << operation;
        EXPECT_EQ(source().playCount, plays + 1) << operation;
        EXPECT_TRUE(source().isPlaying()) << operation;
        EXPECT_TRUE(source().oneShots.empty()) << operation;  // one effect at a time, not layered
    }
}

TEST_F(EffectsTest, TheGeneratedClipIdsAreDistinct) {
    for (size_t i = 0; i < content::EffectClips.size(); ++i) {
        EXPECT_TRUE(content::EffectClips[i].id.starts_with("gen:"));
        for (size_t j = i + 1; j < content::EffectClips.size(); ++j)
            EXPECT_NE(content::EffectClips[i].id, content::EffectClips[j].id);
    }
}

TEST_F(EffectsTest, FollowTheMenuVolumeNotTheEffectVolume) {
    // The two volumes differ, so reading the wrong one cannot pass by chance.
    w.data().SetFloat("MenuVol", 0.35f);
    w.data().SetFloat("EffectVol", 0.9f);
    w.Open();
    w.Frames(1);
    EXPECT_FLOAT_EQ(source().volume, 0.35f);
}

TEST_F(EffectsTest, AnUnsetClipPlaysNothing) {
    w.Open();
    w.Frames(1);
    // Clearing the clip after the screen has started leaves the operation with nothing to play;
    // the source must not even count a play.
    effects().Decal.clear();
    effects().DecalPlay();
    EXPECT_EQ(source().playCount, 0);
}

}  // namespace
}  // namespace settingstest
