#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/physics/Collision.h"
#include "engine/reflect/Reflect.h"

class btCollisionShape;

namespace engine {

class Physics;
class Rigidbody;
struct PhysicsBody;

/// Base of every collider: a shape on its object that collides, or (isTrigger) a volume that only
/// reports what enters, stays and leaves. A collider below a Rigidbody moves with that body; one
/// without a Rigidbody among its parents is static geometry that follows its object's transform.
/// The collider carries the tag of its object (tag()); physics messages go to the components of
/// the collider's object and, when the collider belongs to a Rigidbody on an ancestor, to that too.
class Collider : public Component {
    VORNIK_COMPONENT(Collider)
public:
    Collider();
    ~Collider() override;

    /// Sizes are in the object's local units; the object's scale when the shape is built applies.
    /// After changing center, isTrigger, material or a size of a live collider call MarkChanged().
    glm::vec3 center{0.0f};
    bool isTrigger = false;
    float friction = 0.6f;
    float bounciness = 0.0f;

    /// The Rigidbody this collider moves with (nearest on this object or above), or null.
    Rigidbody* attachedRigidbody() const;
    /// Rebuilds the collider's body before the next physics query or step.
    void MarkChanged();

    void OnEnable() override;
    void OnDisable() override;

    /// The Bullet shape for this collider at the given world scale (owned by the caller).
    virtual std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) const = 0;
    /// Whether the shape can only be static (triangle meshes).
    virtual bool staticOnly() const { return false; }
    static void Reflect(TypeBuilder<Collider>& type);

private:
    friend class Physics;
    friend class PhysicsWorld;
    Physics* physics_ = nullptr;  // set while registered
    PhysicsBody* body_ = nullptr;
    int childIndex_ = 0;
    int registryIndex_ = -1;
};

}  // namespace engine
