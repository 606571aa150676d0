#include "game/drive/TrafficContract.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace game {

void TrafficContract::OnCollisionEnter(const engine::Collision& collision) {
    // The tag sits on the traffic car's root and on its untagged colliders.
    engine::GameObject* hit = collision.rigidbody ? collision.rigidbody->gameObject() : collision.gameObject;
    if (hit && hit->CompareTag("TrafficCar")) hit->SetActive(false);
}

}  // namespace game
