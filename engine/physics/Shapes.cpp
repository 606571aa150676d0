// The shapes of the primitive colliders.
#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

namespace {
glm::vec3 Abs(const glm::vec3& v) {
    return {std::abs(v.x), std::abs(v.y), std::abs(v.z)};
}
}  // namespace

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(const glm::vec3& scale) const {
    // Bullet takes half extents. Mirrored scales count by their size, and the floor keeps a flat
    // box from having zero thickness: size (2, 1, 0) at scale (1, -3, 1) gives (1, 1.5, 0.001).
    glm::vec3 half = glm::max(Abs(size * scale) * 0.5f, glm::vec3(1e-3f));
    return std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z));
}

void BoxCollider::Reflect(TypeBuilder<BoxCollider>& type) {
    type.Base<Collider>();
    VORNIK_FIELDS(type, size);
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(const glm::vec3& scale) const {
    glm::vec3 s = Abs(scale);
    // A sphere cannot stretch, so radius 0.5 at scale (1, -4, 2) becomes 2.
    float r = std::max(std::abs(radius) * std::max({s.x, s.y, s.z}), 1e-3f);
    return std::make_unique<btSphereShape>(r);
}

void SphereCollider::Reflect(TypeBuilder<SphereCollider>& type) {
    type.Base<Collider>();
    VORNIK_FIELDS(type, radius);
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(const glm::vec3& scale) const {
    glm::vec3 s = Abs(scale);
    // An out-of-range direction would index past the vector, so 7 acts as 2 (z).
    int axis = std::clamp(direction, 0, 2);
    float along = s[axis];
    float across = axis == 0 ? std::max(s.y, s.z) : axis == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y);
    float r = std::max(std::abs(radius) * across, 1e-3f);
    // height includes both caps, but Bullet wants only the cylinder between them. Radius 0.5 and
    // height 2 along y at scale (1, 3, 2) give r = 1 and 6 - 2 = 4. A capsule shorter than its
    // caps becomes a sphere.
    float cylinder = std::max(std::abs(height) * along - 2.0f * r, 0.0f);
    if (axis == 0) return std::make_unique<btCapsuleShapeX>(r, cylinder);
    if (axis == 2) return std::make_unique<btCapsuleShapeZ>(r, cylinder);
    return std::make_unique<btCapsuleShape>(r, cylinder);
}

void CapsuleCollider::Reflect(TypeBuilder<CapsuleCollider>& type) {
    type.Base<Collider>();
    VORNIK_FIELDS(type, radius, height, direction);
}

}  // namespace engine
