/*
 * Splits the drive torque in two passes: the first counts the drivable wheels of each axle, the
 * second divides each axle's share by its count.
 */
#include "engine/vehicle/parts/Differential.h"

#include <algorithm>

namespace engine {

void Differential::Split(const std::vector<bool>& front, std::vector<float>& shares) const {
    float frontShare = wheelTypeChoise == kFWD      ? 1.0f
                       : wheelTypeChoise == kAWD    ? 0.5f
                       : wheelTypeChoise == kBIASED ? std::clamp(biasedWheelTorque, 0.0f, 1.0f)
                                                    : 0.0f;
    // Counts every rear wheel it is asked about, so both passes must call it in the same wheel
    // order, starting from zero.
    auto driveableRear = [&](int& rearSeen) {
        return rearSeen++ < 2 || applyEngineTorqueToExtraRearWheelColliders;
    };
    int frontCount = 0, rearCount = 0, rearSeen = 0;
    for (bool f : front) {
        if (f)
            ++frontCount;
        else if (driveableRear(rearSeen))
            ++rearCount;
    }
    // Without this an absent axle would swallow its share. All-wheel drive over two front and two
    // rear wheels gives 0.25 each.
    if (frontCount == 0) frontShare = 0.0f;
    if (rearCount == 0) frontShare = 1.0f;
    shares.assign(front.size(), 0.0f);
    rearSeen = 0;
    for (size_t i = 0; i < front.size(); ++i) {
        if (front[i])
            shares[i] = frontShare > 0.0f ? frontShare / static_cast<float>(frontCount) : 0.0f;
        else if (driveableRear(rearSeen) && frontShare < 1.0f)
            shares[i] = (1.0f - frontShare) / static_cast<float>(rearCount);
    }
}

}  // namespace engine
