#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>

#include "engine/render/TriangleMesh.h"

namespace frontend {

/// Fills vertex array `vao` (with its buffers `vbo` and `ebo`) from vertices in the one layout every lit
/// and depth shader reads (position 0, normal 1, uv 2) and three indices per triangle; needs a current
/// GL context.
void UploadVertexArray(unsigned vao, unsigned vbo, unsigned ebo,
                       std::span<const engine::TriangleMesh::Vertex> vertices,
                       std::span<const std::uint32_t> indices);

/// The vertex arrays of the triangle meshes made in code (car bodies), uploaded the first time one is
/// drawn and kept by the mesh's id; same attribute layout as PrimitiveMeshes (position 0, normal 1, uv 2), so
/// the lit and depth shaders draw them unchanged.
class MeshBuffers {
public:
    MeshBuffers() = default;
    MeshBuffers(const MeshBuffers&) = delete;
    MeshBuffers& operator=(const MeshBuffers&) = delete;
    ~MeshBuffers();

    /// Binds the mesh's vertex array (uploading it once; needs a current GL context) and returns its
    /// index count.
    int Bind(const engine::TriangleMesh& mesh);
    /// Draws `instances` copies of the mesh bound last.
    static void DrawInstances(int indexCount, int instances);
    std::size_t uploaded() const { return buffers_.size(); }

private:
    struct Buffers {
        unsigned vao = 0, vbo = 0, ebo = 0;
        int indexCount = 0;
    };
    std::unordered_map<std::uint64_t, Buffers> buffers_;
};

}  // namespace frontend
