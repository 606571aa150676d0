#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class Engine;
}  // namespace engine

namespace frontend {

class AudioDevice;

/// Plays what the engine's AudioSources say: a voice per playing source that follows its volume, pitch,
/// mute and pause (and the listener's global volume and pause), their one-shots, and long music files
/// (.mp3, .ogg, .flac) streamed as the music track.
class AudioSync {
public:
    explicit AudioSync(AudioDevice& device) : device_(&device) {}
    void Update(engine::Engine& engine);
    /// Stops every voice and the music (window closing).
    void StopAll();
    int activeVoices() const;

private:
    struct Voice {
        engine::Ref<engine::AudioSource> source;
        int voice = -1;
        bool music = false;
        int playCount = 0;
        std::size_t oneShotsSeen = 0;
        std::string clip;
        std::uint64_t frameSeen = 0;
    };
    void Stop(Voice& v);

    AudioDevice* device_;
    std::unordered_map<const engine::AudioSource*, Voice> voices_;
    std::vector<engine::AudioSource*> sources_;
    const engine::AudioSource* musicOwner_ = nullptr;
    std::uint64_t frame_ = 0;
};

/// Whether a clip name is a music file to stream rather than a sound to load whole.
bool IsMusicFile(const std::string& name);

}  // namespace frontend
