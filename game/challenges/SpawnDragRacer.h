#pragma once

#include <vector>

#include "engine/core/Template.h"
#include "engine/reflect/Reflect.h"

namespace game {

/// Makes the chosen drag opponent at its own position and rotation: entry `index` of `DragCars`
/// (templates tagged "DragCar", their body collider "DragCarCollider", each with an AI driver),
/// which then drives the strip's `Route`.
class SpawnDragRacer : public engine::Component {
    VORNIK_COMPONENT(SpawnDragRacer)
public:
    std::vector<const engine::Template*> DragCars;
    /// The waypoints of the opponent's lane, start to past the finish.
    std::vector<engine::GameObject*> Route;

    engine::GameObject* Spawn(int index);
    static void Reflect(engine::TypeBuilder<SpawnDragRacer>&) {}
};

}  // namespace game
