/*
 * Turns the active car's state into sound once a frame. Awake makes any source that has not been
 * assigned and Start reads the effect volume; LateUpdate then drives three loops by volume and
 * pitch and fires one-shots through a fourth source. One-shots come from comparing the car's gear,
 * direction, flame and collision count with the values remembered from the previous frame, so
 * those must be taken afresh when the car changes.
 */
#include "game/drive/CarSounds.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/PlayerVehicleManager.h"
#include "engine/vehicle/WheelCollider.h"
#include "game/boot/DATA.h"
#include "game/boot/GameData.h"
#include "game/boot/StoreKeys.h"

namespace game {
namespace {

// std::clamp would let NaN through, so NaN and both infinities become 0, which is silence for a
// volume.
float Clamp01(float v) {
    return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
}

}  // namespace

// The source plays flat (spatialBlend 0), so distance to the listener does not change its
// loudness. A null clip is for the one-shot source, which is handed a clip with each shot.
engine::AudioSource* CarSounds::MakeSource(const char* name, const char* clip, bool loop) {
    engine::GameObject* child = gameObject()->CreateChild(name);
    auto* source = child->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    source->loop = loop;
    source->spatialBlend = 0.0f;
    if (clip) source->clip = engine::AudioClip(clip);
    return source;
}

void CarSounds::Awake() {
    // A source already assigned through the reflected fields is kept.
    if (!EngineSource) EngineSource = MakeSource("EngineSound", "gen:engine", true);
    if (!TyreSource) TyreSource = MakeSource("TyreSound", "gen:squeal", true);
    if (!WindSource) WindSource = MakeSource("WindSound", "gen:wind", true);
    if (!EffectSource) EffectSource = MakeSource("CarEffects", nullptr, false);
}

void CarSounds::Start() {
    // Read once here, so a later change of the stored volume does not reach a running component.
    effectVolume_ = Clamp01(GameData::Of(engine()).GetFloat(StoreKeys::EffectVol));
    for (engine::AudioSource* s : {EngineSource, TyreSource, WindSource, EffectSource})
        if (s) s->volume = 0.0f;
}

// Maps the RPM linearly onto the two pitches. With 1000 to 7000 RPM, 4000 gives revs 0.5 and pitch
// 0.6 + 1.4 * 0.5 = 1.3. The span is at least 1, so equal limits do not divide by zero.
float CarSounds::EnginePitch(const engine::CarController& car) const {
    const float span = std::max(car.maxEngineRPM - car.minEngineRPM, 1.0f);
    const float revs = Clamp01((car.engineRPM - car.minEngineRPM) / span);
    return idlePitch + (limiterPitch - idlePitch) * revs;
}

void CarSounds::LateUpdate() {
    const engine::CarController* car = engine::PlayerVehicleManager::Of(engine()).activePlayerVehicle();
    auto loop = [](engine::AudioSource* s, bool on, float volume, float pitch) {
        if (!s) return;
        s->volume = volume;
        s->pitch = pitch;
        // Play and Stop are called only when the state changes; calling Play each frame would keep
        // restarting the loop.
        if (on && !s->isPlaying()) s->Play();
        if (!on && s->isPlaying()) s->Stop();
    };
    if (!car) {
        loop(EngineSource, false, 0.0f, 1.0f);
        loop(TyreSource, false, 0.0f, 1.0f);
        loop(WindSource, false, 0.0f, 1.0f);
        return;
    }
    // A new car's values are taken over silently, otherwise going from a car in third gear to one
    // in first would sound like a shift.
    if (car != lastCar_) {
        lastCar_ = car;
        lastGear_ = car->currentGear;
        lastDirection_ = car->direction;
        lastCollisions_ = car->collisionCount;
        lastFlame_ = car->exhaustFlameActive;
    }
    transform()->SetPosition(car->transform()->position());
    const float v = effectVolume_;

    // The engine: pitch by revs, louder under throttle.
    const float throttle = Clamp01(car->fuelInput > 0.0f ? car->fuelInput : car->gasInput);
    // Volume runs from 35% off the throttle to 100% at full; half throttle at effect volume 0.8
    // gives 0.8 * 0.675 = 0.54.
    loop(EngineSource, car->engineRunning, v * (0.35f + 0.65f * throttle), EnginePitch(*car));

    // Tyres: the worst slip of the wheels on the ground.
    float slip = 0.0f;
    for (const engine::WheelCollider* wheel : car->wheels()) {
        engine::WheelHit hit;
        // A wheel in the air has no contact and adds no slip.
        if (!wheel || !wheel->GetGroundHit(hit)) continue;
        slip = std::max({slip, std::abs(hit.sidewaysSlip), std::abs(hit.forwardSlip)});
    }
    // Silent up to 5 km/h and up to slip 0.25, full from 0.75; slip 0.5 gives squeal 0.5 and pitch
    // 1.05.
    const float squeal = car->speed > 5.0f ? Clamp01((slip - 0.25f) / 0.5f) : 0.0f;
    loop(TyreSource, squeal > 0.0f, v * squeal, 0.9f + 0.3f * squeal);

    // Wind from 40 km/h on, full at 200.
    const float wind = Clamp01((car->speed - 40.0f) / 160.0f);
    // At 120 km/h wind is 0.5, so the volume is 0.3 of the effect volume and the pitch 1.0.
    loop(WindSource, wind > 0.0f, v * wind * 0.6f, 0.8f + 0.4f * wind);

    if (!EffectSource) return;
    if (car->currentGear != lastGear_ || car->direction != lastDirection_) {
        if (car->engineRunning) EffectSource->PlayOneShot(engine::AudioClip("gen:gear-shift"), v * 0.6f);
        // Remembered even with the engine off, so a shift made then is not heard later when the
        // engine starts.
        lastGear_ = car->currentGear;
        lastDirection_ = car->direction;
    }
    // Only the frame in which the flame appears pops, not each frame it stays lit.
    if (car->exhaustFlameActive && !lastFlame_)
        EffectSource->PlayOneShot(engine::AudioClip("gen:backfire"), v);
    lastFlame_ = car->exhaustFlameActive;
    // Several collisions within one frame make one thump, from the last impulse.
    if (car->collisionCount != lastCollisions_) {
        lastCollisions_ = car->collisionCount;
        // Impulse over mass is the change of speed: 6000 on 1200 kg is 5 m/s, so hit is 0.5. The
        // floor of 1 keeps the division valid.
        const float mass = std::max(car->rigid() ? car->rigid()->mass : 1000.0f, 1.0f);
        // A change of speed of 1 m/s is a knock, 10 m/s a full thump.
        const float hit = Clamp01(car->lastCollisionImpulse / mass / 10.0f);
        if (hit > 0.05f) EffectSource->PlayOneShot(engine::AudioClip("gen:thump"), v * hit);
    }
    if (car->indicatorsOn != static_cast<int>(engine::IndicatorsOn::Off)) {
        tickTimer_ -= engine().time().deltaTime();
        if (tickTimer_ <= 0.0f) {
            EffectSource->PlayOneShot(engine::AudioClip("gen:tick"), v * 0.5f);
            // Adding the interval carries the overshoot on and keeps the rhythm even: a timer at
            // -0.01 becomes 0.39, not 0.4.
            tickTimer_ += tickInterval;
            // After a frame longer than the interval the debt is dropped, or ticks would follow on
            // successive frames to catch up.
            if (tickTimer_ <= 0.0f) tickTimer_ = tickInterval;
        }
    } else {
        // Zero makes the first tick sound at once when the indicators come on again.
        tickTimer_ = 0.0f;
    }
}

void CarSounds::Reflect(engine::TypeBuilder<CarSounds>& t) {
    VORNIK_FIELDS(t, idlePitch, limiterPitch, tickInterval, EngineSource, TyreSource, WindSource,
                  EffectSource);
}

}  // namespace game
