/*
 * Opens the sound output through SDL2_mixer and plays named clips and one music track on it. Open
 * comes first: the playing calls do nothing or return an empty result until it has set open_. Play
 * gets its chunk from Clip, which loads a file or has ClipSynth make samples and keeps the result,
 * then starts a mixer channel whose number becomes the voice handle. For looping voices
 * PitchEffect resamples the chunk on the audio thread, taking the pitch from an atomic in that
 * voice's PitchState.
 */
#include "frontend/audio/AudioDevice.h"

#include <SDL2/SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "frontend/audio/ClipSynth.h"

namespace frontend {
namespace {

// ALSA reports every step of a failed probe on stderr (eight lines on a machine without a sound
// card) before SDL hears that the device is missing. While SDL probes, ALSA's error handler is a
// silent one; the outcome is said in AudioDevice's own log line. The library is the one SDL loads
// itself (dlopen hands out the same copy), so the handler reaches SDL's calls.
class QuietAlsa {
public:
    QuietAlsa() {
        library_ = dlopen("libasound.so.2", RTLD_LAZY);
        if (!library_) return;
        setHandler_ = reinterpret_cast<SetHandler>(dlsym(library_, "snd_lib_error_set_handler"));
        if (setHandler_) setHandler_(&Silent);
    }
    ~QuietAlsa() {
        if (setHandler_) setHandler_(nullptr);  // ALSA's own reporting again, for errors while playing
        if (library_) dlclose(library_);
    }
    QuietAlsa(const QuietAlsa&) = delete;
    QuietAlsa& operator=(const QuietAlsa&) = delete;

private:
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    static void Silent(const char*, int, const char*, int, const char*, ...) {}
    void* library_ = nullptr;
    SetHandler setHandler_ = nullptr;
};

}  // namespace

AudioDevice::~AudioDevice() {
    if (open_) {
        // Channels, effects and music stop before the chunks and the track are freed, because the
        // audio thread reads them while they play. The buffers in generatedSamples_ go last, with
        // the members, after the chunks that point into them.
        Mix_HaltChannel(-1);
        Mix_UnregisterAllEffects(MIX_CHANNEL_POST);
        for (int i = 0; i < kVoices; ++i) Mix_UnregisterAllEffects(i);
        Mix_HaltMusic();
        music_.reset();
        clips_.clear();
        Mix_CloseAudio();
    }
    if (audioSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::Open(const Logger& log) {
    log_ = log;
    auto tryOpen = [&]() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0) return true;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    };
    std::string driver;
    QuietAlsa quiet;
    if (tryOpen()) {
        driver = SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "default";
    } else {
        // Saved now, because the second attempt can overwrite SDL's error text.
        std::string firstError = SDL_GetError();
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        // SDL_SetHint does not override a variable already set in the environment, so the variable
        // is replaced too.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (tryOpen()) {
            driver = "dummy, silent: no sound device opened (" + firstError + ")";
        } else {
            if (log_) log_("audio: no sound device, running silent (" + firstError + ")");
            return;
        }
    }
    // Set before the format check: its early return leaves open_ false, yet the destructor still
    // has to quit the subsystem.
    audioSubsystem_ = true;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency_, &format, &channels_);
    if (format != AUDIO_S16SYS) {
        if (log_) log_("audio: the device refused 16-bit samples, running silent");
        Mix_CloseAudio();
        return;
    }
    Mix_AllocateChannels(kVoices);
    open_ = true;
    if (log_) log_("audio: " + driver + ", " + std::to_string(frequency_) + " Hz");
}

Mix_Chunk* AudioDevice::Clip(const std::string& name) {
    if (!open_ || name.empty()) return nullptr;
    if (auto it = clips_.find(name); it != clips_.end()) return it->second.get();
    // A name that failed once is neither tried nor logged again, even if such a file appears
    // later.
    if (std::find(unknownClips_.begin(), unknownClips_.end(), name) != unknownClips_.end()) return nullptr;

    Mix_Chunk* chunk = nullptr;
    std::error_code ec;
    if (std::filesystem::is_regular_file(name, ec)) {
        chunk = Mix_LoadWAV(name.c_str());
        if (!chunk && log_) log_("audio: cannot load " + name + ": " + Mix_GetError());
    } else {
        std::vector<float> mono = ClipSynth::Synthesize(name, frequency_);
        if (!mono.empty()) {
            // ClipSynth answers an unknown "gen:" name with its beep, which is then cached, so
            // this is logged once per name.
            if (!ClipSynth::HasOwnSound(name) && log_)
                log_("audio: no sound is made for \"" + name + "\"; it plays a neutral beep");
            // Mix_QuickLoad_RAW does not copy: the chunk points into this vector, which must keep
            // its size and outlive the chunk. Map nodes stay put when other names are added.
            std::vector<Sint16>& samples = generatedSamples_[name];
            samples.resize(mono.size() * channels_);
            for (std::size_t i = 0; i < mono.size(); ++i) {
                // Full scale becomes 32000, inside the 16-bit limit of 32767; 0.5 becomes 16000.
                auto v = static_cast<Sint16>(std::clamp(mono[i], -1.0f, 1.0f) * 32000);
                for (int c = 0; c < channels_; ++c) samples[i * channels_ + c] = v;
            }
            chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(samples.data()),
                                      static_cast<Uint32>(samples.size() * sizeof(Sint16)));
        } else if (log_) {
            log_("audio: unknown clip \"" + name + "\" (neither a file nor a generated clip)");
        }
    }
    if (!chunk) {
        unknownClips_.push_back(name);
        return nullptr;
    }
    return (clips_[name] = std::unique_ptr<Mix_Chunk, ChunkDeleter>(chunk)).get();
}

// Overwrites what the mixer prepared for this channel with the chunk read at the voice's own
// speed. The position is carried from one buffer to the next, so the waveform goes on without a
// jump.
void AudioDevice::PitchEffect(int channel, void* stream, int length, void* data) {
    auto* state = static_cast<PitchState*>(data);
    const Mix_Chunk* chunk = state->chunk;
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    if (!chunk || channels <= 0) return;
    const auto* source = reinterpret_cast<const Sint16*>(chunk->abuf);
    const std::size_t frames = chunk->alen / (sizeof(Sint16) * channels);
    if (frames < 2) return;
    auto* out = static_cast<Sint16*>(stream);
    const std::size_t outFrames = length / (sizeof(Sint16) * channels);
    const double step = std::clamp(state->pitch.load(std::memory_order_relaxed), 0.1f, 4.0f);
    double pos = state->position;
    for (std::size_t f = 0; f < outFrames; ++f) {
        // Linear interpolation: position 1.5 gives the value halfway between frames 1 and 2. Frame
        // 0 follows the last frame, so the loop's seam is interpolated too.
        auto i0 = static_cast<std::size_t>(pos);
        std::size_t i1 = (i0 + 1) % frames;
        double frac = pos - static_cast<double>(i0);
        for (int c = 0; c < channels; ++c) {
            double a = source[i0 * channels + c], b = source[i1 * channels + c];
            out[f * channels + c] = static_cast<Sint16>(a + (b - a) * frac);
        }
        // A step of up to 4 can pass the end of a very short clip more than once: with 2 frames, 1
        // + 4 = 5 wraps to 3, then to 1.
        pos += step;
        while (pos >= static_cast<double>(frames)) pos -= static_cast<double>(frames);
    }
    state->position = pos;
    (void)channel;
}

int AudioDevice::Play(const std::string& clip, float volume, bool loop, float pitch) {
    Mix_Chunk* chunk = Clip(clip);
    if (!chunk) return -1;
    int voice = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (voice < 0 || voice >= kVoices) return -1;
    Mix_Volume(voice, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    // If the flag is still set from an earlier loop on this channel, the effect comes off first;
    // otherwise it could play the old chunk over the new one.
    if (pitched_[voice]) {
        Mix_UnregisterEffect(voice, &AudioDevice::PitchEffect);
        pitched_[voice] = false;
    }
    if (loop) {
        // Looping voices resample their clip in an effect, so the pitch can follow the engine's revs.
        // The voice has no effect registered here, so the audio thread does not read its state yet.
        PitchState& state = pitch_[voice];
        state.pitch.store(pitch);
        state.position = 0.0;
        state.chunk = chunk;
        // Registered last, since the callback may run at once and needs the state filled in.
        pitched_[voice] = Mix_RegisterEffect(voice, &AudioDevice::PitchEffect, nullptr, &state) != 0;
    }
    return voice;
}

void AudioDevice::Update(int voice, float volume, float pitch) {
    if (!open_ || voice < 0 || voice >= kVoices) return;
    Mix_Volume(voice, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    pitch_[voice].pitch.store(pitch);
}

void AudioDevice::Stop(int voice) {
    if (!open_ || voice < 0 || voice >= kVoices) return;
    Mix_HaltChannel(voice);
    if (pitched_[voice]) {
        Mix_UnregisterEffect(voice, &AudioDevice::PitchEffect);
        pitched_[voice] = false;
    }
}

// A paused channel still counts as playing, so AudioSync does not take a pause for the clip's end.
bool AudioDevice::Playing(int voice) const {
    return open_ && voice >= 0 && voice < kVoices && Mix_Playing(voice) != 0;
}

void AudioDevice::PlayOneShot(const std::string& clip, float volume) {
    Play(clip, volume, false);
}

bool AudioDevice::PlayMusic(const std::string& path, bool loop, float volume) {
    if (!open_) return false;
    // The old track stops before the new file is tried, so a failed load leaves no music playing.
    Mix_HaltMusic();
    music_.reset(Mix_LoadMUS(path.c_str()));
    if (!music_) {
        if (log_) log_("audio: cannot open music " + path + ": " + Mix_GetError());
        return false;
    }
    SetMusicVolume(volume);
    // Mix_PlayMusic counts plays, so 1 means once; Mix_PlayChannel counts repeats and uses 0 for
    // that.
    return Mix_PlayMusic(music_.get(), loop ? -1 : 1) == 0;
}

void AudioDevice::StopMusic() {
    if (!open_) return;
    Mix_HaltMusic();
    music_.reset();
}

void AudioDevice::SetMusicVolume(float volume) {
    if (open_) Mix_VolumeMusic(static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

bool AudioDevice::MusicPlaying() const {
    return open_ && Mix_PlayingMusic() != 0;
}

}  // namespace frontend
