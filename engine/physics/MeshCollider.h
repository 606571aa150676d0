#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

/// Static ground or walls from triangles (local space; three indices per triangle). Only static:
/// below a non-kinematic Rigidbody it is left out of the body (logged once).
class MeshCollider : public Collider {
    VORNIK_COMPONENT(MeshCollider)
public:
    std::vector<glm::vec3> vertices;
    std::vector<uint32_t> indices;

    /// Fills vertices/indices with a grid of cellsX x cellsZ quads covering sizeX x sizeZ, centred
    /// on the origin, with heights from height(x, z) (a heightfield as triangles).
    void SetGrid(float sizeX, float sizeZ, int cellsX, int cellsZ,
                 const std::function<float(float x, float z)>& height = {});
    int triangleCount() const { return static_cast<int>(indices.size() / 3); }

    std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) const override;
    bool staticOnly() const override { return true; }
    static void Reflect(TypeBuilder<MeshCollider>& type);
};

}  // namespace engine
