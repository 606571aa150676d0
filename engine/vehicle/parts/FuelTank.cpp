/*
 * Burns fuel in proportion to the engine's input while it runs and keeps the level between empty
 * and capacity.
 */
#include "engine/vehicle/parts/FuelTank.h"

#include <algorithm>

namespace engine {

bool FuelTank::Step(float dt, bool engineRunning, float fuelInput) {
    bool ranDry = false;
    if (useFuelConsumption && engineRunning) {
        fuelTank -= fuelConsumptionRate * std::max(fuelInput, 0.05f) * dt;
        // Tested before the clamp; a running engine on an already empty tank reports true again.
        ranDry = fuelTank <= 0.0f;
    }
    fuelTank = std::clamp(fuelTank, 0.0f, std::max(fuelTankCapacity, 0.0f));
    return ranDry;
}

}  // namespace engine
