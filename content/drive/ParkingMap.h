#pragma once

#include <glm/vec3.hpp>

namespace engine {
class Scene;
}

namespace content {

/// The parking course: a walled yard holding the sixty level courses (all inactive; the
/// ParkManager activates the stored one and puts the chosen car on its start marker), the level's
/// timer, touches, bay progress bar, prize and failure panels and the help box.
struct ParkingMap {
    /// Where a car that leaves the yard is put back.
    static constexpr glm::vec3 Start{0.0f, 0.6f, -20.0f};
    static void Build(engine::Scene& scene);
};

}  // namespace content
