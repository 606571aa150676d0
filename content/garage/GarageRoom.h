#pragma once

#include <glm/vec3.hpp>

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace content {

/// The showroom's inner size: the floor spans ±halfWidth (x) and ±halfDepth (z) round the turntable at
/// the origin, the ceiling is `height` above the floor. Big enough that the orbit camera, 6 m from the
/// car at any yaw and at up to 80 degrees above it, stays clear of the walls, the ceiling and what
/// stands along the walls.
struct GarageRoomSize {
    float halfWidth = 9.0f;
    float halfDepth = 9.0f;
    float height = 7.5f;
};
inline constexpr GarageRoomSize kGarageRoom{};

/// The car stands on the turntable's top (y = 0); the room's floor lies this far below it.
inline constexpr float kGarageFloorDrop = 0.06f;

/// The showroom round the turntable, under "GarageRoom": a tiled floor, walls with a roller door and
/// the lit sign of the game's name, a dark ceiling with light strips, the turntable (the collider the
/// car stands on, "Turntable") with its light ring, a tool wall with a work bench and a tool chest,
/// shelves, and tyre stacks and a tyre rack. Every surface of one colour is one merged mesh (one draw);
/// only the floor and the turntable collide. Returns the root.
engine::GameObject* BuildGarageRoom(engine::Scene& scene);

}  // namespace content
