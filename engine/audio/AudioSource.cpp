/*
 * Models playback as arithmetic on game time instead of counting frames. Play stores a start time,
 * Pause a pause time, and isPlaying and time work out their answers from these when asked, so a
 * clip that runs out changes no field.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>

#include "engine/core/Engine.h"

namespace engine {

namespace {
double Now(const Component& c) {
    return c.engine().time().timeAsDouble();
}
}  // namespace

void AudioSource::Play() {
    playing_ = true;
    paused_ = false;
    startedAt_ = Now(*this);
    lastPlayed = clip;
    ++playCount;
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
}

void AudioSource::Pause() {
    if (!isPlaying()) return;
    paused_ = true;
    pausedAt_ = Now(*this);
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    // Shifts the start by the length of the pause: started at 10, paused at 12 and resumed at 15,
    // the start becomes 13 and time() still gives 2 at pitch 1.
    startedAt_ += Now(*this) - pausedAt_;
}

void AudioSource::PlayOneShot(const AudioClip& oneShot, float volumeScale) {
    oneShots.push_back({oneShot, volumeScale});
    lastPlayed = oneShot;
}

bool AudioSource::isPlaying() const {
    if (!playing_ || paused_) return false;
    if (loop || clip.length <= 0.0f || pitch <= 0.0f) return true;
    // Pitch shortens the clip: 3 seconds at pitch 1.5 end after 2.
    return Now(*this) - startedAt_ < clip.length / pitch;
}

float AudioSource::time() const {
    if (!playing_) return 0.0f;
    double end = paused_ ? pausedAt_ : Now(*this);
    double t = (end - startedAt_) * pitch;
    if (loop && clip.length > 0.0f) t = std::fmod(t, static_cast<double>(clip.length));
    return static_cast<float>(t);
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip && !playing_) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Reflect(TypeBuilder<AudioSource>& t) {
    VORNIK_FIELDS(t, volume, pitch, loop, mute, playOnAwake, spatialBlend);
    t.Op("Play", &AudioSource::Play)
        .Op("Stop", &AudioSource::Stop)
        .Op("Pause", &AudioSource::Pause)
        .Op("UnPause", &AudioSource::UnPause);
}

}  // namespace engine
