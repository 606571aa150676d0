/*
 * Shows the player car's fuel as a share of its tank, leaving the bar unchanged while there is no
 * car.
 */
#include "game/jobs/FuelGauge.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/PlayerVehicleManager.h"

namespace game {

void FuelGauge::Update() {
    const engine::CarController* car = engine::PlayerVehicleManager::Of(engine()).activePlayerVehicle();
    if (!Bar || !car) return;
    // At least 1, so a zero capacity cannot divide by zero.
    const float capacity = std::max(car->fuelTankCapacity, 1.0f);
    Bar->SetFillAmount(std::clamp(car->fuelTank / capacity, 0.0f, 1.0f));
}

}  // namespace game
