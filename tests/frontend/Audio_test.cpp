/*
 * Runs the audio device and the component-to-voice synchronisation against a real SDL mixer. The
 * fixture opens a fresh device for each test and collects its messages, so tests can check both
 * what plays and what is reported. The last test drives an engine with one sound source: the
 * engine ticks first, then AudioSync brings the mixer in line with it.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "frontend/audio/AudioDevice.h"
#include "frontend/audio/AudioSync.h"

namespace frontend {
namespace {

// The tests run with SDL_AUDIODRIVER=dummy (set by CTest), like a machine without a sound card.
class AudioTest : public testing::Test {
protected:
    void SetUp() override {
        device.Open([this](std::string_view line) { log.emplace_back(line); });
        if (device.Silent()) GTEST_SKIP() << "no audio driver at all here";
    }
    // Declared before the device, so it is destroyed after it: the device's callback writes into
    // this list.
    std::vector<std::string> log;
    AudioDevice device;
};

TEST_F(AudioTest, OpeningSaysWhichDriverInOneLine) {
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].rfind("audio: ", 0), 0u);
}

TEST_F(AudioTest, GeneratedClipsExistAndUnknownNamesAreReportedOnce) {
    for (const char* name : {"engine", "horn", "click", "beep"})
        EXPECT_NE(device.Clip(name), nullptr) << name;
    // Drops the line written on opening, so that only messages about clips are counted.
    log.clear();
    EXPECT_EQ(device.Clip("no/such/clip.wav"), nullptr);
    EXPECT_EQ(device.Clip("no/such/clip.wav"), nullptr);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(device.Play("no/such/clip.wav", 1, false), -1);
}

TEST_F(AudioTest, EveryGeneratedNamePlaysAndUnknownOnesSayOnceThatTheyBeep) {
    log.clear();
    for (const char* name : {"gen:fanfare", "gen:click", "gen:siren"}) EXPECT_NE(device.Clip(name), nullptr);
    EXPECT_TRUE(log.empty());
    for (int i = 0; i < 3; ++i) EXPECT_GE(device.Play("gen:no-such-effect", 0.2f, false), 0);
    EXPECT_NE(device.Clip("gen:another-one"), nullptr);
    // One line per unknown name, although the first was played three times. Such names still play,
    // unlike the missing file above, whose Play returns -1.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_NE(log[0].find("\"gen:no-such-effect\""), std::string::npos) << log[0];
    EXPECT_NE(log[1].find("\"gen:another-one\""), std::string::npos) << log[1];
    Mix_HaltChannel(-1);
}

TEST_F(AudioTest, LoopingVoiceFollowsPitchAndStops) {
    int voice = device.Play("engine", 0.5f, true, 1.0f);
    ASSERT_GE(voice, 0);
    EXPECT_TRUE(device.Playing(voice));
    device.Update(voice, 0.8f, 2.5f);
    SDL_Delay(50);  // let the mixer thread run the resampling effect
    EXPECT_TRUE(device.Playing(voice));
    device.Stop(voice);
    EXPECT_FALSE(device.Playing(voice));
}

TEST_F(AudioTest, SourcesPlayAndStopWithTheirComponent) {
    engine::Engine engine;
    engine::GameObject* car = engine.CreateGameObject("Car");
    auto* source = car->AddComponent<engine::AudioSource>();
    source->clip = engine::AudioClip("engine");
    source->loop = true;
    source->playOnAwake = false;
    AudioSync sync(device);
    engine.Tick(1.0f / 60);
    sync.Update(engine);
    EXPECT_EQ(sync.activeVoices(), 0);

    source->Play();
    engine.Tick(1.0f / 60);
    sync.Update(engine);
    EXPECT_EQ(sync.activeVoices(), 1);
    EXPECT_EQ(Mix_Playing(-1), 1);

    source->PlayOneShot(engine::AudioClip("horn"));
    // The one-shot takes a second mixer channel beside the loop instead of replacing it;
    // Mix_Playing(-1) counts the channels in use.
    sync.Update(engine);
    EXPECT_EQ(Mix_Playing(-1), 2);

    engine.Destroy(car);
    // The tick comes before the sync, so AudioSync sees the engine with the object's destruction
    // carried out and drops its voice.
    engine.Tick(1.0f / 60);
    sync.Update(engine);
    EXPECT_EQ(sync.activeVoices(), 0);
    sync.StopAll();
}

}  // namespace
}  // namespace frontend
