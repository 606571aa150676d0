#pragma once

#include "engine/reflect/TypeBuilder.h"

namespace engine {

/// The automatic clutch between engine and gearbox: open while a gear changes or in neutral,
/// slipping in first gear (and reverse) until the wheels turn the engine above its launch revs,
/// closed otherwise. It opens at once and closes over clutchInertia seconds.
struct Clutch {
    // ---- Description ----
    /// Seconds the clutch needs to engage.
    float clutchInertia = 0.25f;
    /// Launch in first gear at 1.8 × idle revs instead of 1.2 ×.
    bool useClutchMarginAtFirstGear = true;

    // ---- State ----
    /// 1 = clutch pedal fully pressed (open), 0 = engaged.
    float clutchInput = 0.0f;
    /// Fraction of the launch revs the wheels reached in first gear (1 in the other gears).
    float launched = 0.0f;

    /// One step. `open`: a gear change or neutral; `wheelRpm`: the engine revs the wheels give
    /// through the gearbox.
    void Step(float dt, bool open, bool firstGear, float wheelRpm, float minEngineRPM);

    template <class T>
    static void ReflectFields(TypeBuilder<T>& t) {
        t.Field("clutchInput", &Clutch::clutchInput).Field("clutchInertia", &Clutch::clutchInertia);
        t.Field("useClutchMarginAtFirstGear", &Clutch::useClutchMarginAtFirstGear);
        t.Field("launched", &Clutch::launched);
    }
};

}  // namespace engine
