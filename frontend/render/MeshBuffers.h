#pragma once

#include <cstdint>
#include <unordered_map>

namespace engine {
class TriangleMesh;
}

namespace frontend {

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
