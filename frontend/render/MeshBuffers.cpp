/*
 * Puts indexed triangle meshes into GL vertex arrays and draws them. Bind turns a mesh id into a
 * bound vertex array, calling UploadVertexArray the first time the id appears, and DrawInstances
 * then draws from whatever array is bound, so Bind has to come first.
 */
#include "frontend/render/MeshBuffers.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <cstddef>

#include "engine/render/TriangleMesh.h"

namespace frontend {

void UploadVertexArray(unsigned vao, unsigned vbo, unsigned ebo,
                       std::span<const engine::TriangleMesh::Vertex> vertices,
                       std::span<const std::uint32_t> indices) {
    using Vertex = engine::TriangleMesh::Vertex;
    // Bound first because the vertex array records the element buffer and the attribute pointers
    // set below. It is still bound on return, which Bind relies on.
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    // The pointer calls take their data from the buffer bound to GL_ARRAY_BUFFER at that moment,
    // so vbo must already be bound here.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, uv)));
}

MeshBuffers::~MeshBuffers() {
    for (auto& [id, b] : buffers_) {
        glDeleteVertexArrays(1, &b.vao);
        glDeleteBuffers(1, &b.vbo);
        glDeleteBuffers(1, &b.ebo);
    }
}

int MeshBuffers::Bind(const engine::TriangleMesh& mesh) {
    auto [it, added] = buffers_.try_emplace(mesh.id());
    Buffers& b = it->second;
    // A known id is only bound again: vertices changed under the same id are not uploaded.
    if (!added) {
        glBindVertexArray(b.vao);
        return b.indexCount;
    }
    glGenVertexArrays(1, &b.vao);
    glGenBuffers(1, &b.vbo);
    glGenBuffers(1, &b.ebo);
    UploadVertexArray(b.vao, b.vbo, b.ebo, mesh.vertices(), mesh.indices());
    b.indexCount = static_cast<int>(mesh.indices().size());
    return b.indexCount;
}

void MeshBuffers::DrawInstances(int indexCount, int instances) {
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr, instances);
}

}  // namespace frontend
