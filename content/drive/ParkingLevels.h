#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

namespace content {

/// One box of a parking course: a cone, a parked car, a barrier or the bay's back kerb.
struct ParkingObstacle {
    glm::vec3 centre{0.0f};
    glm::vec3 size{1.0f};
    enum Kind { Cone, ParkedCar, Barrier, Kerb } kind = Cone;
};

/// One level of the parking ladder: where the car starts, the bay it must stand in, what is in
/// the way, the time limit and the prize.
struct ParkingLevel {
    glm::vec3 start{0.0f};
    /// Heading of the car at the start (degrees about the vertical, 0 = +z).
    float startYaw = 0.0f;
    /// Centre of the bay on the ground; the bay opens toward -z (forward levels) and the car
    /// backs in on reversing levels (it starts facing away from the bay).
    glm::vec3 bay{0.0f};
    float bayWidth = 4.0f;
    float bayLength = 7.0f;
    bool reverse = false;
    std::vector<ParkingObstacle> obstacles;
    float timeLimit = 60.0f;
    /// The prize with thousands commas ("1,250").
    std::string prize;
};

/// How many levels the ladder has.
inline constexpr int ParkingLevelCount = 60;

/// The sixty courses, generated from the level number: the bay narrows and shortens, the slalom
/// of cones grows, barriers appear from level 21, more and more levels are backed into, the time
/// limits shrink and the prizes grow.
std::vector<ParkingLevel> ParkingLevels();

}  // namespace content
