/*
 * Keeps an engine's global audio state as an engine system. Of adds it when missing, so writers
 * have an object to change; the const readers cannot add one and fall back to defaults.
 */
#include "engine/audio/AudioSettings.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

AudioSettings& AudioSettings::Of(Engine& engine) {
    if (auto* audio = engine.GetSystem<AudioSettings>()) return *audio;
    return engine.AddSystem<AudioSettings>();
}

float AudioSettings::VolumeOf(const Engine& engine) {
    const auto* audio = engine.GetSystem<AudioSettings>();
    return audio ? audio->volume() : 1.0f;
}

bool AudioSettings::PausedOf(const Engine& engine) {
    const auto* audio = engine.GetSystem<AudioSettings>();
    return audio && audio->paused;
}

void AudioSettings::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace engine
