/*
 * Ties a collider's enabled state to its registration with Physics, which builds and rebuilds the
 * Bullet body; the collider itself never touches the world.
 */
#include "engine/physics/Collider.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Collider::Collider() = default;
Collider::~Collider() = default;

Rigidbody* Collider::attachedRigidbody() const {
    // While registered, only a Rigidbody registered with the same Physics counts; otherwise the
    // parents are searched directly.
    return physics_ ? physics_->FindRigidbody(*this) : GetComponentInParent<Rigidbody>();
}

void Collider::MarkChanged() {
    if (physics_) physics_->MarkChanged(*this);
}

void Collider::OnEnable() {
    Physics::Of(engine()).Register(*this);
}

void Collider::OnDisable() {
    if (physics_) physics_->Unregister(*this);
}

void Collider::Reflect(TypeBuilder<Collider>& type) {
    type.Field("center", &Collider::center)
        .Field("isTrigger", &Collider::isTrigger)
        .Field("friction", &Collider::friction)
        .Field("bounciness", &Collider::bounciness)
        .Op("MarkChanged", &Collider::MarkChanged);
}

}  // namespace engine
