#pragma once

#include <vector>

namespace engine {
class GameObject;
class Random;
}  // namespace engine

namespace game {

/// The pickup and delivery points of the cargo jobs: children of a parent object, each lit (active,
/// its minimap marker shown) or off.
class CargoPoints {
public:
    /// The children of `parent` in child order (empty for no parent).
    static std::vector<engine::GameObject*> Children(engine::GameObject* parent);
    /// Hides the marker of and deactivates every point.
    static void HideAll(const std::vector<engine::GameObject*>& points);
    /// Lights one point drawn uniformly (the previous one can come again); null when there is none.
    static engine::GameObject* LightRandom(const std::vector<engine::GameObject*>& points,
                                           engine::Random& random);
    /// Shows or hides a point's minimap marker.
    static void ShowMarker(engine::GameObject* point, bool shown);
};

}  // namespace game
