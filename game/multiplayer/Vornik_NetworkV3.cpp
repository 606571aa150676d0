/*
 * Keeps one player's car in step across devices through one-item synced lists. On the owner,
 * FixedUpdate starts the VehicleIsMein coroutine, which captures inputs, lights and body state and
 * sends them as commands. On the server, the handlers made by ReplaceItem store each record in its
 * list. Elsewhere FixedUpdate calls VehicleIsClient, which reads item 0 of those lists and applies
 * it to the car. Start must have found the components before either path can drive the controller
 * or the body.
 */
#include "game/multiplayer/Vornik_NetworkV3.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/net/NetworkIdentity.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/PlayerVehicleManager.h"
#include "engine/vehicle/WheelCollider.h"
#include "game/boot/SceneNames.h"
#include "game/multiplayer/VehicleState.h"

namespace game {

namespace {

// A command's server side: the record replaces the list's one item.
template <class Record>
engine::NetworkBehaviour::CommandHandler ReplaceItem(engine::SyncList<Record>& list) {
    // The handler holds a reference to the list, so the list must live as long as the
    // registration; here both belong to the same component.
    return [&list](engine::NetReader& r) {
        Record record = Record::Read(r);
        // A record that does not read completely is refused before the list is touched, so the
        // last good one stays in place.
        if (!r.ok()) return false;
        // Clearing before adding keeps the list at one item, which is why readers can take index 0
        // as the latest.
        if (!list.empty()) list.Clear();
        list.Add(record);
        return true;
    };
}

// Linear interpolation of rotations along the shorter way, normalised.
glm::quat Lerp(const glm::quat& from, glm::quat to, float a) {
    // A quaternion and its negative are the same rotation. Blending (1,0,0,0) halfway to
    // (-1,0,0,0) without the flip would give zero, which cannot be normalised; with it the
    // rotation stays unchanged.
    if (glm::dot(from, to) < 0.0f) to = -to;
    return glm::normalize(from * (1.0f - a) + to * a);
}

}  // namespace

Vornik_NetworkV3::Vornik_NetworkV3() {
    RegisterSync(m_Transform);
    RegisterSync(m_Inputs);
    RegisterSync(m_Configurations);
    RegisterSync(m_Lights);
    // The returned ids are what the Cmd methods later pass to SendCommand, so each id must stay
    // paired with the list of its own record type.
    cmdInputs_ = RegisterCommand("CmdVehicleInputs", ReplaceItem(m_Inputs));
    cmdLights_ = RegisterCommand("CmdVehicleLights", ReplaceItem(m_Lights));
    cmdTransform_ = RegisterCommand("CmdVehicleTransform", ReplaceItem(m_Transform));
    cmdConfigurations_ = RegisterCommand("CmdVehicleConfigurations", ReplaceItem(m_Configurations));
}

bool Vornik_NetworkV3::InMultiplayerScene() const {
    return engine().sceneManager().activeSceneName() == SceneNames::CityLocalMulti;
}

// Exactly one source drives the car: the local controls for the owner, or the received records for
// everyone else. FixedUpdate repeats the call so that the flags follow a change of isLocalPlayer()
// after Start.
void Vornik_NetworkV3::SetControlFlags() {
    if (!carController) return;
    const bool mine = isLocalPlayer();
    carController->canControl = mine;
    carController->externalController = !mine;
    carController->externalGearbox = !mine;
}

void Vornik_NetworkV3::Start() {
    if (!InMultiplayerScene()) return;
    carController = GetComponent<engine::CarController>();
    wheelColliders = GetComponentsInChildren<engine::WheelCollider>();
    rigid = GetComponent<engine::Rigidbody>();
    networkID = GetComponent<engine::NetworkIdentity>();
    SetControlFlags();
    // The net id makes the names of cars from one template differ: "Car" with id 12 becomes
    // "Car12".
    gameObject()->SetName(gameObject()->name() + std::to_string(netId()));
    currentVehicleTransform = VehicleTransform{};
}

void Vornik_NetworkV3::OnStartLocalPlayer() {
    // This process's own car: the driving controls, the camera and the activities find it as the
    // player's car.
    gameObject()->SetTag("Player");
    // Looked up here instead of using carController, which stays null until Start has run.
    if (auto* car = GetComponent<engine::CarController>())
        engine::PlayerVehicleManager::Of(engine()).RegisterPlayerVehicle(*car, true, true);
}

void Vornik_NetworkV3::FixedUpdate() {
    if (!InMultiplayerScene()) return;
    SetControlFlags();
    if (!isLocalPlayer())
        VehicleIsClient();
    else if (!CB_running)
        StartCoroutine(VehicleIsMein());
}

engine::Routine Vornik_NetworkV3::VehicleIsMein() {
    CB_running = true;
    if (carController) {
        currentVehicleInputs = CaptureVehicleInput(*carController);
        CmdVehicleInputs(currentVehicleInputs);
    }
    co_await engine::WaitForSeconds(0.02f);
    if (carController) {
        currentVehicleLights = CaptureVehicleLights(*carController);
        CmdVehicleLights(currentVehicleLights);
    }
    co_await engine::WaitForSeconds(0.02f);
    currentVehicleTransform.position = transform()->position();
    currentVehicleTransform.rotation = transform()->rotation();
    // Without a body the velocities are zero, so receivers aim at the sent position itself.
    currentVehicleTransform.rigidLinearVelocity = rigid ? rigid->velocity() : glm::vec3(0.0f);
    currentVehicleTransform.rigidAngularVelocity = rigid ? rigid->angularVelocity() : glm::vec3(0.0f);
    CmdVehicleTransform(currentVehicleTransform);
    co_await engine::WaitForSeconds(0.02f);
    CB_running = false;
}

void Vornik_NetworkV3::VehicleIsClient() {
    // The lists are empty until the first record arrives; until then the car keeps its own state.
    if (carController && !m_Inputs.empty()) ApplyVehicleInput(*carController, m_Inputs[0]);
    if (carController && !m_Lights.empty()) ApplyVehicleLights(*carController, m_Lights[0]);
    if (!m_Transform.empty()) {
        const VehicleTransform& target = m_Transform[0];
        const float now = engine().time().time();
        const float t = now - updateTime;
        const float dt = engine().time().deltaTime();
        // The share of the remaining gap closed in this step: 5 * 0.02 s = 0.1. The upper limit
        // stops a long step, such as 0.3 s giving 1.5, from overshooting the target.
        const float k = std::clamp(5.0f * dt, 0.0f, 1.0f);
        const glm::vec3 current = transform()->position();
        glm::vec3 position;
        glm::quat rotation;
        // At 10 m from a standing target with k = 0.1 the car moves 1 m. At exactly 15 m or more
        // it takes the received position and rotation directly.
        if (glm::distance(current, target.position) < kSnapDistance) {
            position = current + ((target.position + target.rigidLinearVelocity * t) - current) * k;
            rotation = Lerp(transform()->rotation(), target.rotation, std::min(5.0f * dt, 1.0f));
        } else {
            position = target.position;
            rotation = target.rotation;
        }
        // When there is a body the move goes through it, so physics and transform are not set
        // separately.
        if (rigid) {
            rigid->MovePosition(position);
            rigid->MoveRotation(rotation);
        } else {
            transform()->SetPosition(position);
            transform()->SetRotation(rotation);
        }
    }
    updateTime = engine().time().time();
}

namespace {

template <class Record>
engine::NetWriter Written(const Record& record) {
    // The record's Write must put out its fields in the order its Read expects, because
    // ReplaceItem reads these bytes on the server.
    engine::NetWriter w;
    record.Write(w);
    return w;
}

}  // namespace

void Vornik_NetworkV3::CmdVehicleInputs(const VehicleInput& record) {
    SendCommand(cmdInputs_, Written(record));
}

void Vornik_NetworkV3::CmdVehicleLights(const VehicleLights& record) {
    SendCommand(cmdLights_, Written(record));
}

void Vornik_NetworkV3::CmdVehicleTransform(const VehicleTransform& record) {
    SendCommand(cmdTransform_, Written(record));
}

void Vornik_NetworkV3::CmdVehicleConfigurations(const VehicleConfigurations& record) {
    SendCommand(cmdConfigurations_, Written(record));
}

void Vornik_NetworkV3::Reflect(engine::TypeBuilder<Vornik_NetworkV3>& t) {
    t.Base<engine::NetworkBehaviour>();
    // The synced lists are not listed here; they are made known through RegisterSync in the
    // constructor.
    VORNIK_FIELDS(t, carController, rigid, updateTime, CB_running);
}

}  // namespace game
