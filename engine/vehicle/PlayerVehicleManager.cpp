/*
 * Spawns cars and remembers which one the player drives. The registered car is held in a Ref that
 * neither owns it nor changes it, and the longer RegisterPlayerVehicle overloads build on the
 * shorter ones, adding control and then engine state. SetControl and SetEngine work on any car,
 * registered or not.
 */
#include "engine/vehicle/PlayerVehicleManager.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/vehicle/CarController.h"

namespace engine {

CarController* PlayerVehicleManager::SpawnVehicle(const Template& carTemplate, const glm::vec3& position,
                                                  const glm::quat& rotation, bool registerAsPlayer,
                                                  bool isControllable, bool engineRunning) {
    GameObject* root = engine_->Instantiate(carTemplate, position, rotation);
    CarController* car = root ? root->GetComponentInChildren<CarController>(true) : nullptr;
    // Reached both when nothing was instantiated and when the object has no controller; in the
    // second case the object is destroyed so that no undriveable copy stays in the scene.
    if (!car) {
        engine_->log().Write("Vehicles: template " + carTemplate.name + " has no CarController; not spawned");
        if (root) engine_->Destroy(root);
        return nullptr;
    }
    // Control and engine are set before registration, so the car is already in its requested state
    // when it becomes the active one.
    SetControl(*car, isControllable);
    SetEngine(*car, engineRunning);
    if (registerAsPlayer) RegisterPlayerVehicle(*car);
    return car;
}

void PlayerVehicleManager::RegisterPlayerVehicle(CarController& car) {
    // Replaces an earlier player car without touching it: that car keeps its control flag and its
    // engine state.
    active_ = Ref<CarController>(&car);
}

void PlayerVehicleManager::RegisterPlayerVehicle(CarController& car, bool isControllable) {
    RegisterPlayerVehicle(car);
    SetControl(car, isControllable);
}

void PlayerVehicleManager::RegisterPlayerVehicle(CarController& car, bool isControllable,
                                                 bool engineRunning) {
    RegisterPlayerVehicle(car, isControllable);
    SetEngine(car, engineRunning);
}

void PlayerVehicleManager::DeRegisterPlayerVehicle() {
    active_ = Ref<CarController>();
}

void PlayerVehicleManager::SetControl(CarController& car, bool isControllable) {
    car.canControl = isControllable;
}

void PlayerVehicleManager::SetEngine(CarController& car, bool engineRunning) {
    if (engineRunning)
        car.StartEngine();
    else
        car.KillEngine();
}

}  // namespace engine
