/*
 * Turns calls on a Rigidbody component into calls on the Bullet rigid body that physics keeps for
 * it. Each velocity, force and pose method first asks Body() for that body, which builds pending
 * bodies and applies changed settings, so a field set just before a call already counts. Without a
 * body the getters fall back to zero or to the object's transform, and the velocity setters and
 * force calls do nothing. Forces and velocities are also ignored while isKinematic is set, since
 * such a body follows its transform.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;

void Rigidbody::OnEnable() {
    Physics::Of(engine()).Register(*this);
}

void Rigidbody::OnDisable() {
    // physics_ starts null, so a component that no physics system has taken on is skipped here.
    if (physics_) physics_->Unregister(*this);
}

// The order matters: Flush() may build the body, so body_ is read only afterwards. The pointer is
// fetched anew by each caller rather than kept, because a body can be rebuilt or destroyed.
PhysicsBody* Rigidbody::Body() const {
    if (!physics_) return nullptr;
    physics_->Flush();
    if (body_ && body_->rigid) physics_->world().ApplySettings(*body_);
    return body_ && body_->rigid ? body_ : nullptr;
}

PhysicsBody* InternalBody(const Rigidbody& rigidbody) {
    return rigidbody.Body();
}

glm::vec3 Rigidbody::velocity() const {
    PhysicsBody* b = Body();
    return b ? ToGlm(b->rigid->getLinearVelocity()) : glm::vec3(0.0f);
}

void Rigidbody::SetVelocity(const glm::vec3& v) {
    if (PhysicsBody* b = Body(); b && !isKinematic) {
        // The linear factor scales each axis, so an axis with factor 0 gets no speed.
        b->rigid->setLinearVelocity(ToBt(v) * b->rigid->getLinearFactor());
        // Bullet does not move a sleeping body, so a non-zero velocity has to wake it. Setting
        // zero leaves a resting body asleep.
        if (glm::dot(v, v) > 0.0f) b->rigid->activate(true);
    }
}

glm::vec3 Rigidbody::angularVelocity() const {
    PhysicsBody* b = Body();
    return b ? ToGlm(b->rigid->getAngularVelocity()) : glm::vec3(0.0f);
}

void Rigidbody::SetAngularVelocity(const glm::vec3& w) {
    if (PhysicsBody* b = Body(); b && !isKinematic) {
        b->rigid->setAngularVelocity(ToBt(w) * b->rigid->getAngularFactor());
        if (glm::dot(w, w) > 0.0f) b->rigid->activate(true);
    }
}

glm::vec3 Rigidbody::GetPointVelocity(const glm::vec3& worldPoint) const {
    PhysicsBody* b = Body();
    if (!b) return glm::vec3(0.0f);
    // Bullet wants the offset from the centre of mass in world axes and adds spin cross offset to
    // the linear velocity: spin (0, 2, 0) at offset (1, 0, 0) adds (0, 0, -2).
    btVector3 rel = ToBt(worldPoint) - b->rigid->getCenterOfMassPosition();
    return ToGlm(b->rigid->getVelocityInLocalPoint(rel));
}

glm::vec3 Rigidbody::position() const {
    PhysicsBody* b = Body();
    if (!b) return transform()->position();
    const btTransform& t = b->rigid->getWorldTransform();
    // Bullet's origin is the centre of mass, so its rotated offset is taken off: origin (0, 5, 0)
    // with offset (0, 1, 0) and no rotation gives (0, 4, 0).
    return ToGlm(t.getOrigin()) - ToGlm(t.getRotation()) * b->centerOfMass;
}

glm::quat Rigidbody::rotation() const {
    PhysicsBody* b = Body();
    return b ? glm::normalize(ToGlm(b->rigid->getWorldTransform().getRotation())) : transform()->rotation();
}

namespace {
// Converts the argument to a force or impulse. The mass-independent modes multiply by mass or
// world inertia, which Bullet then divides out: acceleration 3 on mass 2 becomes force 6. An
// inverse mass of 0 counts as mass 1, avoiding a division by zero.
btVector3 Scaled(const btRigidBody& body, const glm::vec3& v, ForceMode mode, bool linear) {
    switch (mode) {
        case ForceMode::Force:
        case ForceMode::Impulse:
            return ToBt(v);
        case ForceMode::Acceleration:
        case ForceMode::VelocityChange:
            if (linear) return ToBt(v) / (body.getInvMass() > 0 ? body.getInvMass() : 1.0f);
            return body.getInvInertiaTensorWorld().inverse() * ToBt(v);
    }
    return ToBt(v);
}
bool IsImpulse(ForceMode mode) {
    return mode == ForceMode::Impulse || mode == ForceMode::VelocityChange;
}
}  // namespace

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    PhysicsBody* b = Body();
    if (!b || isKinematic) return;
    btVector3 f = Scaled(*b->rigid, force, mode, true);
    // An impulse changes the velocity at once, while a force is accumulated and acts over the next
    // step.
    if (IsImpulse(mode))
        b->rigid->applyCentralImpulse(f);
    else
        b->rigid->applyCentralForce(f);
    b->rigid->activate(true);
}

void Rigidbody::AddRelativeForce(const glm::vec3& localForce, ForceMode mode) {
    AddForce(transform()->TransformDirection(localForce), mode);
}

void Rigidbody::AddForceAtPosition(const glm::vec3& force, const glm::vec3& worldPoint, ForceMode mode) {
    PhysicsBody* b = Body();
    if (!b || isKinematic) return;
    btVector3 f = Scaled(*b->rigid, force, mode, true);
    // The lever arm from the centre of mass adds torque: force (0, 0, 10) at offset (2, 0, 0)
    // gives torque (0, -20, 0).
    btVector3 rel = ToBt(worldPoint) - b->rigid->getCenterOfMassPosition();
    if (IsImpulse(mode))
        b->rigid->applyImpulse(f, rel);
    else
        b->rigid->applyForce(f, rel);
    b->rigid->activate(true);
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
    PhysicsBody* b = Body();
    if (!b || isKinematic) return;
    btVector3 t = Scaled(*b->rigid, torque, mode, false);
    if (IsImpulse(mode))
        b->rigid->applyTorqueImpulse(t);
    else
        b->rigid->applyTorque(t);
    b->rigid->activate(true);
}

void Rigidbody::ResetInertiaTensor() {
    if (PhysicsBody* b = Body()) physics_->world().ResetInertia(*b);
}

void Rigidbody::MovePosition(const glm::vec3& p) {
    // The transform is set first, so a body that Body() builds now starts from the new pose.
    transform()->SetPosition(p);
    if (PhysicsBody* b = Body()) {
        btTransform pose = PhysicsWorld::BodyTransform(p, transform()->rotation(), b->centerOfMass);
        b->rigid->setWorldTransform(pose);
        // Recording the pose as synced keeps the next ReadTransforms() from taking it for a move
        // by hand.
        b->syncedPosition = transform()->position();
        b->syncedRotation = transform()->rotation();
        // Refreshes the broadphase box, which would otherwise stay at the old place until the next
        // step.
        physics_->world().bullet().updateSingleAabb(b->rigid);
    }
}

void Rigidbody::MoveRotation(const glm::quat& r) {
    transform()->SetRotation(r);
    if (PhysicsBody* b = Body()) {
        btTransform pose = PhysicsWorld::BodyTransform(transform()->position(), r, b->centerOfMass);
        b->rigid->setWorldTransform(pose);
        b->syncedPosition = transform()->position();
        b->syncedRotation = transform()->rotation();
        physics_->world().bullet().updateSingleAabb(b->rigid);
    }
}

void Rigidbody::WakeUp() {
    if (PhysicsBody* b = Body()) b->rigid->activate(true);
}

bool Rigidbody::isSleeping() const {
    PhysicsBody* b = Body();
    // A missing or kinematic body counts as awake.
    return b && !isKinematic && !b->rigid->isActive();
}

void Rigidbody::Reflect(TypeBuilder<Rigidbody>& type) {
    type.Field("mass", &Rigidbody::mass)
        .Field("drag", &Rigidbody::drag)
        .Field("angularDrag", &Rigidbody::angularDrag)
        .Field("useGravity", &Rigidbody::useGravity)
        .Field("isKinematic", &Rigidbody::isKinematic)
        .Field("constraints", &Rigidbody::constraints)
        .Field("centerOfMass", &Rigidbody::centerOfMass)
        .Op("ResetInertiaTensor", &Rigidbody::ResetInertiaTensor)
        .Op("WakeUp", &Rigidbody::WakeUp);
}

}  // namespace engine
