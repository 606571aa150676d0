#pragma once

#include "engine/reflect/Reflect.h"

namespace engine {
class AudioSource;
class CarController;
}  // namespace engine

namespace game {

/// The player car's sounds, on an object that follows the car: the engine (a loop whose pitch
/// follows the RPM from idle to the limiter and whose loudness follows the throttle, with a short
/// shift sound on every gear change), back-fire pops while a back-fire flame shows (cars with
/// `useExhaustFlame`), tyre squeal from the wheels' slip, wind at speed, collision thumps as loud
/// as the impulse, and the indicator tick. Everything is at the effect volume ("EffectVol").
class CarSounds : public engine::Component {
    VORNIK_COMPONENT(CarSounds)
public:
    /// Pitch of the engine loop at idle and at the limiter.
    float idlePitch = 0.6f;
    float limiterPitch = 2.0f;
    /// Seconds between two indicator ticks.
    float tickInterval = 0.4f;

    // The sources (children made at Awake): the loops, and one for the one-shots.
    engine::AudioSource* EngineSource = nullptr;
    engine::AudioSource* TyreSource = nullptr;
    engine::AudioSource* WindSource = nullptr;
    engine::AudioSource* EffectSource = nullptr;

    /// The engine loop's pitch for an RPM between the car's idle and maximum RPM.
    float EnginePitch(const engine::CarController& car) const;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    static void Reflect(engine::TypeBuilder<CarSounds>& t);

private:
    engine::AudioSource* MakeSource(const char* name, const char* clip, bool loop);
    float effectVolume_ = 1.0f;
    int lastGear_ = -100;
    int lastDirection_ = 1;
    int lastCollisions_ = -1;
    bool lastFlame_ = false;
    float tickTimer_ = 0.0f;
    const engine::CarController* lastCar_ = nullptr;
};

}  // namespace game
