#include "engine/audio/AudioListener.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

float AudioListener::volume(const Engine& engine) {
    return engine.audioListenerVolume;
}

void AudioListener::SetVolume(Engine& engine, float volume) {
    engine.audioListenerVolume = std::clamp(volume, 0.0f, 1.0f);
}

bool AudioListener::pause(const Engine& engine) {
    return engine.audioListenerPause;
}

void AudioListener::SetPause(Engine& engine, bool paused) {
    engine.audioListenerPause = paused;
}

}  // namespace engine
