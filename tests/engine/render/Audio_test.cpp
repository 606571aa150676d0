/*
 * Drives audio sources through a headless world with fixed ticks and reads back the state they
 * record: one clip goes through play, pause, resume and its natural end, another loops from
 * instantiation until its object is deactivated.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/device/HeadlessDeviceServices.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "tests/support/HeadlessWorld.h"

using engine::GameObject;

namespace {

using AudioWorld = testsupport::HeadlessWorld;

TEST(Audio, SourceRecordsWhatItPlays) {
    AudioWorld w;
    auto* src = w.e->CreateGameObject("Horn")->AddComponent<engine::AudioSource>();
    src->clip = engine::AudioClip("sfx/horn", 0.5f);
    src->Play();
    EXPECT_TRUE(src->isPlaying());
    // A one-shot goes into its own list, so neither playCount nor the assigned clip changes.
    src->PlayOneShot(engine::AudioClip("sfx/coin"), 0.8f);
    EXPECT_EQ(src->playCount, 1);
    ASSERT_EQ(src->oneShots.size(), 1u);
    EXPECT_EQ(src->oneShots[0].clip.name, "sfx/coin");
    EXPECT_EQ(src->clip.name, "sfx/horn");
    src->Pause();
    // Sixty ticks make one second, twice the clip's length, so a clock that ran on through the
    // pause would leave nothing to resume.
    for (int i = 0; i < 60; ++i) w.e->Tick(1.0f / 60);
    EXPECT_FALSE(src->isPlaying());
    src->UnPause();
    EXPECT_TRUE(src->isPlaying());  // pause time does not count
    // 31 ticks are about 0.517 s, just past the clip's length.
    for (int i = 0; i < 31; ++i) w.e->Tick(1.0f / 60);
    EXPECT_FALSE(src->isPlaying());  // a 0.5 s clip has ended
}

TEST(Audio, PlayOnAwakeAndGlobalVolume) {
    AudioWorld w;
    engine::Template t{"Music", [](GameObject& root) {
                           auto* s = root.AddComponent<engine::AudioSource>();
                           s->clip = engine::AudioClip("music/track1");
                           s->loop = true;
                       }};
    auto* src = w.e->Instantiate(t)->GetComponent<engine::AudioSource>();
    EXPECT_TRUE(src->isPlaying());
    EXPECT_EQ(src->lastPlayed.name, "music/track1");
    engine::AudioListener::SetVolume(*w.e, 3.0f);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(*w.e), 1.0f);
    src->gameObject()->SetActive(false);
    EXPECT_FALSE(src->isPlaying());
}

}  // namespace
