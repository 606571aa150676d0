#pragma once

#include <vector>

#include "engine/core/Routine.h"
#include "engine/net/NetworkBehaviour.h"
#include "game/multiplayer/VehicleRecords.h"

namespace engine {
class CarController;
class NetworkIdentity;
class Rigidbody;
class WheelCollider;
}  // namespace engine

namespace game {

/// A player's car in "CityLocalMulti": the owner sends its inputs, lights and body state to the
/// server every 0.02 s in turn (one record per command); the server keeps the latest of each in a
/// one-item list that every client receives; on every other device the car is a puppet fed with
/// those inputs and pulled towards the received position (a jump from 15 m on). Outside that scene
/// it does nothing.
class Vornik_NetworkV3 : public engine::NetworkBehaviour {
    VORNIK_COMPONENT(Vornik_NetworkV3)
public:
    /// The glide-or-jump distance (m).
    static constexpr float kSnapDistance = 15.0f;

    engine::NetworkIdentity* networkID = nullptr;
    engine::CarController* carController = nullptr;
    std::vector<engine::WheelCollider*> wheelColliders;
    engine::Rigidbody* rigid = nullptr;

    engine::SyncList<VehicleTransform> m_Transform;
    engine::SyncList<VehicleInput> m_Inputs;
    engine::SyncList<VehicleConfigurations> m_Configurations;
    engine::SyncList<VehicleLights> m_Lights;

    float updateTime = 0.0f;
    VehicleInput currentVehicleInputs;
    VehicleTransform currentVehicleTransform;
    VehicleLights currentVehicleLights;
    bool CB_running = false;

    Vornik_NetworkV3();

    void Start() override;
    void FixedUpdate() override;
    void OnStartLocalPlayer() override;

    void CmdVehicleInputs(const VehicleInput& record);
    void CmdVehicleLights(const VehicleLights& record);
    void CmdVehicleTransform(const VehicleTransform& record);
    void CmdVehicleConfigurations(const VehicleConfigurations& record);

    /// The owner's send cycle (three records, 0.02 s apart).
    engine::Routine VehicleIsMein();
    /// A remote car's update from the lists.
    void VehicleIsClient();

    static void Reflect(engine::TypeBuilder<Vornik_NetworkV3>& t);

private:
    bool InMultiplayerScene() const;
    void SetControlFlags();
    int cmdInputs_ = 0, cmdLights_ = 0, cmdTransform_ = 0, cmdConfigurations_ = 0;
};

}  // namespace game
