#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A box of `size` (full edge lengths) around `center`.
class BoxCollider : public Collider {
    VORNIK_COMPONENT(BoxCollider)
public:
    glm::vec3 size{1.0f};
    std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) const override;
    static void Reflect(TypeBuilder<BoxCollider>& type);
};

}  // namespace engine
