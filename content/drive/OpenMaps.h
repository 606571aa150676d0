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

}  // namespace content
