/*
 * Reads the stored car index once at Start, checks it against the templates and places a copy of
 * the chosen one at Point.
 */
#include "game/boot/SpawnCar.h"

#include <stdexcept>
#include <string>

#include "engine/core/Engine.h"
#include "game/boot/DATA.h"
#include "game/boot/GameData.h"
#include "game/boot/StoreKeys.h"

namespace game {

void SpawnCar::Start() {
    const int32_t index = GameData::Of(engine()).GetInt(StoreKeys::CAR_Selected);
    // The range tests come first so that CARS[index] is read only for a valid index; with 3
    // templates, index 3 throws. Any throw here leaves spawned_ null.
    if (index < 0 || static_cast<size_t>(index) >= CARS.size() || !CARS[index])
        throw std::out_of_range("SpawnCar: no car template for CAR_Selected = " + std::to_string(index) +
                                " (" + std::to_string(CARS.size()) + " templates)");
    if (!Point) throw std::runtime_error("SpawnCar: Point is not set");
    spawned_ = Instantiate(*CARS[index], Point->transform()->position(), Point->transform()->rotation());
}

}  // namespace game
