#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/vehicle/PlayerVehicleManager.h"
#include "engine/vehicle/VehicleSettings.h"

namespace engine {

/// The vehicle package's engine-owned state: the global settings and the player-vehicle manager.
class VehicleSystem : public EngineSystem {
public:
    explicit VehicleSystem(Engine& engine) : players(engine) {}
    VehicleSettings settings;
    PlayerVehicleManager players;
};

/// The Engine's vehicle system (added on first use).
VehicleSystem& GetVehicleSystem(Engine& engine);

}  // namespace engine
