#pragma once

#include "engine/reflect/Reflect.h"

namespace engine {

class Engine;

/// The ears of the scene (usually on the camera). The global volume and pause flag are the
/// engine's AudioSettings; these statics read and write them.
class AudioListener : public Component {
    VORNIK_COMPONENT(AudioListener)
public:
    static float volume(const Engine& engine);
    /// Clamped to [0, 1].
    static void SetVolume(Engine& engine, float volume);
    static bool pause(const Engine& engine);
    static void SetPause(Engine& engine, bool paused);
};

}  // namespace engine
