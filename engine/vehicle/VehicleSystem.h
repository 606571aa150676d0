#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/vehicle/PlayerVehicleManager.h"
#include "engine/vehicle/VehicleSettings.h"

namespace engine {

/// The vehicle package's engine-owned state: the global settings and the player-vehicle manager.
class VehicleSystem : public EngineSystem {
public:
    /// The engine's vehicle system (added on first use).
    static VehicleSystem& Of(Engine& engine);
    explicit VehicleSystem(Engine& engine) : players(engine) {}
    VehicleSettings settings;
    PlayerVehicleManager players;
};

}  // namespace engine
