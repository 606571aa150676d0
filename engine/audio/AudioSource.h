#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/reflect/Reflect.h"

namespace engine {

/// Plays clips at the object's position. Headless it records what it plays (the last clip, the
/// number of plays, every one-shot) so that tests can check it; the frontend mixes the real sound.
class AudioSource : public Component {
    VORNIK_COMPONENT(AudioSource)
public:
    AudioClip clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;
    /// 0: 2D, 1: fully 3D.
    float spatialBlend = 0.0f;

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    /// Plays a clip over whatever plays, without changing `clip`.
    void PlayOneShot(const AudioClip& oneShot, float volumeScale = 1.0f);
    /// Playing `clip` (not paused). A non-looping clip of known length ends after length / pitch
    /// seconds of game time.
    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    /// Seconds into the clip.
    float time() const;

    struct OneShot {
        AudioClip clip;
        float volume;
    };
    /// Headless record.
    AudioClip lastPlayed;
    int playCount = 0;
    std::vector<OneShot> oneShots;

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(TypeBuilder<AudioSource>& t);

private:
    bool playing_ = false;
    bool paused_ = false;
    double startedAt_ = 0.0;  // game time of Play, moved forward by pauses
    double pausedAt_ = 0.0;
};

}  // namespace engine
