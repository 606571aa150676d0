#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/EngineSystem.h"
#include "engine/physics/Collision.h"

namespace engine {

class Collider;
class Engine;
class PhysicsWorld;
class Rigidbody;
struct PhysicsEvent;

/// Code that runs around every physics step of the scene's world (the vehicle package's cars).
class PhysicsStepListener {
public:
    virtual ~PhysicsStepListener() = default;
    /// Before the world steps, after the FixedUpdate hooks.
    virtual void PrePhysicsStep(float dt) {}
    /// After the step, transform write-back and event dispatch.
    virtual void PostPhysicsStep(float dt) {}
    /// The world is about to free the Bullet body of this Rigidbody (or the whole world goes away).
    virtual void OnBodyRemoved(Rigidbody& body) {}
};

/// The engine's physics: one Bullet world per scene, stepped at every fixed step. Colliders and
/// rigidbodies register themselves while live; trigger and collision messages go to the components
/// of the objects involved. Reach it with Physics::Of(engine).
class Physics : public EngineSystem {
public:
    /// The engine's physics (added on first use).
    static Physics& Of(Engine& engine);
    explicit Physics(Engine& engine);
    ~Physics() override;

    /// The closest non-trigger collider along the ray (direction need not be normalised).
    std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                      float maxDistance = std::numeric_limits<float>::infinity(),
                                      bool hitTriggers = false);
    glm::vec3 gravity() const { return gravity_; }
    void SetGravity(const glm::vec3& gravity);

    /// One step of the world: pre-step listeners, pose read, simulation, pose write, events,
    /// post-step listeners. OnFixedStep calls it; tests and benchmarks may call it directly.
    void Simulate(float dt);
    /// Builds pending bodies now (queries and Rigidbody calls do it on their own).
    void Flush();
    /// The current scene's world (created on first use).
    PhysicsWorld& world();
    Engine& engine() const { return *engine_; }
    int stepCount() const { return stepCount_; }

    void AddStepListener(PhysicsStepListener* listener);
    void RemoveStepListener(PhysicsStepListener* listener);

    // Called by the components.
    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void MarkChanged(Collider& collider);
    void Register(Rigidbody& rigidbody);
    void Unregister(Rigidbody& rigidbody);
    /// The nearest registered Rigidbody on the collider's object or above.
    Rigidbody* FindRigidbody(const Collider& collider) const;

    void OnFixedStep(Engine& engine, float dt) override;
    void OnSceneUnloading(Engine& engine, class Scene& scene) override;

private:
    void Dispatch(const PhysicsEvent& event);
    void DropWorld();

    Engine* engine_;
    glm::vec3 gravity_{0.0f, -9.81f, 0.0f};
    std::unique_ptr<PhysicsWorld> world_;
    std::vector<Collider*> colliders_;
    std::vector<Rigidbody*> rigidbodies_;
    std::vector<Collider*> pendingColliders_;
    std::vector<Rigidbody*> pendingRigidbodies_;
    std::vector<PhysicsStepListener*> listeners_;
    std::vector<PhysicsEvent> events_;
    int stepCount_ = 0;
};

}  // namespace engine
