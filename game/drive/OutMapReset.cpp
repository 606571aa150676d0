/*
 * Puts the player's car back at a start point when a body collider enters the trigger. Start
 * launches the shared lookup, and until that has filled PlayerCar a reset does nothing.
 */
#include "game/drive/OutMapReset.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/CarController.h"
#include "game/drive/FindPlayer.h"

namespace game {

void OutMapReset::Start() {
    StartCoroutine(FindPlayer(*this, PlayerCar));
}

void OutMapReset::OnTriggerEnter(engine::Collider& other) {
    if (other.CompareTag("BodyCollider")) ResetCar();
}

void OutMapReset::ResetCar() {
    // Tested before StartPos, so a missing StartPos throws only once there is a car to move.
    if (!PlayerCar) return;
    if (!StartPos) throw std::runtime_error("OutMapReset: StartPos is not set");
    const glm::vec3 position = StartPos->transform()->position();
    const glm::quat rotation = StartPos->transform()->localRotation();
    // A car with a rigid body is moved through that body; the transform is written directly only
    // when there is none.
    if (engine::Rigidbody* body = PlayerCar->rigid()) {
        body->MovePosition(position);
        body->MoveRotation(rotation);
    } else {
        PlayerCar->transform()->SetPosition(position);
        PlayerCar->transform()->SetRotation(rotation);
    }
}

void OutMapReset::Reflect(engine::TypeBuilder<OutMapReset>& t) {
    VORNIK_FIELDS(t, StartPos);
    t.Op("ResetCar", &OutMapReset::ResetCar);
}

}  // namespace game
