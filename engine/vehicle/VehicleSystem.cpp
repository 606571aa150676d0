#include "engine/vehicle/VehicleSystem.h"

#include "engine/core/Engine.h"

namespace engine {

VehicleSystem& GetVehicleSystem(Engine& engine) {
    if (auto* system = engine.GetSystem<VehicleSystem>()) return *system;
    return engine.AddSystem<VehicleSystem>(engine);
}

VehicleSettings& GetVehicleSettings(Engine& engine) {
    return GetVehicleSystem(engine).settings;
}

PlayerVehicleManager& GetPlayerVehicleManager(Engine& engine) {
    return GetVehicleSystem(engine).players;
}

}  // namespace engine
