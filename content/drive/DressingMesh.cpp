/*
 * Collects flat-shaded triangles in one vertex list and one index list, then turns them into a
 * mesh that a single object draws. The solid shapes and marks all come down to Quad and Triangle,
 * which compute the normal from the corner order, so that order decides which way a face looks.
 * Append merges another mesh into the lists, and Build copies them out without changing them. The
 * two Add functions at the end put the built mesh on a new child object, the glowing one with a
 * switched-off light as well.
 */
#include "content/drive/DressingMesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"

namespace content {
namespace {

// Rotates about the vertical axis and leaves the height alone. A yaw of 90 takes +z to +x: (0, 0,
// 1) becomes (1, 0, 0).
glm::vec3 Turn(glm::vec3 p, float yaw) {
    const float c = std::cos(glm::radians(yaw)), s = std::sin(glm::radians(yaw));
    return {p.x * c + p.z * s, p.y, -p.x * s + p.z * c};
}

}  // namespace

void DressingMesh::Triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c) {
    // The cross product's length is twice the triangle's area, so the test below drops corners
    // that coincide or lie on one line before the division.
    const glm::vec3 n = glm::cross(b - a, c - a);
    const float length = glm::length(n);
    if (length <= 1e-9f) return;  // degenerate: nothing to see
    const glm::vec3 normal = n / length;
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    // Corners are not shared with neighbouring faces, since each face needs its own normal for
    // hard edges.
    for (const glm::vec3& p : {a, b, c}) vertices_.push_back({p, normal});
    for (std::uint32_t i = 0; i < 3; ++i) indices_.push_back(first + i);
}

void DressingMesh::Quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d) {
    glm::vec3 n = glm::cross(b - a, c - a);
    // If a, b and c lie on one line, as when two of them coincide, the other half of the quad can
    // still give a normal.
    if (glm::length(n) <= 1e-9f) n = glm::cross(c - a, d - a);
    const float length = glm::length(n);
    if (length <= 1e-9f) return;
    const glm::vec3 normal = n / length;
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    for (const glm::vec3& p : {a, b, c, d}) vertices_.push_back({p, normal});
    // Splits along the diagonal from a to c. Both halves use the one normal, so the four corners
    // should lie in a plane.
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices_.push_back(first + i);
}

// Corner 5, for example, has bits 1 and 4 set, so it is at +x, -y, +z before the turn. Turning
// happens about the box's own centre, which is added afterwards.
void DressingMesh::Box(glm::vec3 centre, glm::vec3 size, float yaw) {
    const glm::vec3 h = size * 0.5f;
    std::array<glm::vec3, 8> p;
    for (int i = 0; i < 8; ++i)
        p[static_cast<std::size_t>(i)] =
            centre + Turn({i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z}, yaw);
    Hexa(p);
}

// The corner orders below give outward normals only for the numbering described in the header; a
// mirrored set of corners would turn all six faces inwards.
void DressingMesh::Hexa(const std::array<glm::vec3, 8>& p) {
    Quad(p[1], p[3], p[7], p[5]);  // +x
    Quad(p[0], p[4], p[6], p[2]);  // -x
    Quad(p[2], p[6], p[7], p[3]);  // +y
    Quad(p[0], p[1], p[5], p[4]);  // -y
    Quad(p[4], p[5], p[7], p[6]);  // +z
    Quad(p[0], p[2], p[3], p[1]);  // -z
}

void DressingMesh::Mark(glm::vec3 centre, float width, float length, float yaw) {
    const float w = width * 0.5f, l = length * 0.5f;
    auto at = [&](float x, float z) { return centre + Turn({x, 0.0f, z}, yaw); };
    // Going from -z to +z and then across to +x makes the normal point up; the reverse order would
    // face the ground.
    Quad(at(-w, -l), at(-w, l), at(w, l), at(w, -l));
}

void DressingMesh::Tube(glm::vec3 a, glm::vec3 b, float ra, float rb, int sides) {
    const glm::vec3 axis = b - a;
    if (glm::length(axis) <= 1e-6f || sides < 3) return;
    const glm::vec3 dir = glm::normalize(axis);
    // The helper must not be parallel to the tube, or the cross product below would vanish and
    // could not be normalized. Within about 26 degrees of the vertical the x axis takes over from
    // y.
    const glm::vec3 helper = std::abs(dir.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    const glm::vec3 u = glm::normalize(glm::cross(helper, dir));
    const glm::vec3 v = glm::cross(dir, u);
    // u, v and the axis are at right angles, and i runs counter-clockwise about the axis. Index
    // `sides` comes back to the angle of index 0, which closes the ring.
    auto ring = [&](glm::vec3 centre, float r, int i) {
        const float t = 2.0f * 3.14159265f * static_cast<float>(i) / static_cast<float>(sides);
        return centre + (u * std::cos(t) + v * std::sin(t)) * r;
    };
    for (int i = 0; i < sides; ++i) {
        const glm::vec3 a0 = ring(a, ra, i), a1 = ring(a, ra, i + 1);
        const glm::vec3 b0 = ring(b, rb, i), b1 = ring(b, rb, i + 1);
        // At a zero radius the ring shrinks to a point, so the wall needs one triangle per side
        // instead of a quad.
        if (ra <= 0.0f)
            Triangle(a0, b1, b0);
        else if (rb <= 0.0f)
            Triangle(a0, a1, b0);
        else
            Quad(a0, a1, b1, b0);
        // Each end is closed by a fan round its centre, wound oppositely at the two ends so that
        // both face out. With 8 sides a full tube takes 32 triangles and a cone 16.
        if (ra > 0.0f) Triangle(a, a1, a0);
        if (rb > 0.0f) Triangle(b, b0, b1);
    }
}

void DressingMesh::Append(const DressingMesh& other, glm::vec3 offset, float yaw) {
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    vertices_.reserve(vertices_.size() + other.vertices_.size());
    // Normals are turned but not moved, as they are directions.
    for (const engine::TriangleMesh::Vertex& vertex : other.vertices_)
        vertices_.push_back({Turn(vertex.position, yaw) + offset, Turn(vertex.normal, yaw)});
    // The other mesh counts its vertices from 0, so its indices are shifted by the number already
    // here.
    for (std::uint32_t i : other.indices_) indices_.push_back(first + i);
}

engine::TriangleMeshPtr DressingMesh::Build(glm::vec3 origin) const {
    // Works on a copy, so the same DressingMesh can be built again with another origin or extended
    // further.
    std::vector<engine::TriangleMesh::Vertex> vertices = vertices_;
    for (engine::TriangleMesh::Vertex& vertex : vertices) vertex.position -= origin;
    return std::make_shared<const engine::TriangleMesh>(std::move(vertices), indices_);
}

namespace {

engine::GameObject* AddMeshObject(engine::GameObject& parent, std::string name, const DressingMesh& mesh,
                                  engine::Color color, glm::vec3 origin, bool castShadows) {
    engine::GameObject* object = parent.CreateChild(std::move(name));
    // The origin is added here and subtracted in Build, so the two cancel: with an origin at y =
    // -3, a vertex at y = 5 is stored as 8 and still drawn at 5.
    object->transform()->SetLocalPosition(origin);
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    renderer->shape.kind = engine::MeshShape::Kind::Mesh;
    renderer->shape.mesh = mesh.Build(origin);
    renderer->material()->SetColor(color);
    renderer->castShadows = castShadows;
    return object;
}

}  // namespace

engine::GameObject* AddDressing(engine::GameObject& parent, std::string name, const DressingMesh& mesh,
                                engine::Color color, bool castShadows) {
    return AddMeshObject(parent, std::move(name), mesh, color, glm::vec3(0.0f), castShadows);
}

engine::GameObject* AddGlowDressing(engine::GameObject& parent, std::string name, const DressingMesh& mesh,
                                    engine::Color color, engine::Color glow) {
    engine::GameObject* object = AddMeshObject(parent, std::move(name), mesh, color, kGlowOrigin, false);
    auto* light = object->AddComponent<engine::Light>();
    light->type = engine::LightType::Point;
    light->color = glow;
    // From y = -3 the light reaches up only to y = -2.5.
    light->range = 0.5f;  // the mesh glows; what it lights is under the ground
    light->SetEnabled(false);
    return object;
}

}  // namespace content
