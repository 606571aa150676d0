#pragma once

#include "engine/core/EngineSystem.h"

namespace engine {

class Engine;

/// The engine's global audio state, what every source is heard through: the listener's volume
/// and the pause flag. The game sets them (AudioListener's statics); the frontend's audio device
/// applies them each frame.
class AudioSettings : public EngineSystem {
public:
    /// The engine's audio settings (made on first use).
    static AudioSettings& Of(Engine& engine);
    /// Volume 1 and not paused when nothing was set yet.
    static float VolumeOf(const Engine& engine);
    static bool PausedOf(const Engine& engine);

    /// Global volume in [0, 1] (SetVolume clamps).
    float volume() const { return volume_; }
    void SetVolume(float volume);
    bool paused = false;

private:
    float volume_ = 1.0f;
};

}  // namespace engine
