/*
 * Keeps one VehicleSystem per engine: the settings and player-manager accessors both go through
 * its lookup, so whichever is called first adds the system.
 */
#include "engine/vehicle/VehicleSystem.h"

#include "engine/core/Engine.h"

namespace engine {

VehicleSystem& VehicleSystem::Of(Engine& engine) {
    if (auto* system = engine.GetSystem<VehicleSystem>()) return *system;
    return engine.AddSystem<VehicleSystem>(engine);
}

VehicleSettings& VehicleSettings::Of(Engine& engine) {
    return VehicleSystem::Of(engine).settings;
}

PlayerVehicleManager& PlayerVehicleManager::Of(Engine& engine) {
    return VehicleSystem::Of(engine).players;
}

}  // namespace engine
