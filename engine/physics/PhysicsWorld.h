#pragma once

// Internal to the engine: this header includes Bullet. Only .cpp files of engine/physics and
// engine/vehicle include it; public headers forward-declare what they need.

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include <btBulletDynamicsCommon.h>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/physics/Collision.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

inline btVector3 ToBt(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}
inline glm::vec3 ToGlm(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBt(const glm::quat& q) {
    return {q.x, q.y, q.z, q.w};
}
inline glm::quat ToGlm(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

/// The Bullet side of one collider (static or trigger) or of one Rigidbody with its colliders.
struct PhysicsBody {
    enum class Kind { Dynamic, Kinematic, Static, Trigger };
    Kind kind = Kind::Static;
    GameObject* object = nullptr;  // the transform it follows or writes
    Rigidbody* rigidbody = nullptr;
    std::vector<Collider*> colliders;  // a compound's children in child order
    bool compound = false;
    std::unique_ptr<btCollisionShape> shape;
    std::vector<std::unique_ptr<btCollisionShape>> childShapes;
    std::unique_ptr<btCollisionObject> collisionObject;
    btRigidBody* rigid = nullptr;  // collisionObject as a rigid body (null for static and triggers)
    int index = -1;                // slot in the world's body list

    // Pose last exchanged with the object: a different object pose means it was moved by hand.
    glm::vec3 syncedPosition{0.0f};
    glm::quat syncedRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 centerOfMass{0.0f};
    glm::vec3 preStepVelocity{0.0f};
    // Rigidbody settings in force, to notice changes of the component's fields.
    float appliedMass = -1.0f;
    float appliedDrag = -1.0f;
    float appliedAngularDrag = -1.0f;
    bool appliedGravity = true;
    bool appliedKinematic = false;
    int appliedConstraints = -1;

    Collider* ColliderAt(int childIndex) const;
};

/// The built Bullet body of a live Rigidbody (pending bodies are built first), or null.
PhysicsBody* InternalBody(const Rigidbody& rigidbody);

/// The closest hit of CastRay.
struct RayHitInternal {
    const btCollisionObject* object = nullptr;
    int childIndex = -1;  // compound child, or -1
    btScalar fraction = 1.0f;
    btVector3 normal{0, 1, 0};
};

/// One trigger or collision event found after a step, for both sides.
struct PhysicsEvent {
    enum class Type { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter };
    Type type;
    Collider* a;
    Collider* b;
    Collision collision;  // for CollisionEnter: as seen by a (b is the other)
};

/// A Bullet dynamics world with the bodies of the engine's colliders and rigidbodies, pose sync and
/// per-world contact tracking (no process-wide callbacks).
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    btDiscreteDynamicsWorld& bullet() { return *world_; }
    void SetGravity(const glm::vec3& gravity);

    /// A static or trigger body for one collider.
    PhysicsBody* CreateColliderBody(Collider& collider);
    /// Creates or rebuilds the body of a Rigidbody from the given colliders, keeping the Bullet rigid
    /// body object (and its velocity) when it already exists.
    PhysicsBody* BuildRigidbody(Rigidbody& rigidbody, const std::vector<Collider*>& colliders);
    /// Removes and frees a body; clears the back pointers of its components.
    void DestroyBody(PhysicsBody* body);
    /// Applies changed Rigidbody fields (mass, drag, kinematic switch, constraints).
    void ApplySettings(PhysicsBody& body);
    /// Recomputes mass properties from the current shape.
    void ResetInertia(PhysicsBody& body);

    /// Reads kinematic and static poses and hand-moved dynamic poses from the objects.
    void ReadTransforms();
    void StepSimulation(float dt);
    /// Writes dynamic bodies' poses to their objects.
    void WriteTransforms();
    /// Trigger enter/stay/exit and collision-begin events of the last step, in a stable order.
    void CollectEvents(std::vector<PhysicsEvent>& events);
    /// Forgets contact pairs that involve this collider (it left the world).
    void ForgetCollider(const Collider* collider);

    std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                      bool hitTriggers) const;
    /// The closest object on the segment, skipping `ignore` and (unless hitTriggers) triggers. Boxes
    /// are hit exactly (Bullet's own ray test is iterative on convex shapes and misses or is off by
    /// centimetres on large boxes such as a ground made of one box).
    bool CastRay(const btVector3& from, const btVector3& to, const btCollisionObject* ignore,
                 bool hitTriggers, RayHitInternal& hit) const;

    /// Object pose to the body's world transform and back (centre of mass offset).
    static btTransform BodyTransform(const glm::vec3& position, const glm::quat& rotation,
                                     const glm::vec3& com);
    void WriteObjectPose(PhysicsBody& body);

    size_t bodyCount() const { return bodies_.size(); }

private:
    struct PairKey {
        const Collider* a;
        const Collider* b;
        bool operator==(const PairKey&) const = default;
    };
    struct PairHash {
        size_t operator()(const PairKey& k) const {
            return std::hash<const void*>()(k.a) * 31u ^ std::hash<const void*>()(k.b);
        }
    };
    struct Pair {
        Collider* a;
        Collider* b;
        bool trigger;
    };
    void AddToWorld(PhysicsBody& body);
    void RemoveFromWorld(PhysicsBody& body);
    std::unique_ptr<btCollisionShape> BuildShape(PhysicsBody& body, const std::vector<Collider*>& colliders,
                                                 const GameObject& owner, const glm::vec3& com);

    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::vector<std::unique_ptr<PhysicsBody>> bodies_;
    std::vector<Pair> pairs_;  // touching pairs of the last step, in discovery order
    std::unordered_map<PairKey, size_t, PairHash> pairIndex_;
};

}  // namespace engine
