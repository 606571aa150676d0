#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Ref.h"

namespace engine {

class CarController;
class Engine;
struct Template;

/// Which car the player drives: spawning car templates, registering the player's car and the
/// active player vehicle that the game's scripts look up. One per Engine (PlayerVehicleManager::Of).
class PlayerVehicleManager {
public:
    /// The engine's player-vehicle manager (made with the vehicle system on first use).
    static PlayerVehicleManager& Of(Engine& engine);
    explicit PlayerVehicleManager(Engine& engine) : engine_(&engine) {}

    /// The registered player car, or null (also once that car is destroyed).
    CarController* activePlayerVehicle() const { return active_.get(); }

    /// Instantiates a car template at a pose; the car accepts input when isControllable and has its
    /// engine running or not. Null (logged) when the template has no CarController.
    CarController* SpawnVehicle(const Template& carTemplate, const glm::vec3& position,
                                const glm::quat& rotation, bool registerAsPlayer, bool isControllable,
                                bool engineRunning);
    /// Makes this car the player's car (its control and engine stay as they are).
    void RegisterPlayerVehicle(CarController& car);
    void RegisterPlayerVehicle(CarController& car, bool isControllable);
    void RegisterPlayerVehicle(CarController& car, bool isControllable, bool engineRunning);
    /// No player car any more (the car itself is left as it is).
    void DeRegisterPlayerVehicle();
    /// Sets whether a car accepts input.
    static void SetControl(CarController& car, bool isControllable);
    static void SetEngine(CarController& car, bool engineRunning);

private:
    Engine* engine_;
    Ref<CarController> active_;
};

}  // namespace engine
