#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A capsule of `radius` and total `height` (caps included) along a local axis (0 X, 1 Y, 2 Z).
class CapsuleCollider : public Collider {
    VORNIK_COMPONENT(CapsuleCollider)
public:
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;
    std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) const override;
    static void Reflect(TypeBuilder<CapsuleCollider>& type);
};

}  // namespace engine
