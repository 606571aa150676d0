#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A sphere of `radius` around `center` (scaled by the largest axis of the object's scale).
class SphereCollider : public Collider {
    VORNIK_COMPONENT(SphereCollider)
public:
    float radius = 0.5f;
    std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) const override;
    static void Reflect(TypeBuilder<SphereCollider>& type);
};

}  // namespace engine
