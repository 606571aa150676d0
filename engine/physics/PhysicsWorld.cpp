/*
 * Wraps a Bullet world and keeps it in line with the scene: colliders and rigidbodies become
 * PhysicsBody records, and poses and contacts flow between these and the objects. A step runs
 * ReadTransforms, StepSimulation, WriteTransforms and CollectEvents in that order, because the
 * impact velocity is saved before the solver changes it and contacts exist only after the step.
 * The synced pose in each body tells a move made by game code from one made by the simulation.
 * pairs_ and pairIndex_ hold the touching pairs of the last step, against which new ones are
 * compared. Rays go through the same broadphase but use their own narrow test.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

// Broadphase groups: static geometry never pairs with static geometry or triggers; triggers pair
// with dynamic and kinematic bodies only.
constexpr int kGroupDynamic = btBroadphaseProxy::DefaultFilter;
constexpr int kGroupStatic = btBroadphaseProxy::StaticFilter;
constexpr int kGroupKinematic = btBroadphaseProxy::KinematicFilter;
constexpr int kGroupTrigger = btBroadphaseProxy::SensorTrigger;
constexpr int kMaskAll = btBroadphaseProxy::AllFilter;

bool Near(const glm::vec3& a, const glm::vec3& b) {
    glm::vec3 d = a - b;
    return std::abs(d.x) < 1e-4f && std::abs(d.y) < 1e-4f && std::abs(d.z) < 1e-4f;
}
// Takes the absolute dot product because q and -q are the same rotation. The dot is the cosine of
// half the angle between them, so turns below roughly 0.05 degrees count as no change.
bool Near(const glm::quat& a, const glm::quat& b) {
    return std::abs(glm::dot(a, b)) > 1.0f - 1e-7f;
}

// World pose of an object. A root's is its local pose: read so, its world matrix is not rebuilt
// on every step for nothing (the physics moves it again before anyone draws it).
void WorldPose(const Transform& t, glm::vec3& position, glm::quat& rotation) {
    if (t.parent()) {
        position = t.position();
        rotation = t.rotation();
    } else {
        position = t.localPosition();
        rotation = t.localRotation();
    }
}

// Unity-style drag (fraction of velocity lost per second, linear) to Bullet's damping.
float DragToDamping(float drag) {
    // Bullet scales velocity by (1 - damping)^dt, so this damping makes the factor exp(-drag *
    // dt). Drag 1 gives a damping of about 0.632, and a step of 0.02 s keeps about 98% of the
    // velocity. Negative drag counts as zero.
    return std::clamp(1.0f - std::exp(-std::max(drag, 0.0f)), 0.0f, 1.0f);
}

}  // namespace

// Maps a child index from a contact or ray hit back to its collider. This works because BuildShape
// fills colliders in the same order as the compound's children. A body with a single shape, or an
// index out of range such as -1, falls back to the first collider.
Collider* PhysicsBody::ColliderAt(int childIndex) const {
    if (colliders.empty()) return nullptr;
    if (compound && childIndex >= 0 && static_cast<size_t>(childIndex) < colliders.size())
        return colliders[static_cast<size_t>(childIndex)];
    return colliders[0];
}

// Bullet keeps raw pointers to the configuration, dispatcher, broadphase and solver, so these have
// to be built before the world and outlive it.
PhysicsWorld::PhysicsWorld()
    : config_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(config_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       config_.get())) {
    world_->setGravity(btVector3(0.0f, -9.81f, 0.0f));
    // Static bodies are moved only by us, and we refresh their bounds when we do.
    world_->setForceUpdateAllAabbs(false);
}

// Bodies go through DestroyBody while the Bullet world still exists, so they are taken out of it
// and their components lose their body pointers. Taking the last one each time means no slot has
// to be swapped.
PhysicsWorld::~PhysicsWorld() {
    while (!bodies_.empty()) DestroyBody(bodies_.back().get());
}

// Bodies with useGravity off carry BT_DISABLE_WORLD_GRAVITY, so a new world gravity leaves their
// zero gravity as it is.
void PhysicsWorld::SetGravity(const glm::vec3& gravity) {
    world_->setGravity(ToBt(gravity));
}

// Bullet places a body by its centre of mass, the engine by the object's origin. With position (0,
// 1, 0), com (0, 0.5, 0) and no rotation the Bullet origin is (0, 1.5, 0). WriteObjectPose does
// the reverse, so the two must change together.
btTransform PhysicsWorld::BodyTransform(const glm::vec3& position, const glm::quat& rotation,
                                        const glm::vec3& com) {
    glm::vec3 origin = position + rotation * com;
    return btTransform(ToBt(rotation), ToBt(origin));
}

// Builds one compound from the colliders, each placed relative to the owner's centre of mass, and
// points the colliders at this body. The old child shapes are freed at once, so the body has to be
// out of the world when this is called.
std::unique_ptr<btCollisionShape> PhysicsWorld::BuildShape(PhysicsBody& body,
                                                           const std::vector<Collider*>& colliders,
                                                           const GameObject& owner, const glm::vec3& com) {
    body.childShapes.clear();
    body.colliders.clear();
    auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(colliders.size()));
    glm::quat ownerRot = owner.transform()->rotation();
    glm::quat inv = glm::inverse(ownerRot);
    glm::vec3 ownerPos = owner.transform()->position();
    for (Collider* c : colliders) {
        const Transform* t = c->transform();
        auto child = c->CreateShape(t->lossyScale());
        // A collider without a shape is skipped before it gets an index, so child indices stay
        // free of gaps and match the positions in body.colliders.
        if (!child) continue;
        glm::vec3 centerWorld = t->TransformPoint(c->center) - ownerPos;
        // From world space into the owner's axes, then relative to the centre of mass. With an
        // unrotated owner at (10, 0, 0), com (0, 0.5, 0) and a collider centre at (10, 2, 0), the
        // child sits at (0, 1.5, 0).
        glm::vec3 local = inv * centerWorld - com;
        glm::quat localRot = inv * t->rotation();
        compound->addChildShape(btTransform(ToBt(localRot), ToBt(local)), child.get());
        c->childIndex_ = static_cast<int>(body.colliders.size());
        c->body_ = &body;
        body.colliders.push_back(c);
        // A Bullet compound does not own its children, so the body keeps them alive here.
        body.childShapes.push_back(std::move(child));
    }
    // With no usable collider the body gets an empty shape: it can still move and fall but touches
    // nothing.
    if (body.colliders.empty()) {
        body.compound = false;
        return std::make_unique<btEmptyShape>();
    }
    body.compound = true;
    return compound;
}

// Makes the body of a collider that has no Rigidbody: a trigger or static geometry. Returns null
// when the collider yields no shape, before the collider or bodies_ has been touched.
PhysicsBody* PhysicsWorld::CreateColliderBody(Collider& collider) {
    auto body = std::make_unique<PhysicsBody>();
    PhysicsBody& b = *body;
    b.kind = collider.isTrigger ? PhysicsBody::Kind::Trigger : PhysicsBody::Kind::Static;
    b.object = collider.gameObject();
    const Transform* t = collider.transform();
    b.shape = collider.CreateShape(t->lossyScale());
    if (!b.shape) return nullptr;
    b.compound = false;
    b.colliders.push_back(&collider);
    collider.body_ = &b;
    // centerOfMass is reused here for the collider's offset, so BodyTransform serves both sorts of
    // body. A centre of (0, 1, 0) under a scale of (1, 2, 1) becomes (0, 2, 0).
    collider.childIndex_ = 0;
    // The collider's centre is an offset of the body from its object, in the object's axes.
    b.centerOfMass = collider.center * t->lossyScale();
    b.collisionObject = std::make_unique<btCollisionObject>();
    btCollisionObject& o = *b.collisionObject;
    o.setCollisionShape(b.shape.get());
    b.syncedPosition = t->position();
    b.syncedRotation = t->rotation();
    o.setWorldTransform(BodyTransform(b.syncedPosition, b.syncedRotation, b.centerOfMass));
    o.setFriction(collider.friction);
    o.setRestitution(collider.bounciness);
    o.setUserPointer(&b);
    if (b.kind == PhysicsBody::Kind::Trigger) {
        o.setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE |
                            btCollisionObject::CF_KINEMATIC_OBJECT);
        // Bullet skips a pair when neither object is active. A trigger that never sleeps goes on
        // reporting a body that has fallen asleep inside it.
        o.setActivationState(DISABLE_DEACTIVATION);
    } else {
        o.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    }
    b.index = static_cast<int>(bodies_.size());
    bodies_.push_back(std::move(body));
    AddToWorld(b);
    return &b;
}

// Creates the body of a Rigidbody, or rebuilds it when its colliders change. A rebuild keeps the
// same btRigidBody, so a dynamic body keeps its velocity. pairs_ is left alone too, so a contact
// found again at the next CollectEvents does not count as new.
PhysicsBody* PhysicsWorld::BuildRigidbody(Rigidbody& rigidbody, const std::vector<Collider*>& colliders) {
    PhysicsBody* existing = rigidbody.body_;
    PhysicsBody* b = existing;
    if (!b) {
        auto body = std::make_unique<PhysicsBody>();
        b = body.get();
        b->index = static_cast<int>(bodies_.size());
        bodies_.push_back(std::move(body));
    } else {
        RemoveFromWorld(*b);
        // Colliders that are not in the new list must not go on pointing here. The check spares
        // those that already belong to another body.
        for (Collider* c : b->colliders)
            if (c && c->body_ == b) c->body_ = nullptr;
    }
    b->rigidbody = &rigidbody;
    rigidbody.body_ = b;
    b->object = rigidbody.gameObject();
    b->centerOfMass = rigidbody.centerOfMass;
    const Transform* t = rigidbody.transform();
    auto shape = BuildShape(*b, colliders, *b->object, b->centerOfMass);
    btTransform pose = BodyTransform(t->position(), t->rotation(), b->centerOfMass);
    b->syncedPosition = t->position();
    b->syncedRotation = t->rotation();
    if (!b->rigid) {
        btRigidBody::btRigidBodyConstructionInfo info(std::max(rigidbody.mass, 1e-3f), nullptr, shape.get());
        info.m_startWorldTransform = pose;
        auto rigid = std::make_unique<btRigidBody>(info);
        b->rigid = rigid.get();
        b->collisionObject = std::move(rigid);
        b->rigid->setUserPointer(b);
        b->rigid->setSleepingThresholds(0.05f, 0.05f);
    } else {
        b->rigid->setCollisionShape(shape.get());
        b->rigid->setWorldTransform(pose);
        b->rigid->setInterpolationWorldTransform(pose);
    }
    b->shape = std::move(shape);  // the old shape is freed after the body stopped using it
    float friction = 0.0f, bounce = 0.0f;
    // Bullet has one friction and one bounciness per body, so the colliders are averaged: 0.2 and
    // 0.6 give 0.4. Without colliders the earlier values stay.
    for (Collider* c : b->colliders) friction += c->friction, bounce += c->bounciness;
    if (!b->colliders.empty()) {
        b->rigid->setFriction(friction / static_cast<float>(b->colliders.size()));
        b->rigid->setRestitution(bounce / static_cast<float>(b->colliders.size()));
    }
    b->appliedMass = -1.0f;  // force ApplySettings to set everything
    b->appliedConstraints = -1;
    b->appliedDrag = -1.0f;
    b->appliedAngularDrag = -1.0f;
    // The opposite of the wanted value makes ApplySettings take its kinematic branch, which sets
    // b->kind. AddToWorld picks the collision group from that kind, so it has to come after.
    b->appliedKinematic = !rigidbody.isKinematic;
    ApplySettings(*b);
    AddToWorld(*b);
    return b;
}

// Bullet reads mass 0 as immovable, which is right for kinematic bodies; dynamic ones are
// therefore held at 1e-3 or more.
void PhysicsWorld::ResetInertia(PhysicsBody& b) {
    if (!b.rigid || !b.rigidbody) return;
    const Rigidbody& rb = *b.rigidbody;
    if (rb.isKinematic) {
        b.rigid->setMassProps(0.0f, btVector3(0, 0, 0));
    } else {
        float mass = std::max(rb.mass, 1e-3f);
        btVector3 inertia(0, 0, 0);
        if (b.shape && !b.colliders.empty())
            b.shape->calculateLocalInertia(mass, inertia);
        else
            inertia = btVector3(mass, mass, mass) * 0.4f;
        b.rigid->setMassProps(mass, inertia);
    }
    // setMassProps changes only the local inertia; the world-space tensor has to be worked out
    // again from it.
    b.rigid->updateInertiaTensor();
}

// Passes on the Rigidbody settings that differ from the applied values remembered in the body, so
// a call without changes costs little. Kinematic comes first, because the mass and the gravity
// that follow depend on it.
void PhysicsWorld::ApplySettings(PhysicsBody& b) {
    if (!b.rigid || !b.rigidbody) return;
    const Rigidbody& rb = *b.rigidbody;
    bool kinematicChanged = rb.isKinematic != b.appliedKinematic;
    bool inWorld = b.rigid->isInWorld();
    if (kinematicChanged) {
        // Bullet fixes the collision group when a body is added, so a change of kind means taking
        // it out and adding it again at the end.
        if (inWorld) world_->removeRigidBody(b.rigid);
        int flags = b.rigid->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
        if (rb.isKinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        b.rigid->setCollisionFlags(flags);
        b.kind = rb.isKinematic ? PhysicsBody::Kind::Kinematic : PhysicsBody::Kind::Dynamic;
        if (rb.isKinematic) {
            b.rigid->setLinearVelocity(btVector3(0, 0, 0));
            b.rigid->setAngularVelocity(btVector3(0, 0, 0));
            b.rigid->setActivationState(DISABLE_DEACTIVATION);
        } else {
            // setActivationState does not leave DISABLE_DEACTIVATION, the state a kinematic body
            // was in, so the change has to be forced.
            b.rigid->forceActivationState(ACTIVE_TAG);
            b.rigid->activate(true);
        }
        b.appliedKinematic = rb.isKinematic;
        // Mass properties depend on isKinematic as well, so they are set again even if rb.mass is
        // the same.
        b.appliedMass = -1.0f;
    }
    if (rb.mass != b.appliedMass) {
        ResetInertia(b);
        b.appliedMass = rb.mass;
    }
    if (rb.drag != b.appliedDrag || rb.angularDrag != b.appliedAngularDrag) {
        b.rigid->setDamping(DragToDamping(rb.drag), DragToDamping(rb.angularDrag));
        b.appliedDrag = rb.drag;
        b.appliedAngularDrag = rb.angularDrag;
    }
    if (rb.constraints != b.appliedConstraints) {
        int c = rb.constraints;
        // A factor of 0 blocks movement along that world axis. Freezing only position Y gives (1,
        // 0, 1).
        b.rigid->setLinearFactor(btVector3(c & kFreezePositionX ? 0.0f : 1.0f,
                                           c & kFreezePositionY ? 0.0f : 1.0f,
                                           c & kFreezePositionZ ? 0.0f : 1.0f));
        b.rigid->setAngularFactor(btVector3(c & kFreezeRotationX ? 0.0f : 1.0f,
                                            c & kFreezeRotationY ? 0.0f : 1.0f,
                                            c & kFreezeRotationZ ? 0.0f : 1.0f));
        b.appliedConstraints = c;
    }
    if (rb.useGravity != b.appliedGravity || kinematicChanged) {
        int flags = b.rigid->getFlags();
        // addRigidBody gives the world's gravity to dynamic bodies without this flag, so a zero
        // gravity alone would be lost when the body is added again.
        if (rb.useGravity)
            flags &= ~BT_DISABLE_WORLD_GRAVITY;
        else
            flags |= BT_DISABLE_WORLD_GRAVITY;
        b.rigid->setFlags(flags);
        b.rigid->setGravity(rb.useGravity ? world_->getGravity() : btVector3(0, 0, 0));
        b.appliedGravity = rb.useGravity;
    }
    if (kinematicChanged && inWorld) AddToWorld(b);
}

// Adds the body with the group and mask of its kind; a body already in the world is left as it is.
// Bullet pairs two objects only if each one's mask accepts the other's group. The static mask lets
// kinematic bodies through, but the kinematic mask refuses static ones, so those two never pair.
void PhysicsWorld::AddToWorld(PhysicsBody& b) {
    btCollisionObject& o = *b.collisionObject;
    if (o.getBroadphaseHandle()) return;
    switch (b.kind) {
        case PhysicsBody::Kind::Dynamic:
            world_->addRigidBody(b.rigid, kGroupDynamic, kMaskAll);
            break;
        case PhysicsBody::Kind::Kinematic:
            world_->addRigidBody(b.rigid, kGroupKinematic, kMaskAll ^ kGroupStatic);
            break;
        case PhysicsBody::Kind::Static:
            world_->addCollisionObject(&o, kGroupStatic, kMaskAll ^ kGroupStatic ^ kGroupTrigger);
            break;
        case PhysicsBody::Kind::Trigger:
            world_->addCollisionObject(&o, kGroupTrigger, kGroupDynamic | kGroupKinematic);
            break;
    }
    world_->updateSingleAabb(&o);
}

void PhysicsWorld::RemoveFromWorld(PhysicsBody& b) {
    if (!b.collisionObject || !b.collisionObject->getBroadphaseHandle()) return;
    if (b.rigid)
        world_->removeRigidBody(b.rigid);
    else
        world_->removeCollisionObject(b.collisionObject.get());
}

// Frees a body after detaching it from the world, its colliders and its Rigidbody. Pointers to
// other bodies stay valid, but their index may change.
void PhysicsWorld::DestroyBody(PhysicsBody* body) {
    if (!body) return;
    RemoveFromWorld(*body);
    for (Collider* c : body->colliders) {
        if (!c) continue;
        if (c->body_ == body) c->body_ = nullptr;
        ForgetCollider(c);
    }
    if (body->rigidbody && body->rigidbody->body_ == body) body->rigidbody->body_ = nullptr;
    size_t i = static_cast<size_t>(body->index);
    assert(i < bodies_.size() && bodies_[i].get() == body);
    // The last body fills the gap, so removal needs no shifting. Destroying index 1 of 4 moves the
    // body at index 3 to slot 1, and its index has to follow.
    if (i + 1 != bodies_.size()) {
        std::swap(bodies_[i], bodies_.back());
        bodies_[i]->index = static_cast<int>(i);
    }
    bodies_.pop_back();
}

// Moves the bodies whose objects were moved since the last sync. Dynamic bodies are compared with
// a tolerance, so rounding in a parent's transform is not taken for a teleport; the others follow
// any change.
void PhysicsWorld::ReadTransforms() {
    for (auto& owned : bodies_) {
        PhysicsBody& b = *owned;
        glm::vec3 p;
        glm::quat r;
        WorldPose(*b.object->transform(), p, r);
        if (b.kind == PhysicsBody::Kind::Dynamic) {
            // Read before the solver runs, because after the step the velocity already includes
            // the bounce. CollectEvents uses it for relativeVelocity, where bodies of other kinds
            // count as at rest.
            b.preStepVelocity = ToGlm(b.rigid->getLinearVelocity());
            if (Near(p, b.syncedPosition) && Near(r, b.syncedRotation)) continue;
            // Moved by hand (a reset, a teleport): the body jumps there and keeps its velocity.
            btTransform pose = BodyTransform(p, r, b.centerOfMass);
            b.rigid->setWorldTransform(pose);
            b.rigid->setInterpolationWorldTransform(pose);
            b.rigid->activate(true);
        } else {
            b.preStepVelocity = glm::vec3(0.0f);
            if (p == b.syncedPosition && r == b.syncedRotation) continue;
            btTransform pose = BodyTransform(p, r, b.centerOfMass);
            // Kinematic bodies keep their previous pose as interpolation pose: Bullet derives the
            // velocity with which they push dynamic bodies from the two.
            b.collisionObject->setWorldTransform(pose);
            // The world does not refresh the bounds of inactive objects, so without this a moved
            // static body would be looked for in its old place.
            world_->updateSingleAabb(b.collisionObject.get());
        }
        b.syncedPosition = p;
        b.syncedRotation = r;
    }
}

void PhysicsWorld::StepSimulation(float dt) {
    // With zero substeps Bullet makes one step of exactly dt. By default it would step by 1/60 s
    // and carry the rest over: of 0.02 s about 0.0033 s would wait.
    world_->stepSimulation(dt, 0);
}

void PhysicsWorld::WriteObjectPose(PhysicsBody& b) {
    const btTransform& pose = b.rigid->getWorldTransform();
    glm::quat r = ToGlm(pose.getRotation());  // of a rotation basis; the transform normalises it
    glm::vec3 p = ToGlm(pose.getOrigin()) - r * b.centerOfMass;
    Transform* t = b.object->transform();
    if (!t->parent()) {
        t->SetLocalPosition(p);
        t->SetLocalRotation(r);
    } else {
        t->SetPosition(p);
        t->SetRotation(r);
    }
    // Read back: a parent's transform may round what we wrote.
    WorldPose(*t, b.syncedPosition, b.syncedRotation);
}

// Only dynamic bodies that are awake are written. Sleeping ones have not moved, and kinematic ones
// take their pose from the object.
void PhysicsWorld::WriteTransforms() {
    for (auto& owned : bodies_) {
        PhysicsBody& b = *owned;
        if (b.kind != PhysicsBody::Kind::Dynamic || !b.rigid->isActive()) continue;
        WriteObjectPose(b);
    }
}

// Drops the pairs of a collider whose body goes away, so that no later TriggerExit names it.
// Erasing shifts the positions in pairs_, so the index is rebuilt.
void PhysicsWorld::ForgetCollider(const Collider* collider) {
    bool any = false;
    for (auto& p : pairs_)
        if (p.a == collider || p.b == collider) {
            p.a = nullptr;
            any = true;
        }
    if (!any) return;
    std::erase_if(pairs_, [](const Pair& p) { return p.a == nullptr; });
    pairIndex_.clear();
    for (size_t i = 0; i < pairs_.size(); ++i) pairIndex_[{pairs_[i].a, pairs_[i].b}] = i;
}

// Turns Bullet's contact manifolds into a set of touching collider pairs and compares it with that
// of the last step. Triggers give Enter, Stay and Exit events; solid pairs give only
// CollisionEnter.
void PhysicsWorld::CollectEvents(std::vector<PhysicsEvent>& events) {
    std::vector<Pair> current;
    std::unordered_map<PairKey, size_t, PairHash> currentIndex;
    std::vector<Collision> collisions;  // for new solid pairs, as seen by pair.a

    int manifolds = dispatcher_->getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        btPersistentManifold* manifold = dispatcher_->getManifoldByIndexInternal(m);
        auto* b0 = static_cast<PhysicsBody*>(manifold->getBody0()->getUserPointer());
        auto* b1 = static_cast<PhysicsBody*>(manifold->getBody1()->getUserPointer());
        if (!b0 || !b1) continue;
        bool trigger = b0->kind == PhysicsBody::Kind::Trigger || b1->kind == PhysicsBody::Kind::Trigger;
        for (int i = 0; i < manifold->getNumContacts(); ++i) {
            const btManifoldPoint& pt = manifold->getContactPoint(i);
            // Bullet also keeps points that are close but not yet touching. A distance of 0.01 is
            // still a gap, -0.002 is an overlap.
            if (pt.getDistance() > 0.0f) continue;
            Collider* c0 = b0->ColliderAt(pt.m_index0);
            Collider* c1 = b1->ColliderAt(pt.m_index1);
            if (!c0 || !c1 || c0 == c1) continue;
            // Ordering by address gives a pair the same key whichever body Bullet lists first.
            bool swap = c1 < c0;
            PairKey key{swap ? c1 : c0, swap ? c0 : c1};
            auto [it, inserted] = currentIndex.try_emplace(key, current.size());
            // Several points or manifolds may belong to one pair, which is entered once.
            // collisions grows together with current, so index i means the same pair in both.
            if (inserted) {
                current.push_back({swap ? c1 : c0, swap ? c0 : c1, trigger});
                collisions.emplace_back();
            }
            if (trigger || pairIndex_.count(key)) continue;
            // A new solid contact: gather the points as seen by pair.a (normal toward a).
            Collision& col = collisions[it->second];
            bool aIsBody0 = (swap ? c1 : c0) == c0;
            glm::vec3 normalOnB = ToGlm(pt.m_normalWorldOnB);  // points from body1 to body0
            ContactPoint cp;
            cp.point = ToGlm(aIsBody0 ? pt.getPositionWorldOnA() : pt.getPositionWorldOnB());
            cp.normal = aIsBody0 ? normalOnB : -normalOnB;
            cp.separation = pt.getDistance();
            col.contacts.push_back(cp);
            col.impulse += pt.getAppliedImpulse();
            const PhysicsBody* ba = aIsBody0 ? b0 : b1;
            const PhysicsBody* bb = aIsBody0 ? b1 : b0;
            // Each point of the pair writes the same value. If pair.a falls at (0, -5, 0) onto
            // static ground this is (0, -5, 0); with the ground as pair.a the sign is reversed.
            col.relativeVelocity = ba->preStepVelocity - bb->preStepVelocity;
        }
    }

    for (size_t i = 0; i < current.size(); ++i) {
        const Pair& p = current[i];
        bool existed = pairIndex_.count({p.a, p.b}) > 0;
        if (p.trigger) {
            events.push_back(
                {existed ? PhysicsEvent::Type::TriggerStay : PhysicsEvent::Type::TriggerEnter, p.a, p.b, {}});
        } else if (!existed) {
            events.push_back({PhysicsEvent::Type::CollisionEnter, p.a, p.b, std::move(collisions[i])});
        }
    }
    // pairs_ still holds the last step here, so this has to run before the new set replaces it.
    for (const Pair& p : pairs_)
        if (p.trigger && !currentIndex.count({p.a, p.b}))
            events.push_back({PhysicsEvent::Type::TriggerExit, p.a, p.b, {}});
    pairs_ = std::move(current);
    pairIndex_ = std::move(currentIndex);
}

namespace {

// Slab test of the segment from + t (to - from), t in [0, 1], against a box; false when it misses or
// starts inside.
bool RayBox(const btVector3& half, const btTransform& pose, const btVector3& from, const btVector3& to,
            btScalar& fraction, btVector3& normal) {
    // The segment is moved into the box's space, where the faces line up with the axes. A rigid
    // transform keeps the fraction along the segment, so the result needs no conversion.
    btTransform inv = pose.inverse();
    btVector3 o = inv * from;
    btVector3 d = inv.getBasis() * (to - from);
    btScalar enter = 0.0f, leave = 1.0f;
    int axis = -1;
    btScalar sign = 0.0f;
    for (int i = 0; i < 3; ++i) {
        // A segment parallel to these faces either misses the box or is not limited by this axis;
        // dividing by d[i] would be useless here.
        if (std::abs(d[i]) < 1e-12f) {
            if (o[i] < -half[i] || o[i] > half[i]) return false;
            continue;
        }
        btScalar t1 = (-half[i] - o[i]) / d[i];
        btScalar t2 = (half[i] - o[i]) / d[i];
        btScalar s = -1.0f;
        if (t1 > t2) std::swap(t1, t2), s = 1.0f;
        // The latest entry over the three axes is the hit. With half extents of 1 at the origin
        // and a segment from x = -3 to 3, t1 is 2/6 and t2 is 4/6, so it enters at 1/3 with normal
        // (-1, 0, 0).
        if (t1 > enter) enter = t1, axis = i, sign = s;
        leave = std::min(leave, t2);
        if (enter > leave) return false;
    }
    if (axis < 0) return false;
    btVector3 n(0, 0, 0);
    n[axis] = sign;
    fraction = enter;
    normal = pose.getBasis() * n;
    return true;
}

// Collects the closest hit among the objects the broadphase offers. The constructor fills the
// fields the broadphase uses to cull boxes and divides by the ray's length, so the ends must
// differ; CastRay checks this first.
struct ExactRay : btBroadphaseRayCallback {
    ExactRay(const btVector3& from, const btVector3& to, const btCollisionObject* ignore, bool triggers)
        : from(from), to(to), ignore(ignore), triggers(triggers) {
        btVector3 along = to - from;
        btScalar length = along.length();
        btVector3 dir = along / length;
        for (int i = 0; i < 3; ++i) {
            m_rayDirectionInverse[i] = dir[i] == 0.0f ? BT_LARGE_FLOAT : 1.0f / dir[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0.0f;
        }
        m_lambda_max = length;
        fromPose.setIdentity();
        fromPose.setOrigin(from);
        toPose.setIdentity();
        toPose.setOrigin(to);
    }
    bool process(const btBroadphaseProxy* proxy) override {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        // Objects without a user pointer are passed over, so Raycast can cast the pointer of a hit
        // to PhysicsBody.
        if (o == ignore || !o->getUserPointer()) return true;
        if (!triggers && (o->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE)) return true;
        TestShape(*o, o->getCollisionShape(), o->getWorldTransform(), -1);
        return true;
    }
    void Offer(const btCollisionObject& o, int child, btScalar fraction, const btVector3& normal) {
        // The first hit is taken whatever best.fraction starts as; after that only a strictly
        // nearer one replaces it, so a tie keeps the earlier hit.
        if (fraction >= best.fraction && best.object) return;
        best.object = &o;
        best.childIndex = child;
        best.fraction = fraction;
        best.normal = normal;
    }
    // Boxes are solved directly with RayBox and compounds child by child, passing on the child
    // index that ColliderAt needs. Other shapes go to Bullet's own ray test.
    void TestShape(const btCollisionObject& o, const btCollisionShape* shape, const btTransform& pose,
                   int child) {
        btScalar fraction;
        btVector3 normal;
        switch (shape->getShapeType()) {
            case BOX_SHAPE_PROXYTYPE:
                if (RayBox(static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin(), pose, from, to,
                           fraction, normal))
                    Offer(o, child, fraction, normal);
                return;
            case COMPOUND_SHAPE_PROXYTYPE: {
                auto* compound = static_cast<const btCompoundShape*>(shape);
                for (int i = 0; i < compound->getNumChildShapes(); ++i)
                    TestShape(o, compound->getChildShape(i), pose * compound->getChildTransform(i), i);
                return;
            }
            case EMPTY_SHAPE_PROXYTYPE:
                return;
            default: {
                btCollisionWorld::ClosestRayResultCallback single(from, to);
                btCollisionWorld::rayTestSingle(fromPose, toPose, const_cast<btCollisionObject*>(&o), shape,
                                                pose, single);
                if (single.hasHit()) Offer(o, child, single.m_closestHitFraction, single.m_hitNormalWorld);
                return;
            }
        }
    }
    btVector3 from, to;
    btTransform fromPose, toPose;  // the ends as poses, for Bullet's own ray test
    const btCollisionObject* ignore;
    bool triggers;
    RayHitInternal best;
};

}  // namespace

bool PhysicsWorld::CastRay(const btVector3& from, const btVector3& to, const btCollisionObject* ignore,
                           bool hitTriggers, RayHitInternal& hit) const {
    if ((to - from).length2() <= 0.0f) return false;
    ExactRay ray(from, to, ignore, hitTriggers);
    broadphase_->rayTest(from, to, ray);
    if (!ray.best.object) return false;
    hit = ray.best;
    btScalar normal2 = hit.normal.length2();
    // Normals may come in unnormalised, and one of zero length would divide by zero, so up stands
    // in for it.
    hit.normal = normal2 > 0.0f ? hit.normal / btSqrt(normal2) : btVector3(0, 1, 0);
    return true;
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                                float maxDistance, bool hitTriggers) const {
    float len = glm::length(direction);
    // Written as a negated comparison so that NaN is refused along with zero and negative values.
    if (!(len > 0.0f) || !(maxDistance > 0.0f)) return std::nullopt;
    glm::vec3 dir = direction / len;
    // An infinite end point would spoil the ray arithmetic, so an unlimited ray reaches 100000
    // units.
    float dist = std::isfinite(maxDistance) ? maxDistance : 1e5f;
    btVector3 from = ToBt(origin), to = ToBt(origin + dir * dist);
    RayHitInternal found;
    if (!CastRay(from, to, nullptr, hitTriggers, found)) return std::nullopt;
    auto* body = static_cast<PhysicsBody*>(found.object->getUserPointer());
    RaycastHit hit;
    hit.point = ToGlm(from.lerp(to, found.fraction));
    hit.normal = ToGlm(found.normal);
    // The fraction refers to the segment of length dist. With a limit of 10 and a fraction of 0.25
    // the distance is 2.5, however long the given direction was.
    hit.distance = found.fraction * dist;
    hit.collider = body->ColliderAt(found.childIndex);
    hit.rigidbody = body->rigidbody;
    return hit;
}

}  // namespace engine
