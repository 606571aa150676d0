#include "content/garage/GarageRoom.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include <glm/geometric.hpp>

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
    // A ring round `axis` from `base` for `length`: outer and inner walls (smooth) and both end
    // rings. With `inner` 0 it is a solid cylinder.
    void Tube(glm::vec3 base, glm::vec3 axis, float outer, float inner, float length, int segments) {
        axis = glm::normalize(axis);
        const glm::vec3 e1 = glm::normalize(glm::cross(axis, std::abs(axis.y) > 0.9f ? kX : kY));
        const glm::vec3 e2 = glm::cross(axis, e1);
        const glm::vec3 top = base + axis * length;
        for (int i = 0; i < segments; ++i) {
            const float a0 = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments);
            const float a1 = 2.0f * kPi * static_cast<float>(i + 1) / static_cast<float>(segments);
            const glm::vec3 r0 = e1 * std::cos(a0) + e2 * std::sin(a0),
                            r1 = e1 * std::cos(a1) + e2 * std::sin(a1);
            Quad({base + r0 * outer, base + r1 * outer, top + r1 * outer, top + r0 * outer},
                 {r0, r1, r1, r0});
            if (inner > 0.0f)
                Quad({base + r0 * inner, top + r0 * inner, top + r1 * inner, base + r1 * inner},
                     {-r0, -r0, -r1, -r1});
            for (const auto& [at, normal] : {std::pair{base, -axis}, std::pair{top, axis}})
                Face(at + r0 * inner, at + r0 * outer, at + r1 * outer, at + r1 * inner, normal);
        }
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

// A surface of the room: one merged mesh of one colour, drawn in one call.
GameObject* Surface(GameObject& room, const char* name, const RoomMesh& mesh, Color color,
                    bool castsShadows) {
    GameObject* object = room.CreateChild(name);
    auto* drawn = object->AddComponent<engine::MeshRenderer>();
    drawn->shape.kind = engine::MeshShape::Kind::Mesh;
    drawn->shape.mesh = mesh.Make();
    drawn->castShadows = castsShadows;
    drawn->material()->SetColor(color);
    return object;
}

// A glowing surface (light strips, the sign's letters): a switched-on lamp on the mesh's object makes
// it glow, unlit. The object stands far above the roof, so that the lamp's own light (and the halo
// drawn at its place) reaches nothing and every other surface keeps its cheap lighting; the mesh is
// moved back down to where it shows.
GameObject* Glow(GameObject& room, const char* name, const RoomMesh& mesh, Color color) {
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

GameObject* Lamp(GameObject& room, const char* name, glm::vec3 at, float range, float intensity,
                 Color color) {
    GameObject* object = room.CreateChild(name);
    object->transform()->SetPosition(at);
    auto* light = object->AddComponent<engine::Light>();
    light->range = range;
    light->intensity = intensity;
    light->color = color;
    return object;
}

constexpr float kFloor = -kGarageFloorDrop;
constexpr float kCeiling = kFloor + kGarageRoom.height;
constexpr float kW = kGarageRoom.halfWidth, kD = kGarageRoom.halfDepth;

// The floor: large square tiles in two shades, the joints between them, a painted line round the
// turntable's area; the slab under it all is what a car would stand on off the turntable.
void BuildFloor(GameObject& room) {
    GameObject* slab = room.CreateChild("GarageFloor");
    slab->transform()->SetPosition({0.0f, kFloor - 0.5f, 0.0f});
    slab->AddComponent<engine::BoxCollider>()->size = {2.0f * kW, 1.0f, 2.0f * kD};

    constexpr float kTile = 1.5f, kJoint = 0.04f;
    RoomMesh light, dark, joints, lines;
    const int across = static_cast<int>(std::round(2.0f * kW / kTile));
    const int along = static_cast<int>(std::round(2.0f * kD / kTile));
    for (int i = 0; i < across; ++i)
        for (int j = 0; j < along; ++j) {
            const glm::vec3 c{-kW + (static_cast<float>(i) + 0.5f) * kTile, kFloor,
                              -kD + (static_cast<float>(j) + 0.5f) * kTile};
            const float h = (kTile - kJoint) * 0.5f;
            ((i + j) % 2 == 0 ? light : dark).Panel(c, kX * h, kZ * h, kY);
        }
    for (int i = 0; i <= across; ++i) {
        const float x = -kW + static_cast<float>(i) * kTile;
        joints.Panel({x, kFloor, 0.0f}, kX * (kJoint * 0.5f), kZ * kD, kY);
    }
    for (int j = 0; j <= along; ++j) {
        const float z = -kD + static_cast<float>(j) * kTile;
        joints.Panel({0.0f, kFloor, z}, kX * kW, kZ * (kJoint * 0.5f), kY);
    }
    // The display area's line, a hand's width, just above the tiles.
    constexpr float kArea = 4.4f, kLine = 0.06f;
    for (float side : {-1.0f, 1.0f}) {
        lines.Panel({kArea * side, kFloor + 0.002f, 0.0f}, kX * kLine, kZ * (kArea + kLine), kY);
        lines.Panel({0.0f, kFloor + 0.002f, kArea * side}, kX * (kArea - kLine), kZ * kLine, kY);
    }
    Surface(room, "FloorTiles", light, Color(0.36f, 0.37f, 0.40f, 1.0f), false);
    Surface(room, "FloorTilesDark", dark, Color(0.27f, 0.28f, 0.31f, 1.0f), false);
    Surface(room, "FloorJoints", joints, Color(0.13f, 0.13f, 0.14f, 1.0f), false);
    Surface(room, "FloorLines", lines, Color(0.92f, 0.72f, 0.12f, 1.0f), false);
}

// The turntable the car stands on: a dark disc with a bright rim and rings, a ring of light at its
// foot. Its collider is the one the car stands on (its top at y = 0).
void BuildTurntable(GameObject& room) {
    GameObject* turntable = room.CreateChild("Turntable");
    turntable->transform()->SetPosition({0.0f, -0.05f, 0.0f});
    turntable->AddComponent<engine::BoxCollider>()->size = {6.0f, 0.1f, 6.0f};

    constexpr int kSegments = 48;
    RoomMesh disc, rim, glow;
    disc.Tube({0.0f, kFloor, 0.0f}, kY, 2.85f, 0.0f, kGarageFloorDrop, kSegments);
    rim.Tube({0.0f, kFloor, 0.0f}, kY, 3.0f, 2.85f, kGarageFloorDrop + 0.004f, kSegments);
    for (float r : {1.3f, 2.3f}) rim.Tube({0.0f, -0.001f, 0.0f}, kY, r + 0.03f, r, 0.003f, kSegments);
    glow.Tube({0.0f, kFloor, 0.0f}, kY, 3.14f, 3.06f, 0.012f, kSegments);
    Surface(room, "TurntableDisc", disc, Color(0.24f, 0.25f, 0.28f, 1.0f), false);
    Surface(room, "TurntableRim", rim, Color(0.72f, 0.74f, 0.78f, 1.0f), false);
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
    };
    const Wall walls[] = {{{0.0f, kFloor, -kD}, kX * kW, kZ},
                          {{0.0f, kFloor, kD}, kX * kW, -kZ},
                          {{-kW, kFloor, 0.0f}, kZ * kD, kX},
                          {{kW, kFloor, 0.0f}, kZ * kD, -kX}};
    for (const Wall& w : walls) {
        const float upperHalf = (kGarageRoom.height - kBand - kTrim) * 0.5f;
        band.Panel(w.centre + kY * (kBand * 0.5f), w.along, kY * (kBand * 0.5f), w.inward);
        upper.Panel(w.centre + kY * (kBand + kTrim + upperHalf), w.along, kY * upperHalf, w.inward);
        const glm::vec3 along = glm::normalize(w.along);
        trim.Box(w.centre + kY * (kBand + kTrim * 0.5f) + w.inward * 0.03f,
                 {glm::length(w.along) * 2.0f, kTrim, 0.06f}, along, kY);
        for (float at : {-4.5f, 4.5f})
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
    Surface(room, "Walls", upper, Color(0.70f, 0.72f, 0.75f, 1.0f), false);
    Surface(room, "WallBand", band, Color(0.17f, 0.18f, 0.21f, 1.0f), false);
    Surface(room, "WallTrim", trim, Color(0.95f, 0.45f, 0.08f, 1.0f), false);
    Surface(room, "Pillars", pillars, Color(0.55f, 0.57f, 0.61f, 1.0f), false);
    Surface(room, "Ceiling", ceiling, Color(0.10f, 0.10f, 0.12f, 1.0f), false);
    Glow(room, "CeilingLights", strips, Color(1.0f, 0.97f, 0.90f, 1.0f));
}

// The roller door in the front wall (the car drives out through it): slats, a frame and its box.
void BuildDoor(GameObject& room) {
    constexpr float kHalf = 2.6f, kTall = 4.6f;
    const float face = kD - 0.02f;
    RoomMesh door, slats, frame;
    door.Panel({0.0f, kFloor + kTall * 0.5f, face}, kX * kHalf, kY * (kTall * 0.5f), -kZ);
    for (float y = 0.25f; y < kTall; y += 0.3f)
        slats.Box({0.0f, kFloor + y, face - 0.02f}, {2.0f * kHalf, 0.05f, 0.04f});
    for (float side : {-1.0f, 1.0f})
        frame.Box({(kHalf + 0.12f) * side, kFloor + kTall * 0.5f, kD - 0.08f}, {0.24f, kTall, 0.16f});
    frame.Box({0.0f, kFloor + kTall + 0.25f, kD - 0.2f}, {2.0f * kHalf + 0.48f, 0.5f, 0.4f});
    Surface(room, "RollerDoor", door, Color(0.58f, 0.60f, 0.63f, 1.0f), false);
    Surface(room, "RollerDoorSlats", slats, Color(0.42f, 0.44f, 0.47f, 1.0f), false);
    Surface(room, "RollerDoorFrame", frame, Color(0.16f, 0.16f, 0.18f, 1.0f), false);
}

// The lit sign of the game's name on the back wall: block letters on a dark board.
void BuildSign(GameObject& room) {
    constexpr float kLetterW = 0.85f, kLetterH = 1.2f, kGap = 0.3f, kStroke = 0.13f;
    const glm::vec3 centre{0.0f, kFloor + 4.7f, -kD};
    RoomMesh board, letters;
    board.Box(centre + kZ * 0.06f, {7.4f, 1.9f, 0.12f});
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
    for (std::size_t i = 0; i < name.size(); ++i) {
        const float left = -width * 0.5f + static_cast<float>(i) * (kLetterW + kGap);
        auto at = [&](float x, float y) {
            return centre + glm::vec3(left + x * kLetterW, (y - 0.5f) * kLetterH, 0.15f);
        };
        for (const auto& s : name[i]) letters.Stroke(at(s[0], s[1]), at(s[2], s[3]), kStroke, 0.06f, kZ);
    }
    // A light line under the name.
    letters.Box(centre + glm::vec3(0.0f, -0.8f, 0.15f), {width, 0.05f, 0.04f});
    Surface(room, "SignBoard", board, Color(0.07f, 0.07f, 0.08f, 1.0f), false);
    Glow(room, "SignLetters", letters, Color(1.0f, 0.56f, 0.12f, 1.0f));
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
    Surface(room, "Pegboard", peg, Color(0.20f, 0.30f, 0.45f, 1.0f), false);
    Surface(room, "Tools", steel, Color(0.76f, 0.78f, 0.82f, 1.0f), true);
    Surface(room, "RedPaint", red, Color(0.72f, 0.09f, 0.07f, 1.0f), true);
    Surface(room, "BenchTop", wood, Color(0.56f, 0.38f, 0.22f, 1.0f), true);
    Surface(room, "SteelFrames", frame, Color(0.18f, 0.18f, 0.20f, 1.0f), true);
    Surface(room, "ShelfBoards", boards, Color(0.46f, 0.47f, 0.50f, 1.0f), true);
    Surface(room, "BinsYellow", yellow, Color(0.90f, 0.62f, 0.10f, 1.0f), true);
    Surface(room, "BinsBlue", blue, Color(0.16f, 0.36f, 0.70f, 1.0f), true);
}

// Tyres on the right: a rack of wheels standing with their faces to the room, and stacks of tyres.
void BuildTyres(GameObject& room) {
    constexpr float kOuter = 0.33f, kInner = 0.2f, kWidth = 0.22f;
    constexpr int kSegments = 20;
    RoomMesh rubber, rims, rack;
    const float wall = kW;
    // The rack (z from -6.2 to -1.8): two rails of wheels.
    for (float z : {-6.2f, -4.0f, -1.8f})
        for (float x : {wall - 0.08f, wall - 0.5f}) rack.Box({x, kFloor + 1.15f, z}, {0.05f, 2.3f, 0.05f});
    for (int level = 0; level < 2; ++level) {
        const float rail = kFloor + 0.12f + 1.0f * static_cast<float>(level);
        rack.Box({wall - 0.29f, rail, -4.0f}, {0.5f, 0.04f, 4.45f});
        for (int i = 0; i < 6; ++i) {
            const glm::vec3 centre{wall - 0.29f - kWidth * 0.5f, rail + 0.02f + kOuter,
                                   -5.8f + 0.72f * static_cast<float>(i)};
            rubber.Tube(centre, kX, kOuter, kInner, kWidth, kSegments);
            rims.Tube(centre + kX * 0.02f, kX, kInner, 0.0f, kWidth - 0.04f, kSegments);
        }
    }
    // Stacks of loose tyres: three by the front corner, one by the shelves.
    struct Stack {
        float x, z;
        int count;
    };
    for (const Stack& s :
         {Stack{8.2f, 1.8f, 5}, Stack{8.25f, 2.55f, 3}, Stack{7.5f, 2.15f, 4}, Stack{-8.3f, -3.9f, 3}})
        for (int i = 0; i < s.count; ++i)
            rubber.Tube({s.x, kFloor + static_cast<float>(i) * (kWidth + 0.005f), s.z}, kY, kOuter, kInner,
                        kWidth, kSegments);
    Surface(room, "Tyres", rubber, Color(0.07f, 0.07f, 0.08f, 1.0f), true);
    Surface(room, "TyreRims", rims, Color(0.70f, 0.72f, 0.76f, 1.0f), true);
    Surface(room, "TyreRack", rack, Color(0.18f, 0.18f, 0.20f, 1.0f), true);
}

}  // namespace

GameObject* BuildGarageRoom(engine::Scene& scene) {
    GameObject* room = scene.CreateGameObject("GarageRoom");
    BuildFloor(*room);
    BuildTurntable(*room);
    BuildShell(*room);
    BuildDoor(*room);
    BuildSign(*room);
    BuildWorkshop(*room);
    BuildTyres(*room);
    // The light over the car: the strips' frame above it throws it on the car and the floor round it.
    Lamp(*room, "GarageLamp", {0.0f, 6.0f, 0.0f}, 13.0f, 1.1f, Color(1.0f, 0.97f, 0.92f, 1.0f));
    return room;
}

}  // namespace content
