/*
 * Settles the race on the first tagged body to enter; colliders with other tags are ignored.
 */
#include "game/challenges/DragPlan.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "game/challenges/DragRacingActivitor.h"

namespace game {

void DragPlan::OnTriggerEnter(engine::Collider& other) {
    const bool player = other.CompareTag("BodyCollider");
    if (!player && !other.CompareTag("DragCarCollider")) return;
    if (DRA) DRA->isKinematicc();
    if (engine::GameObject* panel = player ? Woner : Failure) panel->SetActive(true);
    AII = engine().FindWithTag("DragCar");
    if (AII) engine().Destroy(AII);
    AII = nullptr;
    // With the object off, a car arriving later does not open the other panel as well.
    gameObject()->SetActive(false);
}

}  // namespace game
