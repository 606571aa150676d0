/*
 * Holds static triangle geometry and turns it into a Bullet mesh shape. SetGrid fills the local
 * vertex and index lists, and CreateShape copies them, scaled, into storage that lives as long as
 * the shape. Later edits to the lists therefore need MarkChanged on a live collider.
 */
#include "engine/physics/MeshCollider.h"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

namespace engine {

namespace {
// A triangle-mesh shape that owns its (scaled) triangle data.
class OwnedMeshShape : public btBvhTriangleMeshShape {
public:
    struct Data {
        std::vector<btVector3> vertices;
        std::vector<int> indices;
        btTriangleIndexVertexArray array;
    };
    // Bullet keeps a pointer to the array and does not own it. The base is built first, while data
    // is still set; moving the unique_ptr afterwards leaves the array at the same address.
    OwnedMeshShape(std::unique_ptr<Data> data)
        : btBvhTriangleMeshShape(&data->array, true), data_(std::move(data)) {}

private:
    std::unique_ptr<Data> data_;
};
}  // namespace

void MeshCollider::SetGrid(float sizeX, float sizeZ, int cellsX, int cellsZ,
                           const std::function<float(float, float)>& height) {
    cellsX = std::max(cellsX, 1);
    cellsZ = std::max(cellsZ, 1);
    vertices.clear();
    indices.clear();
    for (int z = 0; z <= cellsZ; ++z)
        for (int x = 0; x <= cellsX; ++x) {
            // Maps 0..cellsX to -sizeX/2..sizeX/2: with sizeX 10 and 2 cells, the columns lie at
            // -5, 0 and 5.
            float px = (static_cast<float>(x) / static_cast<float>(cellsX) - 0.5f) * sizeX;
            float pz = (static_cast<float>(z) / static_cast<float>(cellsZ) - 0.5f) * sizeZ;
            vertices.emplace_back(px, height ? height(px, pz) : 0.0f, pz);
        }
    // A row has cellsX + 1 vertices, so with 2 cells across at(1, 1) is 4. Both triangles of a
    // quad are wound so that their normals point to +Y for positive sizes.
    auto at = [&](int x, int z) { return static_cast<uint32_t>(z * (cellsX + 1) + x); };
    for (int z = 0; z < cellsZ; ++z)
        for (int x = 0; x < cellsX; ++x) {
            indices.insert(indices.end(), {at(x, z), at(x, z + 1), at(x + 1, z)});
            indices.insert(indices.end(), {at(x + 1, z), at(x, z + 1), at(x + 1, z + 1)});
        }
}

std::unique_ptr<btCollisionShape> MeshCollider::CreateShape(const glm::vec3& scale) const {
    if (indices.size() < 3 || vertices.empty()) return nullptr;
    auto data = std::make_unique<OwnedMeshShape::Data>();
    data->vertices.reserve(vertices.size());
    for (const auto& v : vertices) data->vertices.emplace_back(v.x * scale.x, v.y * scale.y, v.z * scale.z);
    // Leftover indices are dropped: 7 indices give 2 triangles and 6 copied entries.
    size_t triangles = indices.size() / 3;
    data->indices.reserve(triangles * 3);
    for (size_t i = 0; i < triangles * 3; ++i) {
        uint32_t index = indices[i];
        // A bad index (from a file) would read outside the vertices: clamp to a degenerate triangle.
        data->indices.push_back(index < vertices.size() ? static_cast<int>(index) : 0);
    }
    btIndexedMesh mesh;
    // The mesh refers to the vectors' memory without copying it, so both must be completely filled
    // before their addresses are taken.
    mesh.m_numTriangles = static_cast<int>(triangles);
    mesh.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(data->indices.data());
    mesh.m_triangleIndexStride = 3 * sizeof(int);
    mesh.m_numVertices = static_cast<int>(data->vertices.size());
    mesh.m_vertexBase = reinterpret_cast<const unsigned char*>(data->vertices.data());
    mesh.m_vertexStride = sizeof(btVector3);
    mesh.m_indexType = PHY_INTEGER;
    mesh.m_vertexType = PHY_FLOAT;
    data->array.addIndexedMesh(mesh, PHY_INTEGER);
    return std::make_unique<OwnedMeshShape>(std::move(data));
}

void MeshCollider::Reflect(TypeBuilder<MeshCollider>& type) {
    type.Base<Collider>();
}

}  // namespace engine
