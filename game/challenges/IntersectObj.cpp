/*
 * Reports the first car hit on this obstacle to ParkMng as one touch with its sound; Chekedd then
 * blocks repeats, while hits by other objects leave it unset.
 */
#include "game/challenges/IntersectObj.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "engine/vehicle/CarController.h"
#include "game/challenges/ParkManager.h"

namespace game {

void IntersectObj::OnCollisionEnter(const engine::Collision& collision) {
    if (Chekedd || !ParkMng || !collision.gameObject) return;
    if (!collision.gameObject->GetComponentInParent<engine::CarController>()) return;
    ParkMng->CheckAcsident(1);
    ParkMng->AcsidentPlay();
    Chekedd = true;
}

}  // namespace game
