/*
 * Works out gear ratios, picks gears and scales engine torque for the wheels. Manual and automatic
 * gear choices both go through ShiftTo, which arms a timer that Step runs down; until it expires
 * the old gear stays current and Drive gives nothing. SyncRatios has to follow a change of
 * totalGears, because the ratio table, not that field, bounds the gear index elsewhere.
 */
#include "engine/vehicle/parts/Gearbox.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

std::vector<float> Gearbox::GearRatios(int totalGears) {
    totalGears = std::clamp(totalGears, 1, 12);
    if (totalGears == 1) return {1.6f};
    std::vector<float> ratios;
    // Each gear is the same factor below the last: 6 gears give (0.8 / 3.6)^(1/5), about 0.74, so
    // 3.6, 2.66, 1.97 and on down to 0.8.
    float step = std::pow(0.8f / 3.6f, 1.0f / static_cast<float>(totalGears - 1));
    float r = 3.6f;
    for (int i = 0; i < totalGears; ++i, r *= step) ratios.push_back(r);
    return ratios;
}

// At 10 m/s a 0.5 m wheel turns 20 rad/s; an overall ratio of 14.04 (3.6 × 3.9) makes that about
// 2681 rpm.
float Gearbox::RpmAtSpeed(float speedMs, float wheelRadius, float overallRatio) {
    float wheelRadPerSec = std::abs(speedMs) / std::max(wheelRadius, 0.05f);
    return wheelRadPerSec * overallRatio * 60.0f / (2.0f * std::numbers::pi_v<float>);
}

float Gearbox::OverallRatio(int gear) const {
    int last = static_cast<int>(ratios_.size()) - 1;
    return ratios_[static_cast<size_t>(std::clamp(gear, 0, last))] * finalRatio;
}

void Gearbox::SyncRatios() {
    // Compared with the clamped count, so totalGears = 20 settles at 12 ratios instead of
    // rebuilding on every call.
    if (static_cast<int>(ratios_.size()) != std::clamp(totalGears, 1, 12)) ratios_ = GearRatios(totalGears);
    currentGear = std::clamp(currentGear, 0, static_cast<int>(ratios_.size()) - 1);
}

bool Gearbox::ShiftTo(int gear) {
    int last = std::max(static_cast<int>(ratios_.size()) - 1, 0);
    targetGear_ = std::clamp(gear, 0, last);
    // During a change even the current gear is accepted: it restarts the delay and turns the
    // change back.
    if (targetGear_ == currentGear && !changingGear) return false;
    bool up = targetGear_ > currentGear;
    changingGear = true;
    shiftTimer_ = std::max(gearShiftingDelay, 0.0f);
    if (shiftTimer_ == 0.0f) {
        currentGear = targetGear_;
        changingGear = false;
    }
    return up;
}

bool Gearbox::ShiftUp() {
    if (NGear) {
        NGear = false;
        return false;
    }
    if (direction == -1) {
        direction = 1;
        ShiftTo(0);
        return false;
    }
    // A second press during a change goes one further.
    return ShiftTo(selectedGear() + 1);
}

void Gearbox::ShiftDown() {
    NGear = false;
    // Leaving neutral does not end the call, unlike in ShiftUp: a forward gear also drops by one.
    if (direction != 1) return;
    if (selectedGear() == 0) {
        if (!changingGear && canGoReverseNow) direction = -1;
        return;
    }
    ShiftTo(selectedGear() - 1);
}

void Gearbox::ChooseDirection(float gas, float brake, float forwardSpeedKmh) {
    if (changingGear) return;
    if (direction == 1 && brake > 0.1f && gas < 0.1f && forwardSpeedKmh < 1.0f) {
        direction = -1;
        currentGear = 0;
    } else if (direction == -1 && gas > 0.1f && forwardSpeedKmh > -1.0f) {
        direction = 1;
        currentGear = 0;
    }
}

bool Gearbox::ChooseGear(float throttle, float forwardSpeedKmh, float wheelRadius, float maxEngineRPM) {
    if (changingGear || NGear || direction != 1) return false;
    auto rpmIn = [&](int gear) {
        return RpmAtSpeed(forwardSpeedKmh / 3.6f, wheelRadius, OverallRatio(gear));
    };
    int last = static_cast<int>(ratios_.size()) - 1;
    float upAt = maxEngineRPM * std::clamp(gearShiftingThreshold, 0.3f, 1.0f);
    if (currentGear < last && throttle > 0.05f && rpmIn(currentGear) >= upAt) return ShiftTo(currentGear + 1);
    // The gap between the two limits stops hunting. With 7000 rpm and a threshold of 0.85 it
    // shifts up at 5950, which lands near 4400 in a six-speed box, well above the 2800 needed to
    // shift down.
    if (currentGear > 0 && rpmIn(currentGear) < maxEngineRPM * 0.4f && rpmIn(currentGear - 1) < upAt * 0.85f)
        ShiftTo(currentGear - 1);
    return false;
}

void Gearbox::Step(float dt) {
    // The timer is decremented inside the condition, so it runs only during a change.
    if (!changingGear || (shiftTimer_ -= dt) > 0.0f) return;
    currentGear = std::clamp(targetGear_, 0, static_cast<int>(ratios_.size()) - 1);
    changingGear = false;
}

float Gearbox::Drive(float engineTorque) const {
    if (!engaged()) return 0.0f;
    float gear =
        ratios_[static_cast<size_t>(std::clamp(currentGear, 0, static_cast<int>(ratios_.size()) - 1))];
    // Relative to first gear, since the torque is already in that scale: a top gear of 0.8 passes
    // on 0.8 / 3.6, about 22 %.
    return engineTorque * (gear / ratios_.front()) * static_cast<float>(direction);
}

}  // namespace engine
