#pragma once

#include "engine/reflect/TypeBuilder.h"

namespace engine {

/// The car's engine: torque curve, revs that follow the load with some inertia, idle control,
/// rev limiter, turbo, nitro, heat and the top-speed governor. Description first (what the car
/// template, the upgrades and the network set), then state. Torques are at the driven wheels in
/// first gear (N·m), speeds km/h.
struct CarEngine {
    // ---- Description ----
    /// Peak torque at the driven wheels in first gear.
    float engineTorque = 2000.0f;
    float minEngineRPM = 1000.0f;
    float maxEngineRPM = 7000.0f;
    /// Seconds the engine needs to follow a change of load (higher: slower revs).
    float engineInertia = 0.15f;
    bool useRevLimiter = true;
    float engineHeatMultiplier = 1.0f;
    bool useTurbo = false;
    bool useNOS = false;
    /// Top speed (km/h); in reverse a third of it.
    float maxspeed = 220.0f;

    // ---- State ----
    bool engineRunning = false;
    float engineRPM = 0.0f;
    float engineHeat = 15.0f;
    /// Turbo pressure (0..30 psi).
    float turboBoost = 0.0f;
    /// Nitro burning right now.
    bool nosActive = false;
    /// Throttle the idle control adds to keep the engine running.
    float idleInput = 0.0f;
    /// Throttle that actually reaches the engine (0 with the engine off or cut by the limiter).
    float fuelInput = 0.0f;

    /// Torque at a fraction of the maximum revs, relative to the peak (about 0.55 at idle, 1 at
    /// 65 %, 0.87 at the limit).
    static float TorqueCurve(float rpmFraction);

    /// Starts a stopped engine at idle revs (the car checks the fuel first).
    void StartEngine();
    void KillEngine();

    /// One step. `coupledRpm` is what the wheels turn the engine at through the gearbox, `clutch`
    /// 0 (engaged) .. 1 (open): an open clutch lets the revs follow the throttle. Returns the torque
    /// the engine gives (scaled like engineTorque), 0 while off or cut by the limiter.
    float Step(float dt, float throttle, float coupledRpm, float clutch);
    /// Drag of a closed throttle on an engaged engine (the same scale as Step).
    float EngineBraking(float throttle) const;
    /// Fraction of the drive torque left at this speed: it fades to 0 within 2 km/h of the top
    /// speed (a third of it in reverse).
    float Governor(float speedKmh, bool reverse) const;
    /// Nitro for one step: burns (nosActive) when installed, asked for (boost above 0.5) and the
    /// engine drives forward; returns the torque factor (1 without nitro, up to 2).
    float Nitro(float boost, bool drivingForward);

    template <class T>
    static void ReflectFields(TypeBuilder<T>& t);
};

template <class T>
void CarEngine::ReflectFields(TypeBuilder<T>& t) {
    using E = CarEngine;
    t.Field("idleInput", &E::idleInput).Field("fuelInput", &E::fuelInput);
    t.Field("engineRunning", &E::engineRunning).Field("engineTorque", &E::engineTorque);
    t.Field("minEngineRPM", &E::minEngineRPM).Field("maxEngineRPM", &E::maxEngineRPM);
    t.Field("engineInertia", &E::engineInertia).Field("engineRPM", &E::engineRPM);
    t.Field("useRevLimiter", &E::useRevLimiter).Field("engineHeat", &E::engineHeat);
    t.Field("engineHeatMultiplier", &E::engineHeatMultiplier).Field("useTurbo", &E::useTurbo);
    t.Field("turboBoost", &E::turboBoost).Field("useNOS", &E::useNOS).Field("nosActive", &E::nosActive);
    t.Field("maxspeed", &E::maxspeed);
}

}  // namespace engine
