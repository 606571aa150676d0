#pragma once

#include <vector>

#include <glm/vec3.hpp>

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

/// One point where two colliders touch, in world space; the normal points from the other
/// collider toward the receiver.
struct ContactPoint {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    /// Negative: penetration depth.
    float separation = 0.0f;
};

/// What OnCollisionEnter receives: the other side of a collision that began in the last step.
struct Collision {
    /// The other collider and what it belongs to (rigidbody null for static geometry).
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;
    Rigidbody* rigidbody = nullptr;
    /// Velocity of the receiver relative to the other body just before the step (m/s).
    glm::vec3 relativeVelocity{0.0f};
    /// Total impulse the solver applied at the contacts (N·s), along the normal.
    float impulse = 0.0f;
    std::vector<ContactPoint> contacts;

    int contactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint& GetContact(int index) const { return contacts.at(static_cast<size_t>(index)); }
};

/// The result of a ray cast.
struct RaycastHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    float distance = 0.0f;
    Collider* collider = nullptr;
    /// The rigidbody the collider is attached to, or null.
    Rigidbody* rigidbody = nullptr;
};

}  // namespace engine
