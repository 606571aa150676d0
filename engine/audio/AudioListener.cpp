/*
 * Forwards the static volume and pause calls to the engine's AudioSettings. Reads take a const
 * engine and create nothing, while writes add the settings when they are absent.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSettings.h"

namespace engine {

float AudioListener::volume(const Engine& engine) {
    return AudioSettings::VolumeOf(engine);
}

void AudioListener::SetVolume(Engine& engine, float volume) {
    AudioSettings::Of(engine).SetVolume(volume);
}

bool AudioListener::pause(const Engine& engine) {
    return AudioSettings::PausedOf(engine);
}

void AudioListener::SetPause(Engine& engine, bool paused) {
    AudioSettings::Of(engine).paused = paused;
}

}  // namespace engine
