/*
 * Moves the emitter between stopped, playing and paused, counting the calls to Play.
 */
#include "engine/render/ParticleSystem.h"

namespace engine {

void ParticleSystem::Play() {
    state_ = State::Playing;
    ++playCount;
}

void ParticleSystem::Stop() {
    state_ = State::Stopped;
}

void ParticleSystem::Pause() {
    // Pausing a stopped system leaves it stopped, so OnEnable can still start it.
    if (state_ == State::Playing) state_ = State::Paused;
}

void ParticleSystem::OnEnable() {
    // A paused system stays paused when enabled again.
    if (playOnAwake && state_ == State::Stopped) Play();
}

void ParticleSystem::Reflect(TypeBuilder<ParticleSystem>& t) {
    VORNIK_FIELDS(t, emissionRate, startColor, startSize, startSpeed, loop);
    t.Op("Play", &ParticleSystem::Play).Op("Stop", &ParticleSystem::Stop).Op("Pause", &ParticleSystem::Pause);
}

}  // namespace engine
