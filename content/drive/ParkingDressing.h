#pragma once

#include <glm/vec3.hpp>

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace content {

/// The course area of the parking yard: the sixty levels' courses all lie inside it.
struct ParkingLayout {
    static constexpr glm::vec3 CourseMin{-46.0f, 0.0f, -46.0f}, CourseMax{46.0f, 0.0f, 50.0f};
    /// The gap in the kerb where the yard's lane comes in, at the south side (|x| below this).
    static constexpr float EntranceHalfWidth = 6.0f;
};

/// The parking yard's looks under "CourseDressing": the course area's asphalt and kerbs, rows of painted
/// bays round it with a few parked cars, striped barriers, lamp posts and the attendant's booth at the
/// entrance; and "NightLamps", which lights the lamps at night. Nothing of it stands inside the course
/// area.
engine::GameObject* AddParkingDressing(engine::Scene& scene);

}  // namespace content
