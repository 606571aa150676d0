/*
 * Gives each mesh a process-unique id and works out its bounds once, at construction.
 */
#include "engine/render/TriangleMesh.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <glm/geometric.hpp>

namespace engine {
namespace {

std::uint64_t NextMeshId() {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

TriangleMesh::TriangleMesh() : id_(NextMeshId()) {}

TriangleMesh::TriangleMesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices)
    : vertices_(std::move(vertices)), indices_(std::move(indices)), id_(NextMeshId()) {
    assert(indices_.size() % 3 == 0);
    // An empty mesh keeps its zero bounds; front() below needs at least one vertex.
    if (vertices_.empty()) return;
    min_ = max_ = vertices_.front().position;
    for (const Vertex& v : vertices_) {
        min_ = glm::min(min_, v.position);
        max_ = glm::max(max_, v.position);
    }
    centre_ = (min_ + max_) * 0.5f;
    // The sphere is centred on the box, reaching the farthest vertex rather than the box corners.
    for (const Vertex& v : vertices_) radius_ = std::max(radius_, glm::length(v.position - centre_));
}

// Sums the signed tetrahedra that the triangles form with the origin. For (1,0,0), (0,1,0),
// (0,0,1) the triple product is 1, adding 1/6.
float TriangleMesh::SignedVolume() const {
    double volume = 0.0;
    for (std::size_t i = 0; i + 2 < indices_.size(); i += 3) {
        const glm::vec3& a = vertices_[indices_[i]].position;
        const glm::vec3& b = vertices_[indices_[i + 1]].position;
        const glm::vec3& c = vertices_[indices_[i + 2]].position;
        volume += glm::dot(a, glm::cross(b, c)) / 6.0;
    }
    return static_cast<float>(volume);
}

}  // namespace engine
