/*
 * Creates a drag opponent from its template and hands it the route to drive.
 */
#include "game/challenges/SpawnDragRacer.h"

#include <stdexcept>
#include <string>

#include "engine/core/Engine.h"
#include "engine/vehicle/AIDriver.h"

namespace game {

engine::GameObject* SpawnDragRacer::Spawn(int index) {
    // An empty slot is refused like an index out of range, because the entry is dereferenced just
    // below.
    if (index < 0 || static_cast<size_t>(index) >= DragCars.size() || !DragCars[index])
        throw std::out_of_range("SpawnDragRacer: no opponent " + std::to_string(index));
    engine::GameObject* car = Instantiate(*DragCars[index], transform()->position(), transform()->rotation());
    if (auto* driver = car->GetComponent<engine::AIDriver>()) driver->waypoints = Route;
    return car;
}

}  // namespace game
