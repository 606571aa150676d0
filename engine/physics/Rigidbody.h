#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/reflect/Reflect.h"

namespace engine {

class Physics;
struct PhysicsBody;

/// Axes a Rigidbody may not move along or turn about (world axes); combine with |.
enum RigidbodyConstraints : int {
    kConstraintsNone = 0,
    kFreezePositionX = 2,
    kFreezePositionY = 4,
    kFreezePositionZ = 8,
    kFreezeRotationX = 16,
    kFreezeRotationY = 32,
    kFreezeRotationZ = 64,
    kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
    kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
    kFreezeAll = kFreezePosition | kFreezeRotation,
};

/// How AddForce / AddTorque read their argument.
enum class ForceMode { Force, Impulse, Acceleration, VelocityChange };

/// A simulated body made of the colliders on its object and below it. Dynamic bodies write their
/// object's transform after each physics step; kinematic ones follow their transform (and push
/// dynamic bodies). The fields are read by the physics layer before every step, so setting them at
/// run time takes effect at the next step.
class Rigidbody : public Component {
    VORNIK_COMPONENT(Rigidbody)
public:
    Rigidbody();
    ~Rigidbody() override;

    float mass = 1.0f;
    /// Linear and angular drag, per second (0: none).
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    /// RigidbodyConstraints flags.
    int constraints = kConstraintsNone;
    /// Centre of mass in the object's local space (a change rebuilds the body at the next step).
    glm::vec3 centerOfMass{0.0f};

    glm::vec3 velocity() const;
    void SetVelocity(const glm::vec3& velocity);
    /// Radians per second, world axes.
    glm::vec3 angularVelocity() const;
    void SetAngularVelocity(const glm::vec3& angularVelocity);
    /// Velocity of the body at a world point.
    glm::vec3 GetPointVelocity(const glm::vec3& worldPoint) const;
    /// Pose of the body's object as the simulation has it.
    glm::vec3 position() const;
    glm::quat rotation() const;

    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const glm::vec3& localForce, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const glm::vec3& force, const glm::vec3& worldPoint,
                            ForceMode mode = ForceMode::Force);
    void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
    /// Recomputes the inertia tensor from the colliders and the mass.
    void ResetInertiaTensor();
    /// Moves the body (and its object) at once, keeping its velocity.
    void MovePosition(const glm::vec3& position);
    void MoveRotation(const glm::quat& rotation);
    void WakeUp();
    bool isSleeping() const;

    void OnEnable() override;
    void OnDisable() override;
    static void Reflect(TypeBuilder<Rigidbody>& type);

private:
    friend class Physics;
    friend class PhysicsWorld;
    friend PhysicsBody* InternalBody(const Rigidbody& rigidbody);
    // The built body, or null (the call then builds pending bodies first).
    PhysicsBody* Body() const;
    Physics* physics_ = nullptr;
    PhysicsBody* body_ = nullptr;
    int registryIndex_ = -1;
};

}  // namespace engine
