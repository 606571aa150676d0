#include "content/drive/ParkingLevels.h"

#include <algorithm>
#include <cmath>

namespace content {
namespace {

// "3,450" for 3450.
std::string WithCommas(int value) {
    std::string digits = std::to_string(value);
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3)
        digits.insert(static_cast<size_t>(i), ",");
    return digits;
}

ParkingLevel MakeLevel(int i) {
    const float d = static_cast<float>(i) / static_cast<float>(ParkingLevelCount - 1);  // 0 .. 1
    ParkingLevel level;
    level.bayWidth = 4.2f - 1.4f * d;   // 4.2 m down to 2.8 m (the widest car is 1.9 m)
    level.bayLength = 7.5f - 2.0f * d;  // 7.5 m down to 5.5 m (the longest car is 4.5 m)
    level.reverse = i >= 45 || (i >= 10 && i % 3 == 2);
    // The bay moves sideways from the straight line as the ladder goes on.
    const float side = static_cast<float>((i * 7) % 9 - 4) * 6.0f * std::min(1.0f, d * 3.0f);
    level.bay = {side, 0.0f, 30.0f};
    if (level.reverse) {
        // Facing away from the bay, a short way in front of its mouth: the car backs in.
        level.start = {side, 0.6f, level.bay.z - level.bayLength * 0.5f - 12.0f};
        level.startYaw = 180.0f;
    } else {
        level.start = {0.0f, 0.6f, -10.0f - 20.0f * d};
        level.startYaw = 0.0f;
    }
    // The bay: a parked car on each side and a low wall at its back (high enough for a bumper).
    const float halfGap = level.bayWidth * 0.5f;
    for (float s : {-1.0f, 1.0f})
        level.obstacles.push_back({{side + s * (halfGap + 1.0f), 0.7f, level.bay.z},
                                   {1.9f, 1.4f, 4.4f},
                                   ParkingObstacle::ParkedCar});
    level.obstacles.push_back({{side, 0.45f, level.bay.z + level.bayLength * 0.5f + 0.3f},
                               {level.bayWidth + 2.0f, 0.9f, 0.4f},
                               ParkingObstacle::Kerb});
    // A slalom of cones on the way (none on level 1), closer to the line as it gets harder.
    const glm::vec3 from = level.start, to = level.bay - glm::vec3(0.0f, 0.0f, level.bayLength * 0.5f + 4.0f);
    const int cones = level.reverse ? i / 8 : i / 4;
    const float offset = 1.7f - 0.45f * d;
    const bool barrier = i >= 20 && !level.reverse;
    for (int k = 0; k < cones; ++k) {
        const float t = (static_cast<float>(k) + 1.0f) / (static_cast<float>(cones) + 1.0f);
        if (barrier && std::abs(t - 0.5f) < 0.06f) continue;  // the barrier stands there
        glm::vec3 at = from + (to - from) * t;
        at.x += (k % 2 == 0 ? 1.0f : -1.0f) * offset;
        level.obstacles.push_back({{at.x, 0.35f, at.z}, {0.4f, 0.7f, 0.4f}, ParkingObstacle::Cone});
    }
    // From level 21 a barrier half across the way, on alternating sides.
    if (barrier) {
        const float mid = (from.z + to.z) * 0.5f;
        const float x = (from.x + to.x) * 0.5f + (i % 2 == 0 ? 3.5f : -3.5f);
        level.obstacles.push_back({{x, 0.5f, mid}, {5.0f, 1.0f, 0.6f}, ParkingObstacle::Barrier});
    }
    level.timeLimit = std::round(60.0f - 30.0f * d) + (level.reverse ? 5.0f : 0.0f);
    level.prize = WithCommas(500 + 50 * i);
    return level;
}

}  // namespace

std::vector<ParkingLevel> ParkingLevels() {
    std::vector<ParkingLevel> levels;
    levels.reserve(ParkingLevelCount);
    for (int i = 0; i < ParkingLevelCount; ++i) levels.push_back(MakeLevel(i));
    return levels;
}

}  // namespace content
