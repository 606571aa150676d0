/*
 * Compares the state of the engine's audio sources with what the device is playing and starts,
 * adjusts or stops sound to match. Update is meant to run once per frame: it gathers the active
 * sources, handles each one's new one-shots and main clip through its entry in voices_, then drops
 * entries not seen in this frame. The device has a single music track, so musicOwner_ records
 * which source controls it.
 */
#include "frontend/audio/AudioSync.h"

#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <filesystem>

#include "engine/audio/AudioSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "frontend/audio/AudioDevice.h"

namespace frontend {

bool IsMusicFile(const std::string& name) {
    std::string ext = std::filesystem::path(name).extension().string();
    // std::tolower is undefined for negative values, hence the unsigned char. "Song.MP3" counts as
    // music this way.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".mp3" || ext == ".ogg" || ext == ".flac" || ext == ".opus";
}

void AudioSync::Stop(Voice& v) {
    if (v.music) {
        // Another source may have taken over the track since; its music must go on, and only this
        // entry's flag is cleared.
        if (musicOwner_ == v.source.get() || !v.source) {
            device_->StopMusic();
            musicOwner_ = nullptr;
        }
    } else if (v.voice >= 0) {
        device_->Stop(v.voice);
    }
    v.voice = -1;
    v.music = false;
}

void AudioSync::StopAll() {
    for (auto& [key, v] : voices_) Stop(v);
    voices_.clear();
    device_->StopMusic();
    musicOwner_ = nullptr;
}

int AudioSync::activeVoices() const {
    int n = 0;
    for (const auto& [key, v] : voices_)
        if (v.voice >= 0 || v.music) ++n;
    return n;
}

void AudioSync::Update(engine::Engine& engine) {
    ++frame_;
    if (device_->Silent()) return;
    const float master = engine::AudioSettings::VolumeOf(engine);
    const bool paused = engine::AudioSettings::PausedOf(engine);
    sources_.clear();
    for (const engine::KindedComponent& k : engine.ComponentsOfKinds<engine::AudioSource>())
        if (k.component->enabled() && k.component->gameObject()->activeInHierarchy())
            sources_.push_back(static_cast<engine::AudioSource*>(k.component));
    for (engine::AudioSource* source : sources_) {
        Voice& v = voices_[source];
        if (!v.source) {
            v = Voice{};
            v.source = source;
            v.playCount = source->playCount;
            // One-shots recorded before the source was first seen are skipped.
            v.oneShotsSeen = source->oneShots.size();
            // A source that already plays when first seen starts now.
            if (source->isPlaying()) v.playCount = -1;
        }
        v.frameSeen = frame_;
        const float volume = source->mute ? 0.0f : std::clamp(source->volume, 0.0f, 1.0f) * master;

        // With 3 seen and a size of 1 now, the count restarts at 0 and the new shot plays.
        if (source->oneShots.size() < v.oneShotsSeen) v.oneShotsSeen = 0;  // the record was cleared
        for (std::size_t i = v.oneShotsSeen; i < source->oneShots.size(); ++i) {
            const auto& shot = source->oneShots[i];
            // Shots made during a global pause are dropped, not delayed, because the count below
            // moves on regardless.
            if (!paused) device_->PlayOneShot(shot.clip.name, std::clamp(shot.volume, 0.0f, 1.0f) * volume);
        }
        v.oneShotsSeen = source->oneShots.size();

        const bool wantPlaying = source->isPlaying() && !source->clip.name.empty();
        const bool restarted = source->playCount != v.playCount || source->clip.name != v.clip;
        if (!wantPlaying) {
            if (v.voice >= 0 || v.music) Stop(v);
        } else if (restarted || (v.voice < 0 && !v.music && source->loop)) {
            // Besides a restart, this handles a loop that got no voice, for example with all
            // channels busy: it tries again on each Update. A one-time clip is not retried, since
            // its play count and name are recorded below either way.
            Stop(v);
            v.clip = source->clip.name;
            if (IsMusicFile(v.clip) && std::filesystem::exists(v.clip)) {
                v.music = device_->PlayMusic(v.clip, source->loop, volume);
                // The former owner keeps its music flag, so it neither controls the new track nor
                // tries to take it back every frame.
                if (v.music) musicOwner_ = source;
            } else {
                v.voice = device_->Play(v.clip, volume, source->loop, source->pitch);
            }
        }
        v.playCount = source->playCount;
        v.clip = source->clip.name;

        if (v.music && musicOwner_ == source) {
            device_->SetMusicVolume(volume);
            if (paused || source->isPaused())
                Mix_PauseMusic();
            else
                Mix_ResumeMusic();
        } else if (v.voice >= 0) {
            if (!device_->Playing(v.voice)) {
                v.voice = -1;  // a one-time clip ended on the device
            } else {
                device_->Update(v.voice, volume, source->pitch);
                if (paused)
                    Mix_Pause(v.voice);
                else
                    Mix_Resume(v.voice);
            }
        }
    }
    for (auto it = voices_.begin(); it != voices_.end();) {
        if (!it->second.source || it->second.frameSeen != frame_) {
            // Stopped before erasing, because the entry holds the voice handle. Disabled or
            // inactive sources end here too, and are treated as new when they return.
            Stop(it->second);
            it = voices_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace frontend
