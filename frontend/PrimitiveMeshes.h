#pragma once

#include <array>
#include <cstdint>

namespace frontend {

/// The shapes the renderer can draw. Unit sizes: box and quad 1 m, sphere 1 m across, cylinder and capsule
/// 2 m tall and 1 m across, cone 1 m tall and 1 m across, plane 10 m × 10 m lying in XZ.
enum class MeshKind : std::uint8_t { Box, Sphere, Cylinder, Plane, Quad, Capsule, Cone, Count };

/// One vertex array per primitive kind, uploaded once; positions, normals and texture coordinates.
class PrimitiveMeshes {
public:
    PrimitiveMeshes() = default;
    PrimitiveMeshes(const PrimitiveMeshes&) = delete;
    PrimitiveMeshes& operator=(const PrimitiveMeshes&) = delete;
    ~PrimitiveMeshes();

    /// Builds every kind's buffers (needs a current GL context).
    void Create();
    /// Binds the kind's vertex array and issues its draw call.
    void Draw(MeshKind kind) const;
    /// Binds the kind's vertex array (for instance attributes to be added to it) without drawing.
    void Bind(MeshKind kind) const;
    /// Draws `instances` copies of the bound kind in one call.
    void DrawInstances(MeshKind kind, int instances) const;
    int TriangleCount(MeshKind kind) const { return meshes_[Index(kind)].indexCount / 3; }

private:
    struct Mesh {
        unsigned vao = 0, vbo = 0, ebo = 0;
        int indexCount = 0;
    };
    static std::size_t Index(MeshKind kind) { return static_cast<std::size_t>(kind); }
    std::array<Mesh, static_cast<std::size_t>(MeshKind::Count)> meshes_{};
};

}  // namespace frontend
