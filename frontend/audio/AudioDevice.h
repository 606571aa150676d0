#pragma once

#include <SDL2/SDL_mixer.h>

#include <array>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace frontend {

/// The sound device through SDL2_mixer: clips by name (a file that exists, or a generated clip: "engine",
/// "horn", "click", "beep" and every "gen:NAME", see ClipSynth), voices with volume, loop and pitch,
/// one-shots, and streamed music. Without a sound card it falls back to SDL's dummy driver, and without that
/// it stays silent.
class AudioDevice {
public:
    using Logger = std::function<void(std::string_view)>;
    static constexpr int kVoices = 32;

    AudioDevice() = default;
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    /// Opens the device; logs one line saying which driver (or silence) is used.
    void Open(const Logger& log);
    bool Silent() const { return !open_; }

    /// Starts a voice; returns its handle, or -1 when silent, out of voices or the clip is unknown.
    int Play(const std::string& clip, float volume, bool loop, float pitch = 1.0f);
    /// Changes a playing voice's volume (0..1) and pitch (0.1..4; looping voices only).
    void Update(int voice, float volume, float pitch);
    void Stop(int voice);
    bool Playing(int voice) const;
    void PlayOneShot(const std::string& clip, float volume);

    /// Streams a music file (MP3, OGG, WAV...) in a loop or once; false when it cannot be opened.
    bool PlayMusic(const std::string& path, bool loop, float volume);
    void StopMusic();
    void SetMusicVolume(float volume);
    bool MusicPlaying() const;

    /// The loaded or generated clip for a name (nullptr when it is neither a file nor a generated name).
    Mix_Chunk* Clip(const std::string& name);

private:
    struct PitchState {
        std::atomic<float> pitch{1.0f};
        double position = 0.0;  // in frames, audio thread only
        Mix_Chunk* chunk = nullptr;
    };
    static void PitchEffect(int channel, void* stream, int length, void* data);

    struct ChunkDeleter {
        void operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }
    };
    struct MusicDeleter {
        void operator()(Mix_Music* m) const { Mix_FreeMusic(m); }
    };

    bool open_ = false;
    bool audioSubsystem_ = false;
    int frequency_ = 44100;
    int channels_ = 2;
    Logger log_;
    std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkDeleter>, std::less<>> clips_;
    std::map<std::string, std::vector<Sint16>, std::less<>> generatedSamples_;
    std::vector<std::string> unknownClips_;
    std::array<PitchState, kVoices> pitch_{};
    std::array<bool, kVoices> pitched_{};
    std::unique_ptr<Mix_Music, MusicDeleter> music_;
};

}  // namespace frontend
