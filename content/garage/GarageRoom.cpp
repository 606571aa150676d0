#include "content/garage/GarageRoom.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TriangleMesh.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::TriangleMesh;

constexpr glm::vec3 kX{1.0f, 0.0f, 0.0f}, kY{0.0f, 1.0f, 0.0f}, kZ{0.0f, 0.0f, 1.0f};
constexpr float kPi = 3.14159265f;

// Faces gathered for one surface of one colour. Every face is given the side it shows (its normals);
// the winding is made to agree, so that no face is culled from the side it is meant to be seen from.
class RoomMesh {
public:
    void Quad(const std::array<glm::vec3, 4>& p, const std::array<glm::vec3, 4>& n) {
        const auto base = static_cast<std::uint32_t>(vertices_.size());
        for (int i = 0; i < 4; ++i) vertices_.push_back({p[i], glm::normalize(n[i])});
        // The quad's own normal (from its diagonals) against the side it should show.
        const bool wound = glm::dot(glm::cross(p[2] - p[0], p[3] - p[1]), n[0] + n[1] + n[2] + n[3]) >= 0.0f;
        if (wound)
            indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        else
            indices_.insert(indices_.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
    }
    void Face(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 normal) {
        Quad({a, b, c, d}, {normal, normal, normal, normal});
    }
    // A flat rectangle centred at `c`, spanning `u` and `v` (half extents), seen from the side `normal`.
    void Panel(glm::vec3 c, glm::vec3 u, glm::vec3 v, glm::vec3 normal) {
        Face(c - u - v, c + u - v, c + u + v, c - u + v, normal);
    }
    // A closed box centred at `c` with edges along `ax`, `ay` and their cross product.
    void Box(glm::vec3 c, glm::vec3 size, glm::vec3 ax = kX, glm::vec3 ay = kY) {
        const std::array<glm::vec3, 3> axes = {glm::normalize(ax), glm::normalize(ay),
                                               glm::normalize(glm::cross(ax, ay))};
        const glm::vec3 h = size * 0.5f;
        for (int k = 0; k < 3; ++k) {
            const glm::vec3 u = axes[(k + 1) % 3] * h[(k + 1) % 3], v = axes[(k + 2) % 3] * h[(k + 2) % 3];
            for (float side : {-1.0f, 1.0f}) Panel(c + axes[k] * (h[k] * side), u, v, axes[k] * side);
        }
    }
    // A box between two points of a plane whose front is `facing`: a stroke of a letter or a bar,
    // lengthened by its thickness so that strokes meeting at a corner close it.
    void Stroke(glm::vec3 a, glm::vec3 b, float thickness, float depth, glm::vec3 facing) {
        const glm::vec3 along = glm::normalize(b - a);
        Box((a + b) * 0.5f, {glm::length(b - a) + thickness, thickness, depth}, along,
            glm::cross(facing, along));
    }
    // A shape turned round `axis` from `base`: the outline's points are (distance from the axis, height
    // along it), in order round the outline with the solid on the left (outwards along the bottom, up
    // the outside). Each edge of the outline is a band, flat across, smooth round the axis.
    void Lathe(glm::vec3 base, glm::vec3 axis, const std::vector<glm::vec2>& outline, int segments,
               bool closed = true) {
        axis = glm::normalize(axis);
        const glm::vec3 e1 = glm::normalize(glm::cross(axis, std::abs(axis.y) > 0.9f ? kX : kY));
        const glm::vec3 e2 = glm::cross(axis, e1);
        const std::size_t edges = closed ? outline.size() : outline.size() - 1;
        for (std::size_t k = 0; k < edges; ++k) {
            const glm::vec2 p = outline[k], q = outline[(k + 1) % outline.size()];
            const glm::vec2 n = glm::normalize(glm::vec2(q.y - p.y, p.x - q.x));
            for (int i = 0; i < segments; ++i) {
                const float a0 = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments);
                const float a1 = 2.0f * kPi * static_cast<float>(i + 1) / static_cast<float>(segments);
                const glm::vec3 r0 = e1 * std::cos(a0) + e2 * std::sin(a0);
                const glm::vec3 r1 = e1 * std::cos(a1) + e2 * std::sin(a1);
                auto at = [&](const glm::vec3& r, glm::vec2 rh) { return base + r * rh.x + axis * rh.y; };
                const glm::vec3 n0 = r0 * n.x + axis * n.y, n1 = r1 * n.x + axis * n.y;
                Quad({at(r0, p), at(r1, p), at(r1, q), at(r0, q)}, {n0, n1, n1, n0});
            }
        }
    }
    // A ring round `axis` from `base` for `length`; with `inner` 0 a solid cylinder.
    void Tube(glm::vec3 base, glm::vec3 axis, float outer, float inner, float length, int segments) {
        Lathe(base, axis, {{inner, 0.0f}, {outer, 0.0f}, {outer, length}, {inner, length}}, segments,
              inner > 0.0f);
    }
    // A flat ring facing along `axis`, open (laid on another surface).
    void Ring(glm::vec3 centre, glm::vec3 axis, float outer, float inner, int segments) {
        Lathe(centre, axis, {{outer, 0.0f}, {inner, 0.0f}}, segments, false);
    }
    // The triangles, moved by -origin: the mesh of an object that stands at `origin`.
    engine::TriangleMeshPtr Make(glm::vec3 origin = glm::vec3(0.0f)) const {
        std::vector<TriangleMesh::Vertex> moved = vertices_;
        for (TriangleMesh::Vertex& v : moved) v.position -= origin;
        return std::make_shared<TriangleMesh>(std::move(moved), indices_);
    }

private:
    std::vector<TriangleMesh::Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

// A surface of the room: one merged mesh of one colour, drawn in one call. The room casts no shadows:
// the shadow map is the car's, and the room's pieces in it cost more than their shadows show.
GameObject* Surface(GameObject& room, const char* name, const RoomMesh& mesh, Color color) {
    GameObject* object = room.CreateChild(name);
    auto* drawn = object->AddComponent<engine::MeshRenderer>();
    drawn->shape.kind = engine::MeshShape::Kind::Mesh;
    drawn->shape.mesh = mesh.Make();
    drawn->castShadows = false;
    drawn->material()->SetColor(color);
    return object;
}

// A glowing surface (light strips, the sign's letters) in the colour it shows: a switched-on lamp on
// the mesh's object makes it glow, unlit, at 1.5 times its colour plus 0.15. The object stands far
// above the roof, so that the lamp's own light (and the halo drawn at its place) reaches nothing and
// every other surface keeps its cheap lighting; the mesh is moved back down to where it shows.
GameObject* Glow(GameObject& room, const char* name, const RoomMesh& mesh, Color shown) {
    auto base = [](float c) { return std::max(0.0f, (c - 0.15f) / 1.5f); };
    const Color color(base(shown.r), base(shown.g), base(shown.b), 1.0f);
    const glm::vec3 outOfReach{0.0f, kGarageRoom.height + 40.0f, 0.0f};
    GameObject* object = room.CreateChild(name);
    object->transform()->SetPosition(outOfReach);
    auto* drawn = object->AddComponent<engine::MeshRenderer>();
    drawn->shape.kind = engine::MeshShape::Kind::Mesh;
    drawn->shape.mesh = mesh.Make(outOfReach);
    drawn->castShadows = false;
    drawn->material()->SetColor(color);
    auto* lamp = object->AddComponent<engine::Light>();
    lamp->color = color;
    lamp->range = 0.01f;
    return object;
}

constexpr float kFloor = -kGarageFloorDrop;
constexpr float kCeiling = kFloor + kGarageRoom.height;
constexpr float kW = kGarageRoom.halfWidth, kD = kGarageRoom.halfDepth;
// The roller door in the front wall: half its width and its height; with its frame and the box over
// it, the opening in the wall (half width, height).
constexpr float kDoorHalf = 2.6f, kDoorTall = 4.6f;
constexpr glm::vec2 kDoorOpening{kDoorHalf + 0.24f, kDoorTall + 0.5f};
// The turntable's top (its rim is wider).
constexpr float kTurntableTop = 2.85f;

// The floor: large square tiles in two shades, the joints between them, a painted line round the
// turntable's area, whose tiles are lighter (the light under the ceiling's inner frame, without a lamp
// whose light every floor tile would pay for); the slab under it all is what a car would stand on off
// the turntable. The tiles the turntable covers are left out.
void BuildFloor(GameObject& room) {
    GameObject* slab = room.CreateChild("GarageFloor");
    slab->transform()->SetPosition({0.0f, kFloor - 0.5f, 0.0f});
    slab->AddComponent<engine::BoxCollider>()->size = {2.0f * kW, 1.0f, 2.0f * kD};

    constexpr float kTile = 1.5f, kJoint = 0.04f;
    constexpr float kArea = 4.5f, kLine = 0.06f;
    RoomMesh light, dark, litLight, litDark, joints, lines;
    const int across = static_cast<int>(std::round(2.0f * kW / kTile));
    const int along = static_cast<int>(std::round(2.0f * kD / kTile));
    for (int i = 0; i < across; ++i)
        for (int j = 0; j < along; ++j) {
            const glm::vec3 c{-kW + (static_cast<float>(i) + 0.5f) * kTile, kFloor,
                              -kD + (static_cast<float>(j) + 0.5f) * kTile};
            const float h = (kTile - kJoint) * 0.5f;
            const float far = std::max(std::abs(c.x), std::abs(c.z)) + kTile * 0.5f;
            if (std::hypot(std::abs(c.x) + h, std::abs(c.z) + h) < kTurntableTop) continue;
            const bool even = (i + j) % 2 == 0;
            RoomMesh& tile = far <= kArea + 0.01f ? (even ? litLight : litDark) : (even ? light : dark);
            tile.Panel(c, kX * h, kZ * h, kY);
        }
    for (int i = 0; i <= across; ++i) {
        const float x = -kW + static_cast<float>(i) * kTile;
        joints.Panel({x, kFloor, 0.0f}, kX * (kJoint * 0.5f), kZ * kD, kY);
    }
    for (int j = 0; j <= along; ++j) {
        const float z = -kD + static_cast<float>(j) * kTile;
        joints.Panel({0.0f, kFloor, z}, kX * kW, kZ * (kJoint * 0.5f), kY);
    }
    // The display area's line over the joints round it, a hand's width, just above the tiles.
    for (float side : {-1.0f, 1.0f}) {
        lines.Panel({kArea * side, kFloor + 0.002f, 0.0f}, kX * kLine, kZ * (kArea + kLine), kY);
        lines.Panel({0.0f, kFloor + 0.002f, kArea * side}, kX * (kArea - kLine), kZ * kLine, kY);
    }
    Surface(room, "FloorTiles", light, Color(0.31f, 0.32f, 0.35f, 1.0f));
    Surface(room, "FloorTilesDark", dark, Color(0.23f, 0.24f, 0.27f, 1.0f));
    Surface(room, "FloorTilesLit", litLight, Color(0.47f, 0.48f, 0.51f, 1.0f));
    Surface(room, "FloorTilesLitDark", litDark, Color(0.37f, 0.38f, 0.41f, 1.0f));
    Surface(room, "FloorJoints", joints, Color(0.13f, 0.13f, 0.14f, 1.0f));
    Surface(room, "FloorLines", lines, Color(0.92f, 0.72f, 0.12f, 1.0f));
}

// The turntable the car stands on: a dark disc with a bright rim and rings, a ring of light at its
// foot. Its collider is the one the car stands on (its top at y = 0).
void BuildTurntable(GameObject& room) {
    GameObject* turntable = room.CreateChild("Turntable");
    turntable->transform()->SetPosition({0.0f, -0.05f, 0.0f});
    turntable->AddComponent<engine::BoxCollider>()->size = {6.0f, 0.1f, 6.0f};

    constexpr int kSegments = 40;
    RoomMesh disc, rim, rings, glow;
    disc.Tube({0.0f, kFloor, 0.0f}, kY, kTurntableTop, 0.0f, kGarageFloorDrop, kSegments);
    rim.Tube({0.0f, kFloor, 0.0f}, kY, kTurntableTop + 0.15f, kTurntableTop, kGarageFloorDrop + 0.004f,
             kSegments);
    for (float r : {1.3f, 2.3f}) rings.Ring({0.0f, 0.002f, 0.0f}, kY, r + 0.03f, r, kSegments);
    glow.Ring({0.0f, kFloor + 0.003f, 0.0f}, kY, 3.14f, 3.04f, kSegments);
    Surface(room, "TurntableDisc", disc, Color(0.24f, 0.25f, 0.28f, 1.0f));
    Surface(room, "TurntableRim", rim, Color(0.72f, 0.74f, 0.78f, 1.0f));
    Surface(room, "TurntableRings", rings, Color(0.72f, 0.74f, 0.78f, 1.0f));
    Glow(room, "TurntableGlow", glow, Color(0.45f, 0.85f, 1.0f, 1.0f));
}

// Walls: a dark lower band, an accent line, light upper panels between pillars; the roller door in
// the wall the car faces, the sign in the wall behind it. The ceiling is dark, with two frames of
// light strips round the car.
void BuildShell(GameObject& room) {
    constexpr float kBand = 1.2f, kTrim = 0.1f;
    RoomMesh upper, band, trim, pillars, ceiling, strips;
    struct Wall {
        glm::vec3 centre;  // at the floor
        glm::vec3 along;   // half the wall's length
        glm::vec3 inward;
        std::array<float, 2> pillars;  // along the wall from its centre
    };
    // The back wall's pillars make room for the sign.
    const Wall walls[] = {{{0.0f, kFloor, -kD}, kX * kW, kZ, {-6.9f, 2.0f}},
                          {{0.0f, kFloor, kD}, kX * kW, -kZ, {-4.5f, 4.5f}},
                          {{-kW, kFloor, 0.0f}, kZ * kD, kX, {-4.5f, 4.5f}},
                          {{kW, kFloor, 0.0f}, kZ * kD, -kX, {-4.5f, 4.5f}}};
    // A stretch of wall from `from` to `to` along it (from its centre) and from `bottom` up to the
    // ceiling: the band, the trim and the upper panel where they reach.
    auto stretch = [&](const Wall& w, float from, float to, float bottom) {
        const glm::vec3 along = glm::normalize(w.along);
        const glm::vec3 middle = w.centre + along * ((from + to) * 0.5f);
        const glm::vec3 half = along * ((to - from) * 0.5f);
        if (bottom < kBand) {
            band.Panel(middle + kY * (kBand * 0.5f), half, kY * (kBand * 0.5f), w.inward);
            trim.Box(middle + kY * (kBand + kTrim * 0.5f) + w.inward * 0.03f, {to - from, kTrim, 0.06f},
                     along, kY);
        }
        const float low = std::max(bottom, kBand + kTrim), upperHalf = (kGarageRoom.height - low) * 0.5f;
        upper.Panel(middle + kY * (low + upperHalf), half, kY * upperHalf, w.inward);
    };
    for (const Wall& w : walls) {
        const float length = glm::length(w.along);
        if (&w == &walls[1]) {
            // No wall behind the door and its frame (those pixels would be drawn twice).
            stretch(w, -length, -kDoorOpening.x, 0.0f);
            stretch(w, kDoorOpening.x, length, 0.0f);
            stretch(w, -kDoorOpening.x, kDoorOpening.x, kDoorOpening.y);
        } else {
            stretch(w, -length, length, 0.0f);
        }
        const glm::vec3 along = glm::normalize(w.along);
        for (float at : w.pillars)
            pillars.Box(w.centre + along * at + kY * (kGarageRoom.height * 0.5f) + w.inward * 0.14f,
                        {0.6f, kGarageRoom.height, 0.28f}, along, kY);
    }
    ceiling.Panel({0.0f, kCeiling, 0.0f}, kX * kW, kZ * kD, -kY);
    for (float half : {3.3f, 6.9f}) {
        constexpr float kStrip = 0.22f;
        for (float side : {-1.0f, 1.0f}) {
            strips.Box({half * side, kCeiling - 0.04f, 0.0f}, {kStrip, 0.05f, 2.0f * half + kStrip});
            strips.Box({0.0f, kCeiling - 0.04f, half * side}, {2.0f * half - kStrip, 0.05f, kStrip});
        }
    }
    Surface(room, "Walls", upper, Color(0.70f, 0.72f, 0.75f, 1.0f));
    Surface(room, "WallBand", band, Color(0.17f, 0.18f, 0.21f, 1.0f));
    Surface(room, "WallTrim", trim, Color(0.95f, 0.45f, 0.08f, 1.0f));
    Surface(room, "Pillars", pillars, Color(0.55f, 0.57f, 0.61f, 1.0f));
    Surface(room, "Ceiling", ceiling, Color(0.10f, 0.10f, 0.12f, 1.0f));
    Glow(room, "CeilingLights", strips, Color(1.0f, 0.97f, 0.90f, 1.0f));
}

// The roller door in the front wall (the car drives out through it): slats, a frame and its box.
void BuildDoor(GameObject& room) {
    constexpr float kHalf = kDoorHalf, kTall = kDoorTall;
    const float face = kD - 0.02f;
    RoomMesh door, slats, frame;
    door.Panel({0.0f, kFloor + kTall * 0.5f, face}, kX * kHalf, kY * (kTall * 0.5f), -kZ);
    for (float y = 0.25f; y < kTall; y += 0.3f)
        slats.Box({0.0f, kFloor + y, face - 0.02f}, {2.0f * kHalf, 0.05f, 0.04f});
    for (float side : {-1.0f, 1.0f})
        frame.Box({(kHalf + 0.12f) * side, kFloor + kTall * 0.5f, kD - 0.08f}, {0.24f, kTall, 0.16f});
    frame.Box({0.0f, kFloor + kTall + 0.25f, kD - 0.2f}, {2.0f * kHalf + 0.48f, 0.5f, 0.4f});
    Surface(room, "RollerDoor", door, Color(0.58f, 0.60f, 0.63f, 1.0f));
    Surface(room, "RollerDoorSlats", slats, Color(0.42f, 0.44f, 0.47f, 1.0f));
    Surface(room, "RollerDoorFrame", frame, Color(0.16f, 0.16f, 0.18f, 1.0f));
}

// The lit sign of the game's name on the back wall, left of the middle where the garage's overview
// sees it between the menu and the car's card: block letters on a dark board.
void BuildSign(GameObject& room) {
    constexpr float kLetterW = 0.75f, kLetterH = 1.05f, kGap = 0.22f, kStroke = 0.12f;
    const glm::vec3 centre{-2.9f, kFloor + 3.75f, -kD};
    RoomMesh board, letters;
    // Each letter as strokes in a unit box (x right, y up), drawn left to right from the room.
    using Strokes = std::vector<std::array<float, 4>>;
    const std::array<Strokes, 6> name = {
        Strokes{{0.0f, 1.0f, 0.5f, 0.0f}, {0.5f, 0.0f, 1.0f, 1.0f}},
        Strokes{{0.25f, 0.0f, 0.75f, 0.0f},
                {0.75f, 0.0f, 1.0f, 0.22f},
                {1.0f, 0.22f, 1.0f, 0.78f},
                {1.0f, 0.78f, 0.75f, 1.0f},
                {0.75f, 1.0f, 0.25f, 1.0f},
                {0.25f, 1.0f, 0.0f, 0.78f},
                {0.0f, 0.78f, 0.0f, 0.22f},
                {0.0f, 0.22f, 0.25f, 0.0f}},
        Strokes{{0.0f, 0.0f, 0.0f, 1.0f},
                {0.0f, 1.0f, 0.72f, 1.0f},
                {0.72f, 1.0f, 0.95f, 0.85f},
                {0.95f, 0.85f, 0.95f, 0.65f},
                {0.95f, 0.65f, 0.72f, 0.5f},
                {0.72f, 0.5f, 0.0f, 0.5f},
                {0.45f, 0.5f, 1.0f, 0.0f}},
        Strokes{{0.0f, 0.0f, 0.0f, 1.0f}, {0.0f, 1.0f, 1.0f, 0.0f}, {1.0f, 0.0f, 1.0f, 1.0f}},
        Strokes{{0.5f, 0.0f, 0.5f, 1.0f}, {0.2f, 0.0f, 0.8f, 0.0f}, {0.2f, 1.0f, 0.8f, 1.0f}},
        Strokes{{0.0f, 0.0f, 0.0f, 1.0f}, {0.0f, 0.45f, 1.0f, 1.0f}, {0.3f, 0.62f, 1.0f, 0.0f}}};
    const float width = 6.0f * kLetterW + 5.0f * kGap;
    board.Box(centre + kZ * 0.06f, {width + 0.8f, kLetterH + 0.6f, 0.12f});
    for (std::size_t i = 0; i < name.size(); ++i) {
        const float left = -width * 0.5f + static_cast<float>(i) * (kLetterW + kGap);
        auto at = [&](float x, float y) {
            return centre + glm::vec3(left + x * kLetterW, (y - 0.55f) * kLetterH, 0.15f);
        };
        for (const auto& s : name[i]) letters.Stroke(at(s[0], s[1]), at(s[2], s[3]), kStroke, 0.06f, kZ);
    }
    // A light line under the name.
    letters.Box(centre + glm::vec3(0.0f, -0.74f * kLetterH, 0.15f), {width, 0.045f, 0.04f});
    Surface(room, "SignBoard", board, Color(0.07f, 0.07f, 0.08f, 1.0f));
    Glow(room, "SignLetters", letters, Color(1.0f, 0.5f, 0.1f, 1.0f));
}

// Three framed posters high on the right wall, seen over the car from the side views: a tyre, racing
// stripes, a chequered flag.
void BuildPosters(GameObject& room) {
    constexpr float kHalfW = 1.15f, kHalfH = 0.85f;
    const float wall = kW;
    const float y = kFloor + 5.0f;
    RoomMesh orange, blue, red, white, dark;
    RoomMesh* backs[] = {&orange, &blue, &red};
    for (int i = 0; i < 3; ++i) {
        const float z = -2.9f + 2.9f * static_cast<float>(i);
        dark.Box({wall - 0.02f, y, z}, {0.04f, 2.0f * kHalfH + 0.16f, 2.0f * kHalfW + 0.16f});
        backs[i]->Box({wall - 0.05f, y, z}, {0.03f, 2.0f * kHalfH, 2.0f * kHalfW});
    }
    const float face = wall - 0.075f;
    // The tyre, with speed lines behind it.
    dark.Tube({face + 0.01f, y, -2.6f}, -kX, 0.58f, 0.36f, 0.03f, 20);
    white.Tube({face + 0.01f, y, -2.6f}, -kX, 0.2f, 0.0f, 0.03f, 12);
    for (int k = 0; k < 3; ++k)
        white.Box({face, y - 0.3f + 0.3f * static_cast<float>(k), -3.55f + 0.08f * static_cast<float>(k % 2)},
                  {0.02f, 0.07f, 0.55f});
    // Racing stripes, corner to corner.
    for (float dz : {-0.28f, 0.28f})
        white.Stroke({face, y - kHalfH + 0.12f, -kHalfW + 0.5f + dz},
                     {face, y + kHalfH - 0.12f, kHalfW - 0.5f + dz}, 0.2f, 0.02f, -kX);
    dark.Stroke({face - 0.004f, y - kHalfH + 0.12f, -kHalfW + 0.5f},
                {face - 0.004f, y + kHalfH - 0.12f, kHalfW - 0.5f}, 0.07f, 0.02f, -kX);
    // The flag: five by three squares.
    constexpr float kSquare = 0.32f;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 5; ++c)
            ((r + c) % 2 == 0 ? white : dark)
                .Box({face, y + (static_cast<float>(r) - 1.0f) * kSquare,
                      2.9f + (static_cast<float>(c) - 2.0f) * kSquare},
                     {0.02f, kSquare, kSquare});
    Surface(room, "PosterOrange", orange, Color(0.92f, 0.45f, 0.10f, 1.0f));
    Surface(room, "PosterBlue", blue, Color(0.15f, 0.32f, 0.62f, 1.0f));
    Surface(room, "PosterRed", red, Color(0.70f, 0.10f, 0.08f, 1.0f));
    Surface(room, "PosterWhite", white, Color(0.92f, 0.92f, 0.90f, 1.0f));
    Surface(room, "PosterDark", dark, Color(0.08f, 0.08f, 0.09f, 1.0f));
}

// The tool wall on the left: a pegboard with spanners, screwdrivers and hammers over a work bench
// with a vice, a red tool chest beside it, shelves of parts bins further back.
void BuildWorkshop(GameObject& room) {
    const float wall = -kW;
    RoomMesh peg, steel, red, wood, frame, boards, yellow, blue;
    // Pegboard and tools (z from -2.6 to 1.6).
    peg.Box({wall + 0.03f, kFloor + 1.95f, -0.5f}, {0.06f, 1.7f, 4.2f});
    const float face = wall + 0.07f;
    for (int i = 0; i < 8; ++i) {
        const float z = -2.3f + static_cast<float>(i) * 0.24f,
                    length = 0.22f + 0.035f * static_cast<float>(i);
        const float top = kFloor + 2.55f;
        steel.Box({face, top - length * 0.5f, z}, {0.02f, length, 0.035f});
        steel.Box({face, top - length - 0.03f, z}, {0.02f, 0.06f, 0.08f});
    }
    for (int i = 0; i < 5; ++i) {
        const float z = -0.1f + static_cast<float>(i) * 0.16f;
        red.Box({face + 0.01f, kFloor + 2.45f, z}, {0.035f, 0.12f, 0.035f});
        steel.Box({face, kFloor + 2.31f, z}, {0.014f, 0.16f, 0.014f});
    }
    for (int i = 0; i < 3; ++i) {
        const float z = 0.85f + static_cast<float>(i) * 0.25f;
        red.Box({face + 0.01f, kFloor + 2.2f, z}, {0.035f, 0.34f, 0.035f});
        steel.Box({face + 0.02f, kFloor + 2.4f, z}, {0.05f, 0.06f, 0.16f});
    }
    steel.Box({face, kFloor + 1.65f, -0.5f}, {0.02f, 0.03f, 4.0f});  // a rail for the longer tools

    // Work bench: a wooden top on a steel frame with a low shelf, a vice at its end.
    const float benchX = wall + 0.45f;
    wood.Box({benchX, kFloor + 0.93f, -0.5f}, {0.8f, 0.06f, 4.0f});
    for (float x : {wall + 0.1f, wall + 0.8f})
        for (float z : {-2.45f, -0.5f, 1.45f}) frame.Box({x, kFloor + 0.45f, z}, {0.06f, 0.9f, 0.06f});
    frame.Box({benchX, kFloor + 0.25f, -0.5f}, {0.74f, 0.03f, 3.9f});
    steel.Box({wall + 0.7f, kFloor + 1.03f, 1.1f}, {0.16f, 0.14f, 0.22f});
    steel.Box({wall + 0.82f, kFloor + 1.04f, 1.1f}, {0.06f, 0.05f, 0.3f});

    // Tool chest: red drawers with steel handles, on castors, a smaller chest on top.
    const glm::vec3 chest{wall + 0.45f, kFloor, 2.8f};
    red.Box(chest + kY * 0.6f, {0.7f, 1.0f, 1.0f});
    red.Box(chest + glm::vec3(-0.05f, 1.32f, 0.0f), {0.55f, 0.4f, 0.9f});
    for (int i = 0; i < 5; ++i)
        steel.Box(chest + glm::vec3(0.36f, 0.24f + 0.19f * static_cast<float>(i), 0.0f),
                  {0.03f, 0.025f, 0.6f});
    for (float dz : {-0.42f, 0.42f})
        for (float dx : {-0.28f, 0.28f}) frame.Box(chest + glm::vec3(dx, 0.05f, dz), {0.08f, 0.1f, 0.08f});

    // Shelves with parts bins (z from -7.8 to -5.2).
    const float shelfX = wall + 0.35f;
    for (float x : {wall + 0.06f, wall + 0.64f})
        for (float z : {-7.8f, -5.2f}) frame.Box({x, kFloor + 1.25f, z}, {0.05f, 2.5f, 0.05f});
    for (int level = 0; level < 4; ++level) {
        const float y = kFloor + 0.12f + 0.72f * static_cast<float>(level);
        boards.Box({shelfX, y, -6.5f}, {0.62f, 0.03f, 2.66f});
        if (level == 3) break;
        for (int b = 0; b < 4; ++b) {
            const bool warm = (b + level) % 2 == 0;
            (warm ? yellow : blue)
                .Box({shelfX + 0.02f, y + 0.17f, -7.45f + 0.62f * static_cast<float>(b)},
                     {0.48f, 0.32f, 0.5f});
        }
    }
    Surface(room, "Pegboard", peg, Color(0.20f, 0.30f, 0.45f, 1.0f));
    Surface(room, "Tools", steel, Color(0.76f, 0.78f, 0.82f, 1.0f));
    Surface(room, "RedPaint", red, Color(0.72f, 0.09f, 0.07f, 1.0f));
    Surface(room, "BenchTop", wood, Color(0.56f, 0.38f, 0.22f, 1.0f));
    Surface(room, "SteelFrames", frame, Color(0.18f, 0.18f, 0.20f, 1.0f));
    Surface(room, "ShelfBoards", boards, Color(0.46f, 0.47f, 0.50f, 1.0f));
    Surface(room, "BinsYellow", yellow, Color(0.90f, 0.62f, 0.10f, 1.0f));
    Surface(room, "BinsBlue", blue, Color(0.16f, 0.36f, 0.70f, 1.0f));
}

// Tyres on the right: a rack of wheels standing with their faces to the room, and stacks of tyres.
// Round things cost the most triangles here: a dozen sides each, the tyres of a stack one shape.
void BuildTyres(GameObject& room) {
    constexpr float kOuter = 0.33f, kInner = 0.2f, kWidth = 0.22f, kShoulder = 0.03f;
    constexpr int kSegments = 12;
    RoomMesh rubber, rims, rack;
    const float wall = kW;
    // The rack (z from -5.6 to -2.4): two rails of four wheels.
    for (float z : {-5.6f, -2.4f})
        for (float x : {wall - 0.08f, wall - 0.5f}) rack.Box({x, kFloor + 1.15f, z}, {0.05f, 2.3f, 0.05f});
    // One wheel from its back (against the rack or the wall) out along `facing`.
    auto wheel = [&](glm::vec3 back, glm::vec3 facing) {
        rubber.Lathe(back, facing,
                     {{kInner, 0.0f},
                      {kOuter - kShoulder, 0.0f},
                      {kOuter, kShoulder},
                      {kOuter, kWidth - kShoulder},
                      {kOuter - kShoulder, kWidth},
                      {kInner, kWidth}},
                     kSegments);
        rims.Tube(back + facing * 0.02f, facing, kInner, 0.0f, kWidth - 0.04f, kSegments);
        rubber.Tube(back + facing * (kWidth - 0.03f), facing, 0.06f, 0.0f, 0.02f, 8);  // the hub
    };
    for (int level = 0; level < 2; ++level) {
        const float rail = kFloor + 0.12f + 1.0f * static_cast<float>(level);
        rack.Box({wall - 0.29f, rail, -4.0f}, {0.5f, 0.04f, 3.25f});
        for (int i = 0; i < 4; ++i)
            wheel(
                {wall - 0.29f + kWidth * 0.5f, rail + 0.02f + kOuter, -5.1f + 0.72f * static_cast<float>(i)},
                -kX);
    }
    // Wheels hung on a dark board on the back wall, right of the sign.
    rack.Box({5.2f, kFloor + 3.6f, -kD + 0.02f}, {4.4f, 1.1f, 0.04f});
    for (int i = 0; i < 3; ++i) wheel({3.8f + 1.4f * static_cast<float>(i), kFloor + 3.6f, -kD + 0.04f}, kZ);
    // Stacks of loose tyres, each one shape: the tyres' shoulders mark where one sits on the next.
    struct Stack {
        float x, z;
        int count;
    };
    for (const Stack& s :
         {Stack{8.2f, 1.8f, 5}, Stack{8.25f, 2.55f, 3}, Stack{7.5f, 2.15f, 4}, Stack{-8.3f, -3.9f, 3}}) {
        std::vector<glm::vec2> outline = {{kInner, 0.0f}, {kOuter - kShoulder, 0.0f}};
        for (int i = 0; i < s.count; ++i) {
            const float y = static_cast<float>(i) * kWidth;
            if (i > 0) outline.push_back({kOuter - kShoulder, y});
            outline.push_back({kOuter, y + kShoulder});
            outline.push_back({kOuter, y + kWidth - kShoulder});
        }
        const float top = static_cast<float>(s.count) * kWidth;
        outline.push_back({kOuter - kShoulder, top});
        outline.push_back({kInner, top});
        rubber.Lathe({s.x, kFloor, s.z}, kY, outline, kSegments);
    }
    Surface(room, "Tyres", rubber, Color(0.07f, 0.07f, 0.08f, 1.0f));
    Surface(room, "TyreRims", rims, Color(0.84f, 0.86f, 0.90f, 1.0f));
    Surface(room, "TyreRack", rack, Color(0.18f, 0.18f, 0.20f, 1.0f));
}

}  // namespace

GameObject* BuildGarageRoom(engine::Scene& scene) {
    GameObject* room = scene.CreateGameObject("GarageRoom");
    BuildFloor(*room);
    BuildTurntable(*room);
    BuildShell(*room);
    BuildDoor(*room);
    BuildSign(*room);
    BuildPosters(*room);
    BuildWorkshop(*room);
    BuildTyres(*room);
    return room;
}

}  // namespace content
