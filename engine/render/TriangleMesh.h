#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

/// A triangle mesh made in code (a generated car body, a cabin, a city block): positions, normals and
/// texture coordinates per vertex, three indices per triangle (counter-clockwise seen from outside), and the
/// sphere round it for culling. Built once and shared read-only by every renderer that draws it; `id` names
/// it to the frontend's vertex-buffer cache.
class TriangleMesh {
public:
    struct Vertex {
        glm::vec3 position;
        glm::vec3 normal;
        /// Where the vertex samples its renderer's texture (u to the right, v up; u may run past 1 on
        /// a texture that repeats). A mesh made without them samples the middle (a decal's centre).
        glm::vec2 uv{0.5f};
    };

    TriangleMesh();
    TriangleMesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);

    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    std::size_t triangleCount() const { return indices_.size() / 3; }
    /// Unique for the life of the process.
    std::uint64_t id() const { return id_; }
    glm::vec3 boundsCentre() const { return centre_; }
    float boundsRadius() const { return radius_; }
    glm::vec3 boundsMin() const { return min_; }
    glm::vec3 boundsMax() const { return max_; }
    /// The volume enclosed, by the divergence theorem: positive for a closed mesh wound outwards.
    float SignedVolume() const;

private:
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::uint64_t id_;
    glm::vec3 centre_{0.0f}, min_{0.0f}, max_{0.0f};
    float radius_ = 0.0f;
};

using TriangleMeshPtr = std::shared_ptr<const TriangleMesh>;

}  // namespace engine
