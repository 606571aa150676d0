/*
 * Tells ParkMng whether the car is parked, renewing isParked on each stay callback so that rolling
 * again at 1 or more withdraws it without leaving the bay.
 */
#include "game/challenges/ParkCollider.h"

#include "engine/physics/Collider.h"
#include "engine/vehicle/CarController.h"
#include "game/challenges/ParkManager.h"

namespace game {

void ParkCollider::OnTriggerStay(engine::Collider& other) {
    if (!ParkMng || !other.CompareTag("BodyCollider")) return;
    const auto* car = other.gameObject()->GetComponentInParent<engine::CarController>();
    ParkMng->isParked = car && car->speed < 1.0f;
}

void ParkCollider::OnTriggerExit(engine::Collider& other) {
    if (ParkMng && other.CompareTag("BodyCollider")) ParkMng->isParked = false;
}

}  // namespace game
