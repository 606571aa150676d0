#pragma once

#include "game/multiplayer/VehicleRecords.h"

namespace engine {
class CarController;
}

namespace game {

// The one place where the replication reads and writes a car controller's state. The controller's
// inputs are its public fields today; when it gains its own input struct, only these change.

/// The driver inputs of `car` as a record (`gear` from the current gear).
VehicleInput CaptureVehicleInput(const engine::CarController& car);
/// Feeds a remote car with received inputs.
void ApplyVehicleInput(engine::CarController& car, const VehicleInput& input);

VehicleLights CaptureVehicleLights(const engine::CarController& car);
void ApplyVehicleLights(engine::CarController& car, const VehicleLights& lights);

VehicleConfigurations CaptureVehicleConfigurations(const engine::CarController& car);

}  // namespace game
