#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/render/TriangleMesh.h"

namespace engine {
class GameObject;
}

namespace content {

/// A static mesh put together in code from boxes, tubes and flat marks: the merged dressing of a map
/// (all the paint of a runway in one mesh, a row of lamp heads in another), so that hundreds of small
/// pieces cost one object and one draw. Flat-shaded, every face wound counter-clockwise from outside.
class DressingMesh {
public:
    /// A box on its centre, turned `yaw` degrees about the vertical (0: size.z along +z).
    void Box(glm::vec3 centre, glm::vec3 size, float yaw = 0.0f);
    /// A closed six-faced solid from its corners, indexed by the bits x (1), y (2), z (4) as a box's
    /// corners are: corner i+1 lies on the larger-x side of corner i, and so on (a wing, a tail fin).
    void Hexa(const std::array<glm::vec3, 8>& corners);
    /// A flat mark facing up at the centre's height: `width` across, `length` along the yaw.
    void Mark(glm::vec3 centre, float width, float length, float yaw = 0.0f);
    /// A closed tube from `a` to `b` with radii `ra` and `rb` (a cone when one is 0) and `sides` sides.
    void Tube(glm::vec3 a, glm::vec3 b, float ra, float rb, int sides = 8);
    /// A flat convex quad, its corners counter-clockwise seen from the side it faces.
    void Quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d);
    void Triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c);
    /// Everything of `other`, moved by `offset` and turned `yaw` degrees about the vertical first.
    void Append(const DressingMesh& other, glm::vec3 offset, float yaw = 0.0f);

    bool empty() const { return indices_.empty(); }
    std::size_t triangleCount() const { return indices_.size() / 3; }
    /// The mesh with `origin` subtracted from every position (the origin of the object that draws it).
    engine::TriangleMeshPtr Build(glm::vec3 origin = glm::vec3(0.0f)) const;

private:
    std::vector<engine::TriangleMesh::Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

/// Where a merged glowing mesh's object stands: under the ground, so that the glow round its origin is
/// hidden and only the mesh itself lights up.
inline constexpr glm::vec3 kGlowOrigin{0.0f, -3.0f, 0.0f};

/// A drawn-only object under `parent` showing `mesh` (built in world space when `parent` sits at the
/// origin) in `color`; it casts no shadow unless asked.
engine::GameObject* AddDressing(engine::GameObject& parent, std::string name, const DressingMesh& mesh,
                                engine::Color color, bool castShadows = false);
/// Like AddDressing, with a small point light of `glow` on the object (switched off): while the light is
/// on the mesh glows. The object stands at kGlowOrigin.
engine::GameObject* AddGlowDressing(engine::GameObject& parent, std::string name, const DressingMesh& mesh,
                                    engine::Color color, engine::Color glow);

}  // namespace content
