/*
 * Generates the renderer's basic shapes as triangle lists and keeps one vertex array for each pair
 * of kind and detail level. Create runs MakeKind for the pairs in turn, uploads the result through
 * UploadVertexArray and keeps just the GL names and the index count. Draw, Bind and DrawInstances
 * look those entries up through Index, so Create has to run before them. DrawInstances does not
 * bind, so Bind with the same kind and level must precede it.
 */
#include "frontend/render/PrimitiveMeshes.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <cmath>
#include <glm/glm.hpp>
#include <vector>

#include "frontend/render/MeshBuffers.h"

namespace frontend {
namespace {

// The layout the lit and depth shaders read, shared with the meshes made in code.
using Vertex = engine::TriangleMesh::Vertex;

struct Geometry {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    // The corners go counter-clockwise as seen from the side n points to, so triangles a-b-c and
    // a-c-d both face that way. Vertices are not shared between quads, which lets box faces meet
    // at hard edges with their own normals and texture coordinates.
    void Quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 n) {
        // Indices count from the vertices already present: a second quad starts at 4 and adds 4,
        // 5, 6, 4, 6, 7.
        auto base = static_cast<std::uint32_t>(vertices.size());
        vertices.push_back({a, n, {0, 0}});
        vertices.push_back({b, n, {1, 0}});
        vertices.push_back({c, n, {1, 1}});
        vertices.push_back({d, n, {0, 1}});
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
};

constexpr float kPi = 3.14159265358979f;

Geometry MakeBox() {
    Geometry g;
    const float h = 0.5f;
    g.Quad({-h, -h, h}, {h, -h, h}, {h, h, h}, {-h, h, h}, {0, 0, 1});
    g.Quad({h, -h, -h}, {-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {0, 0, -1});
    g.Quad({h, -h, h}, {h, -h, -h}, {h, h, -h}, {h, h, h}, {1, 0, 0});
    g.Quad({-h, -h, -h}, {-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-1, 0, 0});
    g.Quad({-h, h, h}, {h, h, h}, {h, h, -h}, {-h, h, -h}, {0, 1, 0});
    g.Quad({-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h}, {0, -1, 0});
    return g;
}

// A UV sphere of radius r whose middle band is stretched by `stretch` (capsule when > 0).
Geometry MakeSphere(float radius, float stretch, int rings = 16, int segments = 24) {
    Geometry g;
    for (int r = 0; r <= rings; ++r) {
        float v = static_cast<float>(r) / rings;
        float phi = v * kPi;
        float y = std::cos(phi);
        float ring = std::sin(phi);
        // For a capsule the upper rings, equator included, move up and the rest move down: radius
        // 0.5 with stretch 0.5 puts the poles at y = 1 and y = -1.
        float offset = stretch > 0 ? (r <= rings / 2 ? stretch : -stretch) : 0.0f;
        // The last column repeats the first one's position with u = 1, so the texture does not run
        // backwards across the seam.
        for (int s = 0; s <= segments; ++s) {
            float u = static_cast<float>(s) / segments;
            float theta = u * 2 * kPi;
            glm::vec3 n(ring * std::cos(theta), y, ring * std::sin(theta));
            g.vertices.push_back({n * radius + glm::vec3(0, offset, 0), n, {u, 1 - v}});
        }
    }
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            // A ring holds segments + 1 vertices, so b is the vertex one ring below a: with 24
            // segments, r = 1 and s = 2 give a = 27 and b = 52.
            std::uint32_t a = r * (segments + 1) + s, b = a + segments + 1;
            g.indices.insert(g.indices.end(), {a, a + 1, b, a + 1, b + 1, b});
        }
    }
    return g;
}

// A cylinder (topRadius == bottomRadius) or cone (topRadius 0) along Y, from y0 to y1, with caps.
Geometry MakeCylinder(float bottomRadius, float topRadius, float y0, float y1, int segments = 24) {
    Geometry g;
    // Tilts the side normals upwards when the top is narrower: a cone going from 0.5 to 0 over a
    // height of 1 gets 0.5, a straight cylinder 0. y0 and y1 must differ.
    float slope = (bottomRadius - topRadius) / (y1 - y0);
    for (int s = 0; s <= segments; ++s) {
        float u = static_cast<float>(s) / segments;
        float theta = u * 2 * kPi;
        float c = std::cos(theta), sn = std::sin(theta);
        glm::vec3 n = glm::normalize(glm::vec3(c, slope, sn));
        g.vertices.push_back({{c * bottomRadius, y0, sn * bottomRadius}, n, {u, 0}});
        g.vertices.push_back({{c * topRadius, y1, sn * topRadius}, n, {u, 1}});
    }
    for (int s = 0; s < segments; ++s) {
        // Vertices alternate bottom and top, so column s starts at 2s and its neighbour at a + 2.
        std::uint32_t a = s * 2;
        g.indices.insert(g.indices.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
    }
    // Caps get vertices of their own because their normals point along Y, while the side's point
    // outwards.
    auto cap = [&](float y, float radius, float ny) {
        // The tip of a cone has no area to close.
        if (radius <= 0) return;
        auto centre = static_cast<std::uint32_t>(g.vertices.size());
        g.vertices.push_back({{0, y, 0}, {0, ny, 0}, {0.5f, 0.5f}});
        for (int s = 0; s <= segments; ++s) {
            float theta = static_cast<float>(s) / segments * 2 * kPi;
            float c = std::cos(theta), sn = std::sin(theta);
            g.vertices.push_back(
                {{c * radius, y, sn * radius}, {0, ny, 0}, {0.5f + c * 0.5f, 0.5f + sn * 0.5f}});
        }
        for (int s = 0; s < segments; ++s) {
            std::uint32_t a = centre + 1 + s;
            // Theta runs from +X towards +Z, which is clockwise seen from above, so the upper cap
            // swaps two indices to face up.
            if (ny > 0)
                g.indices.insert(g.indices.end(), {centre, a + 1, a});
            else
                g.indices.insert(g.indices.end(), {centre, a, a + 1});
        }
    };
    cap(y1, topRadius, 1);
    cap(y0, bottomRadius, -1);
    return g;
}

Geometry MakePlane(float size) {
    Geometry g;
    float h = size / 2;
    g.Quad({-h, 0, h}, {h, 0, h}, {h, 0, -h}, {-h, 0, -h}, {0, 1, 0});
    return g;
}

Geometry MakeQuad() {
    Geometry g;
    g.Quad({-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}, {0, 0, 1});
    return g;
}

// Rings and segments of the round kinds by level of detail: each level's outline keeps within about a
// pixel of the curve up to the radius PrimitiveMeshes::DetailFor gives it.
constexpr int kRings[PrimitiveMeshes::kDetailLevels] = {16, 8, 6};
// Indexed by level together with kRings. A sphere or capsule has rings × segments × 2 triangles:
// 768, 192 and 96.
constexpr int kSegments[PrimitiveMeshes::kDetailLevels] = {24, 12, 8};

// The level must lie in 0 to kDetailLevels - 1, as it indexes both tables; box, plane and quad
// come out the same at each level.
Geometry MakeKind(MeshKind kind, int level) {
    const int rings = kRings[level], segments = kSegments[level];
    switch (kind) {
        case MeshKind::Box:
            return MakeBox();
        case MeshKind::Sphere:
            return MakeSphere(0.5f, 0, rings, segments);
        case MeshKind::Cylinder:
            // Like the box, a cylinder's size is its extent: diameter × height × diameter.
            return MakeCylinder(0.5f, 0.5f, -0.5f, 0.5f, segments);
        case MeshKind::Plane:
            return MakePlane(10);
        case MeshKind::Quad:
            return MakeQuad();
        case MeshKind::Capsule:
            return MakeSphere(0.5f, 0.5f, rings, segments);
        case MeshKind::Cone:
            return MakeCylinder(0.5f, 0, -0.5f, 0.5f, segments);
        case MeshKind::Count:
            break;
    }
    return MakeBox();
}

}  // namespace

PrimitiveMeshes::~PrimitiveMeshes() {
    for (auto& m : meshes_) {
        // A zero name means Create never filled this entry, so an object that was never created
        // makes no GL calls here.
        if (!m.vao) continue;
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ebo);
    }
}

void PrimitiveMeshes::Create() {
    for (std::size_t i = 0; i < meshes_.size(); ++i) {
        // The inverse of Index: i = 5 is kind 1 (Sphere) at level 2. The two must change together.
        Geometry g = MakeKind(static_cast<MeshKind>(i / kDetailLevels), static_cast<int>(i % kDetailLevels));
        Mesh& m = meshes_[i];
        glGenVertexArrays(1, &m.vao);
        glGenBuffers(1, &m.vbo);
        glGenBuffers(1, &m.ebo);
        UploadVertexArray(m.vao, m.vbo, m.ebo, g.vertices, g.indices);
        m.indexCount = static_cast<int>(g.indices.size());
    }
    // Unbinding keeps a later element buffer binding from changing the last mesh's vertex array.
    glBindVertexArray(0);
}

void PrimitiveMeshes::Draw(MeshKind kind) const {
    const Mesh& m = meshes_[Index(kind)];
    glBindVertexArray(m.vao);
    glDrawElements(GL_TRIANGLES, m.indexCount, GL_UNSIGNED_INT, nullptr);
}

void PrimitiveMeshes::Bind(MeshKind kind, int level) const {
    glBindVertexArray(meshes_[Index(kind, level)].vao);
}

void PrimitiveMeshes::DrawInstances(MeshKind kind, int level, int instances) const {
    glDrawElementsInstanced(GL_TRIANGLES, meshes_[Index(kind, level)].indexCount, GL_UNSIGNED_INT, nullptr,
                            instances);
}

}  // namespace frontend
