#pragma once

#include <glm/vec3.hpp>

namespace engine {
class Scene;
}

namespace content {

/// The airport: a 2 km runway along z, two taxiways and a wide tarmac for drifting, the start on
/// the tarmac. No traffic.
struct AirportMap {
    static constexpr glm::vec3 Start{-150.0f, 0.6f, 0.0f};
    static void Build(engine::Scene& scene);
};

/// The parking course: a walled yard with kerbs, cones and numbered bays for the parking levels.
struct ParkingMap {
    static constexpr glm::vec3 Start{0.0f, 0.6f, -120.0f};
    static void Build(engine::Scene& scene);
};

}  // namespace content
