#pragma once

#include <array>

#include <glm/vec3.hpp>

namespace engine {
class Scene;
}

namespace content {

/// The city: 1.2 km square of ground, a grid of two-way roads (one traffic lane each way, every
/// road one closed traffic loop), blocks of buildings between them, out-of-map volumes, the
/// player's start on the road at x = 100 heading north (+z), and the spots of later activities.
struct CityMap {
    /// Half the side of the playable square (m), centred on the origin.
    static constexpr float HalfSize = 600.0f;
    /// Road centre lines, the same for x (roads running north) and z (roads running east).
    static constexpr std::array<float, 6> Roads = {-500.0f, -300.0f, -100.0f, 100.0f, 300.0f, 500.0f};
    static constexpr float RoadWidth = 14.0f;
    static constexpr float LaneOffset = 3.5f;
    static constexpr glm::vec3 Start{100.0f - LaneOffset, 0.6f, -540.0f};

    /// Builds "City" (or its multiplayer twin "CityLocalMulti", which has no computer car).
    static void Build(engine::Scene& scene, bool localMulti);
};

}  // namespace content
