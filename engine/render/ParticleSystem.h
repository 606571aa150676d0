#pragma once

#include "engine/core/Color.h"
#include "engine/reflect/Reflect.h"

namespace engine {

/// A particle emitter's state: the frontend draws the particles, the game starts and stops it.
class ParticleSystem : public Component {
    VORNIK_COMPONENT(ParticleSystem)
public:
    /// Starts (or resumes) emitting.
    void Play();
    /// Stops emitting (existing particles fade in the frontend).
    void Stop();
    void Pause();
    /// Removes the particles alive.
    void Clear() { ++clearCount; }
    /// Emits this many particles at once.
    void Emit(int count) { emitted += count; }

    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    bool isStopped() const { return state_ == State::Stopped; }

    float emissionRate = 10.0f;  // particles per second
    Color startColor = Color::White();
    float startSize = 1.0f;
    float startSpeed = 5.0f;
    float startLifetime = 5.0f;
    bool loop = true;
    bool playOnAwake = true;
    /// Headless record: particles emitted by Emit, Clear calls, Play calls.
    int emitted = 0;
    int clearCount = 0;
    int playCount = 0;

    void OnEnable() override;

    static void Reflect(TypeBuilder<ParticleSystem>& t);

private:
    enum class State { Stopped, Playing, Paused };
    State state_ = State::Stopped;
};

}  // namespace engine
