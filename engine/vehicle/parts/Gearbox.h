#pragma once

#include <vector>

#include "engine/reflect/TypeBuilder.h"

namespace engine {

/// The gearbox: forward gears with ratios from 3.6 down to 0.8, reverse (direction -1 in the
/// first gear's ratio), neutral, a final drive, and gear changes that take gearShiftingDelay
/// seconds without drive. Automatic, it shifts up at gearShiftingThreshold of the engine's
/// maximum revs, down when the revs fall low, and into reverse when the driver brakes at a
/// standstill; manual, it shifts only when asked.
struct Gearbox {
    // ---- Description ----
    int totalGears = 6;
    /// Ratio of the differential.
    float finalRatio = 3.9f;
    /// Seconds without drive while a gear changes.
    float gearShiftingDelay = 0.25f;
    /// Fraction of the maximum revs at which the automatic gearbox shifts up.
    float gearShiftingThreshold = 0.85f;
    /// Manual shifting with an automatic clutch (only when the automatic gearbox is off).
    bool semiAutomaticGear = false;

    // ---- State ----
    /// Gear index: 0 is first (or reverse when direction is -1).
    int currentGear = 0;
    /// 1 forward, -1 reverse.
    int direction = 1;
    bool changingGear = false;
    /// Neutral.
    bool NGear = false;
    /// Slow enough (below 5 km/h forward) to go into reverse.
    bool canGoReverseNow = false;
    /// Whether the automatic gearbox is in use now.
    bool automaticGear = true;

    /// Ratios from 3.6 in first down to 0.8 in the top gear, evenly spaced in proportion (1 to 12
    /// gears; a single gear is 1.6).
    static std::vector<float> GearRatios(int totalGears);
    /// Engine revs at a road speed (m/s, either way) for a wheel radius and an overall ratio.
    static float RpmAtSpeed(float speedMs, float wheelRadius, float overallRatio);

    /// Gear ratios in use (one per gear; reverse uses the first).
    const std::vector<float>& gearRatios() const { return ratios_; }
    /// Overall ratio (gear × final drive) of a gear, clamped to the gears there are.
    float OverallRatio(int gear) const;
    /// The gear being changed into, or the current one.
    int selectedGear() const { return changingGear ? targetGear_ : currentGear; }
    /// Drive reaches the wheels (no gear change, not neutral).
    bool engaged() const { return !changingGear && !NGear; }

    /// Follows a changed totalGears and keeps currentGear within the gears.
    void SyncRatios();
    /// Starts changing into a gear (clamped); true when that is a change upward.
    bool ShiftTo(int gear);
    /// One up: out of neutral, out of reverse into first, or the next gear. True for an up-shift.
    bool ShiftUp();
    /// One down: out of neutral, the gear below, or from first into reverse while slow enough.
    void ShiftDown();
    void ToggleNeutral() { NGear = !NGear; }

    /// The automatic gearbox's choice of direction: reverse when braking (without gas) below
    /// 1 km/h, forward again on gas. `forwardSpeedKmh` is negative backwards.
    void ChooseDirection(float gas, float brake, float forwardSpeedKmh);
    /// The automatic gearbox's choice of gear for the speed; true when it started an up-shift.
    bool ChooseGear(float throttle, float forwardSpeedKmh, float wheelRadius, float maxEngineRPM);
    /// Counts down a gear change and completes it.
    void Step(float dt);
    /// Wheel torque (first-gear scale, as CarEngine gives it) through the current gear and
    /// direction; 0 while changing gear or in neutral.
    float Drive(float engineTorque) const;

    template <class T>
    static void ReflectFields(TypeBuilder<T>& t);

private:
    std::vector<float> ratios_ = GearRatios(6);
    int targetGear_ = 0;
    float shiftTimer_ = 0.0f;
};

template <class T>
void Gearbox::ReflectFields(TypeBuilder<T>& t) {
    using G = Gearbox;
    // The replication records call the current gear "gear".
    t.Field("currentGear", &G::currentGear)
        .Field("gear", &G::currentGear)
        .Field("totalGears", &G::totalGears);
    t.Field("direction", &G::direction).Field("changingGear", &G::changingGear).Field("NGear", &G::NGear);
    t.Field("semiAutomaticGear", &G::semiAutomaticGear).Field("gearShiftingDelay", &G::gearShiftingDelay);
    t.Field("gearShiftingThreshold", &G::gearShiftingThreshold);
    t.Field("canGoReverseNow", &G::canGoReverseNow).Field("finalRatio", &G::finalRatio);
}

}  // namespace engine
