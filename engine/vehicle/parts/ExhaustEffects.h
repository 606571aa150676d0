#pragma once

#include "engine/reflect/TypeBuilder.h"

namespace engine {

struct CarEngine;

/// What comes out of the exhausts, as the frontend draws it: back-fire flames (with
/// useExhaustFlame) when the throttle is lifted or cut at high revs and on a quick up-shift, the
/// nitro flame, and smoke with the throttle. The particle switch of the vehicle settings turns
/// all of it off.
struct ExhaustEffects {
    // ---- Description ----
    bool useExhaustFlame = false;

    // ---- State ----
    /// A back-fire flame is showing.
    bool exhaustFlameActive = false;
    /// Nitro flame from the exhausts.
    bool nosFlameActive = false;
    /// Exhaust smoke 0..1.
    float exhaustSmoke = 0.0f;

    /// A back-fire of `seconds` (with useExhaustFlame).
    void Backfire(float seconds);
    /// One step after the engine's: `throttle` is what the driver gave the engine in it.
    void Step(float dt, bool particles, const CarEngine& engine, float throttle);

    template <class T>
    static void ReflectFields(TypeBuilder<T>& t) {
        using X = ExhaustEffects;
        t.Field("useExhaustFlame", &X::useExhaustFlame).Field("exhaustFlameActive", &X::exhaustFlameActive);
        t.Field("nosFlameActive", &X::nosFlameActive).Field("exhaustSmoke", &X::exhaustSmoke);
    }

private:
    float flameTimer_ = 0.0f;
    float lastThrottle_ = 0.0f;
};

}  // namespace engine
