#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/render/TriangleMesh.h"

namespace content::city {

/// The city's one picture ("city/atlas", 1024 × 1024): an 8 × 8 grid of 128-pixel slots holding the
/// facades, shop fronts and doors (`Picture`), and in the bottom row's first two slots a cube of 32 levels
/// of red, green and blue, one texel per colour (x = red + 32 × (blue mod 8), row = green + 32 ×
/// (blue div 8) from the cube's top). A triangle whose three corners share a colour's point shows that
/// colour exactly, so one mesh in one picture carries every colour and facade of a block.
inline constexpr const char* kAtlas = "city/atlas";
/// The same picture darkened for the night (a picture laid on a mesh is not tinted by its colour).
inline constexpr const char* kAtlasNight = "city/atlas-night";
inline constexpr int kAtlasSize = 1024, kSlotSize = 128, kSlotsPerRow = 8;
inline constexpr int kColourCubeTop = 7 * kSlotSize;  // pixel row where the colour cube starts

/// The pictures in the atlas, in slot order.
enum class Picture {
    Brick0,
    Brick1,
    Plaster0,
    Plaster1,
    Plaster2,
    Concrete0,
    Concrete1,
    Glass0,
    Glass1,
    Shop0,
    Shop1,
    Shop2,
    GarageDoors,
    Warehouse,
    Count
};

/// The point of picture `picture` at (u, v) of it, u to the right and v up, both in [0, 1]; kept half a
/// texel inside the slot so that neighbouring slots do not bleed in.
glm::vec2 PictureUv(Picture picture, float u, float v);
glm::vec2 ColourUv(const engine::Color& colour);

/// Triangles of one merged mesh, collected piece by piece (boxes, quads, prisms) and built once.
/// Every face is wound counter-clockwise seen from outside and carries its own normal (flat shading).
class CityMesh {
public:
    /// A quad a-b-c-d (counter-clockwise seen from the front) with a texture point per corner.
    void Quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec2 ta, glm::vec2 tb, glm::vec2 tc,
              glm::vec2 td);
    /// A triangle a-b-c (counter-clockwise seen from the front) in one flat colour.
    void Tri(glm::vec3 a, glm::vec3 b, glm::vec3 c, const engine::Color& colour);
    /// A quad in one flat colour.
    void Quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, const engine::Color& colour);
    /// A flat piece lying on y, from (x0, z0) to (x1, z1), facing up.
    void Flat(float x0, float z0, float x1, float z1, float y, const engine::Color& colour);
    /// An axis-aligned box from `min` to `max`; the bottom face only when asked.
    void Box(glm::vec3 min, glm::vec3 max, const engine::Color& colour, bool bottom = false);
    /// A box of half extents `half` round `centre`, turned `yaw` radians about the vertical.
    void TurnedBox(glm::vec3 centre, glm::vec3 half, float yaw, const engine::Color& colour);
    /// An upright prism of `sides` sides from `base` up `height`, radius `bottom` below and `top` above
    /// (a cone when `top` is 0), capped on top.
    void Prism(glm::vec3 base, float bottom, float top, float height, int sides, const engine::Color& colour);
    /// A low round blob (a tree's crown, a bush): a faceted ball of radius (r, height r × squash), 24
    /// triangles.
    void Ball(glm::vec3 centre, float radius, float squash, const engine::Color& colour);
    /// A flat disc on y facing up (a fountain's water, a lamp's pool of light).
    void Disc(glm::vec3 centre, float radius, int sides, const engine::Color& colour);

    /// The triangles grouped by texture point, for those whose three corners share one (flat colours);
    /// the rest (pictures) together under the point (-1, -1).
    std::vector<std::pair<glm::vec2, CityMesh>> SplitByPoint() const;

    bool empty() const { return indices_.empty(); }
    std::size_t triangleCount() const { return indices_.size() / 3; }
    /// The mesh as built so far (vertices in the owner's space).
    engine::TriangleMeshPtr Build() const;
    /// The same triangles moved by `offset` (for a mesh whose object stands elsewhere).
    engine::TriangleMeshPtr Build(glm::vec3 offset) const;

private:
    std::vector<engine::TriangleMesh::Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace content::city
