#pragma once

#include <vector>

namespace engine {

/// The numbers of the engine and gearbox model that do not depend on a car's state.
struct Drivetrain {
    /// Engine torque at a fraction of the maximum RPM, relative to the peak (about 0.55 at idle,
    /// 1 at 65 %, 0.87 at the limit).
    static float TorqueCurve(float rpmFraction);
    /// Gear ratios from 3.6 in first down to 0.8 in the top gear, evenly spaced in proportion.
    static std::vector<float> GearRatios(int totalGears);
    /// Engine RPM at a road speed (m/s) for a wheel radius and an overall ratio.
    static float RpmAtSpeed(float speedMs, float wheelRadius, float overallRatio);
};

}  // namespace engine
