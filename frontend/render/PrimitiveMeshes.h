#pragma once

#include <array>
#include <cstdint>

namespace frontend {

/// The shapes the renderer can draw. Unit sizes: box and quad 1 m, sphere 1 m across, cylinder and capsule
/// 2 m tall and 1 m across, cone 1 m tall and 1 m across, plane 10 m × 10 m lying in XZ.
enum class MeshKind : std::uint8_t { Box, Sphere, Cylinder, Plane, Quad, Capsule, Cone, Count };

/// One vertex array per primitive kind and level of detail, uploaded once; positions, normals and
/// texture coordinates. Round kinds (sphere, capsule, cylinder, cone) have coarser levels for when they
/// are small on screen; the others are the same at every level.
class PrimitiveMeshes {
public:
    static constexpr int kDetailLevels = 3;
    /// The level at which a round primitive of this radius, in pixels, keeps its outline within about a
    /// pixel of the true curve.
    static int DetailFor(float pixelRadius) { return pixelRadius > 30.0f ? 0 : pixelRadius > 13.0f ? 1 : 2; }

    PrimitiveMeshes() = default;
    PrimitiveMeshes(const PrimitiveMeshes&) = delete;
    PrimitiveMeshes& operator=(const PrimitiveMeshes&) = delete;
    ~PrimitiveMeshes();

    /// Builds every kind's buffers (needs a current GL context).
    void Create();
    /// Binds the kind's vertex array and issues its draw call.
    void Draw(MeshKind kind) const;
    /// Binds the kind's vertex array at a level (for instance attributes to be added to it) without drawing.
    void Bind(MeshKind kind, int level = 0) const;
    /// Draws `instances` copies of the bound kind and level in one call.
    void DrawInstances(MeshKind kind, int level, int instances) const;
    int TriangleCount(MeshKind kind, int level = 0) const {
        return meshes_[Index(kind, level)].indexCount / 3;
    }

private:
    struct Mesh {
        unsigned vao = 0, vbo = 0, ebo = 0;
        int indexCount = 0;
    };
    static std::size_t Index(MeshKind kind, int level = 0) {
        return static_cast<std::size_t>(kind) * kDetailLevels + static_cast<std::size_t>(level);
    }
    std::array<Mesh, static_cast<std::size_t>(MeshKind::Count) * kDetailLevels> meshes_{};
};

}  // namespace frontend
