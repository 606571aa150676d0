/*
 * Geometry is collected as plain vertex and index lists, and every shape ends up in Tri or the
 * textured Quad, which work out the face normal and append the corners. Flat colours go through
 * ColourUv, which gives a whole face one texel of the shared picture; PictureUv places a corner
 * inside one of the picture's slots instead. Since corners are never shared between faces, the
 * shading stays faceted. SplitByPoint and both Build calls read the lists without changing them,
 * so more pieces can still be added afterwards.
 */
#include "content/drive/city/CityMesh.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <glm/geometric.hpp>

namespace content::city {
namespace {

constexpr float kPi = 3.14159265f;

// Rounds a channel to one of 32 levels, so 0.5 becomes 16 (15.5 rounded up). The clamp keeps
// channels outside 0 to 1 from landing on another colour's texel or outside the cube.
int Level(float channel) {
    return std::clamp(static_cast<int>(std::lround(channel * 31.0f)), 0, 31);
}

}  // namespace

glm::vec2 ColourUv(const engine::Color& colour) {
    // Levels 31, 16 and 10 give x = 31 + 32 × 2 + 0.5 = 95.5 and row = 896 + 16 + 32 × 1 + 0.5 =
    // 944.5. The half aims at the texel's centre, away from its neighbours.
    const int r = Level(colour.r), g = Level(colour.g), b = Level(colour.b);
    const float x = static_cast<float>(r + 32 * (b % 8)) + 0.5f;
    const float row = static_cast<float>(kColourCubeTop + g + 32 * (b / 8)) + 0.5f;
    // v runs up the picture: the top row is v = 1.
    return {x / kAtlasSize, 1.0f - row / kAtlasSize};
}

glm::vec2 PictureUv(Picture picture, float u, float v) {
    const int slot = static_cast<int>(picture);
    // Slot 9 is the second in the second row: left is 128.5, bottom is 255.5, and the span of 127
    // puts u = 1 at 255.5 and v = 1 at row 128.5.
    const float left = static_cast<float>((slot % kSlotsPerRow) * kSlotSize) + 0.5f;
    const float bottom = static_cast<float>((slot / kSlotsPerRow + 1) * kSlotSize) - 0.5f;  // pixel row
    const float span = static_cast<float>(kSlotSize) - 1.0f;
    const float x = left + std::clamp(u, 0.0f, 1.0f) * span;
    const float row = bottom - std::clamp(v, 0.0f, 1.0f) * span;
    return {x / kAtlasSize, 1.0f - row / kAtlasSize};
}

// One normal serves all four corners, so they should lie in one plane.
void CityMesh::Quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec2 ta, glm::vec2 tb,
                    glm::vec2 tc, glm::vec2 td) {
    glm::vec3 n = glm::cross(b - a, c - a);
    // When a and b coincide, as in a prism with a bottom radius of 0, the first triangle has no
    // area and the normal comes from a-c-d. If that is empty too, nothing is added.
    if (glm::dot(n, n) < 1e-12f) n = glm::cross(c - a, d - a);
    const float length = glm::length(n);
    if (length < 1e-9f) return;
    n /= length;
    // Taken before the corners go in, so the new indices count from the first of them.
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    vertices_.push_back({a, n, ta});
    vertices_.push_back({b, n, tb});
    vertices_.push_back({c, n, tc});
    vertices_.push_back({d, n, td});
    indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void CityMesh::Tri(glm::vec3 a, glm::vec3 b, glm::vec3 c, const engine::Color& colour) {
    glm::vec3 n = glm::cross(b - a, c - a);
    const float length = glm::length(n);
    if (length < 1e-9f) return;
    n /= length;
    const glm::vec2 t = ColourUv(colour);
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    vertices_.push_back({a, n, t});
    vertices_.push_back({b, n, t});
    vertices_.push_back({c, n, t});
    indices_.insert(indices_.end(), {base, base + 1, base + 2});
}

void CityMesh::Quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, const engine::Color& colour) {
    const glm::vec2 t = ColourUv(colour);
    Quad(a, b, c, d, t, t, t, t);
}

void CityMesh::Flat(float x0, float z0, float x1, float z1, float y, const engine::Color& colour) {
    if (x1 < x0) std::swap(x0, x1);
    if (z1 < z0) std::swap(z0, z1);
    // Seen from above (+y), counter-clockwise: x to the right is -z forward in a right-handed frame.
    Quad({x0, y, z0}, {x0, y, z1}, {x1, y, z1}, {x1, y, z0}, colour);
}

// The corners are not sorted as in Flat: `lo` must be below `hi` on each axis, or the winding and
// normals turn inward.
void CityMesh::Box(glm::vec3 lo, glm::vec3 hi, const engine::Color& colour, bool bottom) {
    const glm::vec3 p[8] = {{lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, lo.y, hi.z}, {lo.x, lo.y, hi.z},
                            {lo.x, hi.y, lo.z}, {hi.x, hi.y, lo.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}};
    Quad(p[4], p[7], p[6], p[5], colour);  // top
    Quad(p[0], p[4], p[5], p[1], colour);  // -z
    Quad(p[2], p[6], p[7], p[3], colour);  // +z
    Quad(p[3], p[7], p[4], p[0], colour);  // -x
    Quad(p[1], p[5], p[6], p[2], colour);  // +x
    if (bottom) Quad(p[0], p[1], p[2], p[3], colour);
}

void CityMesh::TurnedBox(glm::vec3 centre, glm::vec3 half, float yaw, const engine::Color& colour) {
    const float c = std::cos(yaw), s = std::sin(yaw);
    // A positive yaw swings +x towards -z. The corners keep Box's order, so the same face lists
    // wind outward; the underside is never made.
    auto at = [&](float x, float y, float z) { return centre + glm::vec3(x * c + z * s, y, -x * s + z * c); };
    const glm::vec3 p[8] = {at(-half.x, -half.y, -half.z), at(half.x, -half.y, -half.z),
                            at(half.x, -half.y, half.z),   at(-half.x, -half.y, half.z),
                            at(-half.x, half.y, -half.z),  at(half.x, half.y, -half.z),
                            at(half.x, half.y, half.z),    at(-half.x, half.y, half.z)};
    Quad(p[4], p[7], p[6], p[5], colour);
    Quad(p[0], p[4], p[5], p[1], colour);
    Quad(p[2], p[6], p[7], p[3], colour);
    Quad(p[3], p[7], p[4], p[0], colour);
    Quad(p[1], p[5], p[6], p[2], colour);
}

void CityMesh::Prism(glm::vec3 base, float bottom, float top, float height, int sides,
                     const engine::Color& colour) {
    // Fewer than three sides would enclose nothing.
    sides = std::max(sides, 3);
    auto ring = [&](int i, float r, float y) {
        const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(sides);
        // The minus on z makes the ring run counter-clockwise seen from above, which the sides and
        // the cap rely on to face outward.
        return base + glm::vec3(std::cos(a) * r, y, -std::sin(a) * r);
    };
    for (int i = 0; i < sides; ++i) {
        const glm::vec3 a = ring(i, bottom, 0.0f), b = ring(i + 1, bottom, 0.0f);
        const glm::vec3 c = ring(i + 1, top, height), d = ring(i, top, height);
        // With a top radius of 0, c and d meet at the tip and one triangle per side is enough. Six
        // sides make 6 triangles as a cone, or 12 plus 4 for the cap otherwise.
        if (top > 0.0f)
            Quad(a, b, c, d, colour);
        else
            Tri(a, b, c, colour);
    }
    // The cap as a fan from its first corner.
    if (top > 0.0f)
        for (int i = 1; i + 1 < sides; ++i)
            Tri(ring(0, top, height), ring(i, top, height), ring(i + 1, top, height), colour);
}

void CityMesh::Ball(glm::vec3 centre, float radius, float squash, const engine::Color& colour) {
    // Six around, three bands, the middle ring turned half a step: reads as a round crown from any side.
    constexpr int kAround = 6;
    const float rings[4] = {-1.0f, -0.35f, 0.45f, 1.0f};
    auto point = [&](int i, int band) {
        const float y = rings[band];
        // The end bands shrink to points, so their angle does not matter. The lower ring reaches
        // 0.937 × 1.05, about 0.98 of the radius.
        const float r = std::sqrt(std::max(0.0f, 1.0f - y * y)) * (band == 1 || band == 2 ? 1.05f : 0.0f);
        const float a = 2.0f * kPi * (static_cast<float>(i) + 0.5f * static_cast<float>(band % 2)) / kAround;
        return centre + glm::vec3(std::cos(a) * r * radius, y * radius * squash, -std::sin(a) * r * radius);
    };
    for (int i = 0; i < kAround; ++i) {
        Tri(point(i, 0), point(i + 1, 1), point(i, 1), colour);
        Tri(point(i, 1), point(i + 1, 1), point(i, 2), colour);
        Tri(point(i + 1, 1), point(i + 1, 2), point(i, 2), colour);
        Tri(point(i, 2), point(i + 1, 2), point(i, 3), colour);
    }
}

void CityMesh::Disc(glm::vec3 centre, float radius, int sides, const engine::Color& colour) {
    sides = std::max(sides, 3);
    for (int i = 0; i < sides; ++i) {
        const float a0 = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(sides);
        const float a1 = 2.0f * kPi * static_cast<float>(i + 1) / static_cast<float>(sides);
        const glm::vec3 p0 = centre + glm::vec3(std::cos(a0) * radius, 0.0f, -std::sin(a0) * radius);
        const glm::vec3 p1 = centre + glm::vec3(std::cos(a1) * radius, 0.0f, -std::sin(a1) * radius);
        // Each slice runs from the centre in the direction of growing angle, so it faces up.
        Tri(centre, p0, p1, colour);
    }
}

std::vector<std::pair<glm::vec2, CityMesh>> CityMesh::SplitByPoint() const {
    using Vertex = engine::TriangleMesh::Vertex;
    std::map<std::pair<float, float>, CityMesh> parts;
    for (std::size_t i = 0; i + 2 < indices_.size(); i += 3) {
        const Vertex& a = vertices_[indices_[i]];
        const Vertex& b = vertices_[indices_[i + 1]];
        const Vertex& c = vertices_[indices_[i + 2]];
        // Exact comparison works here because a flat face gets the same computed point copied to
        // its corners.
        const bool flat = a.uv == b.uv && a.uv == c.uv;
        // Colour points are never negative, so (-1, -1) cannot clash with one. The map sorts by u,
        // then v, so the pictures' group comes first when there is one.
        CityMesh& part = parts[flat ? std::pair{a.uv.x, a.uv.y} : std::pair{-1.0f, -1.0f}];
        // Each part gets its own three corners per triangle, numbered from its own start, so it
        // stands alone as a mesh.
        const auto base = static_cast<std::uint32_t>(part.vertices_.size());
        part.vertices_.insert(part.vertices_.end(), {a, b, c});
        part.indices_.insert(part.indices_.end(), {base, base + 1, base + 2});
    }
    std::vector<std::pair<glm::vec2, CityMesh>> out;
    for (auto& [uv, part] : parts) out.emplace_back(glm::vec2(uv.first, uv.second), std::move(part));
    return out;
}

engine::TriangleMeshPtr CityMesh::Build() const {
    return std::make_shared<engine::TriangleMesh>(vertices_, indices_);
}

engine::TriangleMeshPtr CityMesh::Build(glm::vec3 offset) const {
    // The shift is made on a copy, leaving the collected corners in place. Normals and indices
    // stay valid because a move changes neither direction nor order.
    std::vector<engine::TriangleMesh::Vertex> moved = vertices_;
    for (auto& v : moved) v.position += offset;
    return std::make_shared<engine::TriangleMesh>(std::move(moved), indices_);
}

}  // namespace content::city
