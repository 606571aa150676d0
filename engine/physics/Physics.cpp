/*
 * Keeps the registry of colliders and rigidbodies and drives the Bullet world through fixed steps.
 * Registration and changes only queue work; Flush later turns the queues into bodies, before a ray
 * cast or a step. Simulate flushes, calls the step listeners, steps the world, writes the
 * transforms back and then dispatches trigger and collision messages to components. The world is
 * created on first use and dropped when a scene unloads, while the registry stays and is queued
 * again for the next world.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {
// Keeps insertion order and makes queueing the same item twice harmless, so callers need not
// check.
template <class T>
void AddUnique(std::vector<T*>& list, T* item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}
template <class T>
void Erase(std::vector<T*>& list, T* item) {
    std::erase(list, item);
}
}  // namespace

Physics::Physics(Engine& engine) : engine_(&engine) {}

Physics::~Physics() {
    DropWorld();
}

Physics& Physics::Of(Engine& engine) {
    if (auto* physics = engine.GetSystem<Physics>()) return *physics;
    return engine.AddSystem<Physics>(engine);
}

PhysicsWorld& Physics::world() {
    if (!world_) {
        // Gravity set before the world existed was kept in gravity_ and is applied now.
        world_ = std::make_unique<PhysicsWorld>();
        world_->SetGravity(gravity_);
    }
    return *world_;
}

void Physics::SetGravity(const glm::vec3& gravity) {
    gravity_ = gravity;
    if (world_) {
        world_->SetGravity(gravity);
        // Bullet also stores gravity in each body, so existing bodies are updated one by one;
        // those with useGravity off are passed over.
        for (Rigidbody* rb : rigidbodies_)
            if (rb->body_ && rb->body_->rigid && rb->useGravity) rb->body_->rigid->setGravity(ToBt(gravity));
    }
}

void Physics::AddStepListener(PhysicsStepListener* listener) {
    AddUnique(listeners_, listener);
}

void Physics::RemoveStepListener(PhysicsStepListener* listener) {
    // Slots are cleared, not erased, so that a listener removed during a step loop is skipped.
    std::replace(listeners_.begin(), listeners_.end(), listener, static_cast<PhysicsStepListener*>(nullptr));
}

Rigidbody* Physics::FindRigidbody(const Collider& collider) const {
    // Walks upwards from the collider's own object, so the nearest Rigidbody wins. One that is not
    // registered here is passed over and the search goes on above it.
    for (const GameObject* o = collider.gameObject(); o; o = o->parent())
        for (const auto& c : o->components())
            if (auto* rb = dynamic_cast<Rigidbody*>(c.get()); rb && rb->physics_ == this) return rb;
    return nullptr;
}

void Physics::Register(Collider& collider) {
    // A second registration would give the collider two registry slots, so it is ignored. No body
    // is made here; the collider waits for the next Flush.
    if (collider.physics_) return;
    collider.physics_ = this;
    collider.registryIndex_ = static_cast<int>(colliders_.size());
    colliders_.push_back(&collider);
    AddUnique(pendingColliders_, &collider);
}

void Physics::Unregister(Collider& collider) {
    if (collider.physics_ != this) return;
    // Removed from the queue first, so that Flush cannot meet a collider that has left the
    // registry.
    Erase(pendingColliders_, &collider);
    if (PhysicsBody* body = collider.body_) {
        if (body->rigidbody) {
            // Leaves the compound at the next flush; until then nothing refers to it.
            for (auto*& c : body->colliders)
                if (c == &collider) c = nullptr;
            collider.body_ = nullptr;
            AddUnique(pendingRigidbodies_, body->rigidbody);
        } else if (world_) {
            world_->DestroyBody(body);
        }
    }
    if (world_) world_->ForgetCollider(&collider);
    // Swap and pop: removing slot 1 of [A, B, C] moves C there and gives C index 1. If the
    // collider is itself last, it is assigned to its own slot, so its index must be reset to -1
    // after this step.
    size_t i = static_cast<size_t>(collider.registryIndex_);
    colliders_[i] = colliders_.back();
    colliders_[i]->registryIndex_ = static_cast<int>(i);
    colliders_.pop_back();
    collider.physics_ = nullptr;
    collider.registryIndex_ = -1;
}

void Physics::MarkChanged(Collider& collider) {
    if (collider.physics_ == this) AddUnique(pendingColliders_, &collider);
}

void Physics::Register(Rigidbody& rigidbody) {
    if (rigidbody.physics_) return;
    rigidbody.physics_ = this;
    rigidbody.registryIndex_ = static_cast<int>(rigidbodies_.size());
    rigidbodies_.push_back(&rigidbody);
    AddUnique(pendingRigidbodies_, &rigidbody);
    // Colliders already live below it move into the new body.
    for (Collider* c : rigidbody.GetComponentsInChildren<Collider>(true))
        if (c->physics_ == this) AddUnique(pendingColliders_, c);
}

void Physics::Unregister(Rigidbody& rigidbody) {
    if (rigidbody.physics_ != this) return;
    Erase(pendingRigidbodies_, &rigidbody);
    if (rigidbody.body_ && world_) {
        // Listeners are told while the body still exists, so they can let go of anything tied to
        // it.
        for (PhysicsStepListener* l : listeners_)
            if (l) l->OnBodyRemoved(rigidbody);
        // Tested again because a listener ran in between and may have changed body_.
        if (rigidbody.body_) world_->DestroyBody(rigidbody.body_);
    }
    // The same swap and pop as for colliders. Clearing physics_ before the next Flush makes
    // FindRigidbody skip this Rigidbody when its colliders look for a new body.
    size_t i = static_cast<size_t>(rigidbody.registryIndex_);
    rigidbodies_[i] = rigidbodies_.back();
    rigidbodies_[i]->registryIndex_ = static_cast<int>(i);
    rigidbodies_.pop_back();
    rigidbody.physics_ = nullptr;
    rigidbody.registryIndex_ = -1;
    // Its colliders become static geometry or join a body further up.
    for (Collider* c : rigidbody.GetComponentsInChildren<Collider>(true))
        if (c->physics_ == this) AddUnique(pendingColliders_, c);
}

void Physics::Flush() {
    if (pendingColliders_.empty() && pendingRigidbodies_.empty()) return;
    PhysicsWorld& w = world();
    // The queues are emptied before any work, so whatever is queued while bodies are being built
    // waits for the next Flush.
    std::vector<Rigidbody*> rebuild = std::move(pendingRigidbodies_);
    pendingRigidbodies_.clear();
    std::vector<Collider*> colliders = std::move(pendingColliders_);
    pendingColliders_.clear();
    for (Collider* c : colliders) {
        // A collider inside a compound cannot be replaced alone, so its old Rigidbody is rebuilt
        // as a whole; a body of its own is simply destroyed.
        if (PhysicsBody* old = c->body_) {
            if (old->rigidbody)
                AddUnique(rebuild, old->rigidbody);
            else
                w.DestroyBody(old);
        }
        // Triggers never join a Rigidbody's compound: each gets its own body, even below a
        // Rigidbody.
        Rigidbody* rb = c->isTrigger ? nullptr : FindRigidbody(*c);
        if (rb)
            AddUnique(rebuild, rb);
        else
            w.CreateColliderBody(*c);
    }
    for (Rigidbody* rb : rebuild) {
        std::vector<Collider*> members;
        for (Collider* c : rb->GetComponentsInChildren<Collider>(true)) {
            // Skips colliders that belong to a nearer Rigidbody further down the hierarchy, so
            // that each one joins a single compound.
            if (c->physics_ != this || c->isTrigger || FindRigidbody(*c) != rb) continue;
            if (c->staticOnly() && !rb->isKinematic) {
                engine_->log().Write("Physics: " + c->gameObject()->path() +
                                     ": a mesh collider cannot move with a dynamic Rigidbody; left out");
                continue;
            }
            members.push_back(c);
        }
        // A member may still have a body of its own from before it came under this Rigidbody; left
        // in place, it would collide as a second copy.
        for (Collider* c : members)
            if (c->body_ && c->body_ != rb->body_ && !c->body_->rigidbody) w.DestroyBody(c->body_);
        w.BuildRigidbody(*rb, members);
    }
}

std::optional<RaycastHit> Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                           float maxDistance, bool hitTriggers) {
    // Queued changes and moved transforms are applied first, so the ray meets the scene as it is
    // now and not as the last step left it.
    Flush();
    PhysicsWorld& w = world();
    w.ReadTransforms();
    return w.Raycast(origin, direction, maxDistance, hitTriggers);
}

void Physics::Simulate(float dt) {
    // A moved centre of mass rebuilds the body around it.
    for (Rigidbody* rb : rigidbodies_)
        if (rb->body_ && rb->centerOfMass != rb->body_->centerOfMass) AddUnique(pendingRigidbodies_, rb);
    Flush();
    // Runs by index because a callback may add a listener and reallocate the vector, which would
    // invalidate iterators.
    for (size_t i = 0; i < listeners_.size(); ++i)
        if (PhysicsStepListener* l = listeners_[i]) l->PrePhysicsStep(dt);
    // Listeners may have registered or changed colliders and bodies, and those must be in place
    // before the step.
    Flush();
    PhysicsWorld& w = world();
    for (Rigidbody* rb : rigidbodies_)
        if (rb->body_) w.ApplySettings(*rb->body_);
    // Transforms changed by game code go into the world before the step, and the results come out
    // before events are sent, so handlers see the objects where the step put them.
    w.ReadTransforms();
    w.StepSimulation(dt);
    w.WriteTransforms();
    events_.clear();
    w.CollectEvents(events_);
    if (!events_.empty()) {
        // Handlers run during the loop, so it works on a local list and leaves events_ free.
        std::vector<PhysicsEvent> events = std::move(events_);
        events_.clear();
        // A handler may destroy a collider that a later event names. The references are taken
        // before the first message, and an event with either side gone is skipped before its raw
        // pointers are used.
        std::vector<std::pair<Ref<Collider>, Ref<Collider>>> refs;
        refs.reserve(events.size());
        for (const auto& e : events) refs.emplace_back(e.a, e.b);
        for (size_t i = 0; i < events.size(); ++i) {
            if (!refs[i].first || !refs[i].second) continue;
            Dispatch(events[i]);
        }
    }
    for (size_t i = 0; i < listeners_.size(); ++i)
        if (PhysicsStepListener* l = listeners_[i]) l->PostPhysicsStep(dt);
    // Slots cleared by RemoveStepListener are dropped only now, when no listener loop of this step
    // is running.
    std::erase(listeners_, nullptr);
    ++stepCount_;
}

namespace {
// The components that hear about a collider: those of its object, then those of its
// Rigidbody's object when that is an ancestor.
std::vector<Ref<Component>> Recipients(const Collider& collider, const Rigidbody* rb) {
    std::vector<Ref<Component>> list;
    for (const auto& c : collider.gameObject()->components()) list.emplace_back(c.get());
    if (rb && rb->gameObject() != collider.gameObject())
        for (const auto& c : rb->gameObject()->components()) list.emplace_back(c.get());
    return list;
}
}  // namespace

void Physics::Dispatch(const PhysicsEvent& e) {
    Collider& a = *e.a;
    Collider& b = *e.b;
    // An earlier handler may have disabled one of the colliders, which unregisters it; the event
    // is then dropped.
    if (a.physics_ != this || b.physics_ != this) return;
    Rigidbody* rbA = FindRigidbody(a);
    Rigidbody* rbB = FindRigidbody(b);
    // Both recipient lists are fixed before the first message, so components added by a handler do
    // not hear of this event.
    auto toA = Recipients(a, rbA);
    auto toB = Recipients(b, rbB);
    Ref<Collider> refA(&a), refB(&b);
    auto send = [&](std::vector<Ref<Component>>& to, const char* what, auto&& call) {
        for (auto& ref : to) {
            Component* c = ref.get();
            // Tested just before each call, since an earlier recipient may have destroyed or
            // disabled this one.
            if (!c || !c->isActiveAndEnabled()) continue;
            engine_->Guarded(c, what, [&] { call(*c); });
        }
    };
    switch (e.type) {
        case PhysicsEvent::Type::TriggerEnter:
            send(toA, "OnTriggerEnter", [&](Component& c) {
                // An earlier recipient may have destroyed the other collider, so it is passed on
                // only while its reference holds.
                if (refB) c.OnTriggerEnter(b);
            });
            send(toB, "OnTriggerEnter", [&](Component& c) {
                if (refA) c.OnTriggerEnter(a);
            });
            break;
        case PhysicsEvent::Type::TriggerStay:
            send(toA, "OnTriggerStay", [&](Component& c) {
                if (refB) c.OnTriggerStay(b);
            });
            send(toB, "OnTriggerStay", [&](Component& c) {
                if (refA) c.OnTriggerStay(a);
            });
            break;
        case PhysicsEvent::Type::TriggerExit:
            send(toA, "OnTriggerExit", [&](Component& c) {
                if (refB) c.OnTriggerExit(b);
            });
            send(toB, "OnTriggerExit", [&](Component& c) {
                if (refA) c.OnTriggerExit(a);
            });
            break;
        case PhysicsEvent::Type::CollisionEnter: {
            // The event is recorded from a's side, so a's copy keeps its vectors and b's copy has
            // them negated: a relative velocity of (0, -5, 0) for a is (0, 5, 0) for b, and the
            // contact normals turn the same way.
            Collision forA = e.collision;
            forA.collider = &b;
            forA.gameObject = b.gameObject();
            forA.rigidbody = rbB;
            Collision forB = e.collision;
            forB.collider = &a;
            forB.gameObject = a.gameObject();
            forB.rigidbody = rbA;
            forB.relativeVelocity = -forB.relativeVelocity;
            for (auto& p : forB.contacts) p.normal = -p.normal;
            send(toA, "OnCollisionEnter", [&](Component& c) { c.OnCollisionEnter(forA); });
            send(toB, "OnCollisionEnter", [&](Component& c) { c.OnCollisionEnter(forB); });
            break;
        }
    }
}

void Physics::OnFixedStep(Engine& engine, float dt) {
    Simulate(dt);
}

void Physics::DropWorld() {
    if (!world_) return;
    // Listeners hear of each body while the world still exists, because the reset below destroys
    // it.
    for (Rigidbody* rb : rigidbodies_)
        if (rb->body_)
            for (PhysicsStepListener* l : listeners_)
                if (l) l->OnBodyRemoved(*rb);
    world_.reset();
    // Survivors of the scene change are rebuilt in the next scene's world.
    pendingColliders_ = colliders_;
    // The whole registry is queued, so the next Flush creates a new world and builds everything
    // still registered by then.
    pendingRigidbodies_ = rigidbodies_;
}

void Physics::OnSceneUnloading(Engine& engine, Scene& scene) {
    DropWorld();
}

}  // namespace engine
