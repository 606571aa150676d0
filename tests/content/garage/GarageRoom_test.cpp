#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "content/garage/GarageRoom.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/garage/CameraSwitch.h"
#include "game/garage/RotateAroundCar.h"
#include "tests/game/garage/selection/GarageWorld.h"

namespace {

using garagetest::GarageWorld;

struct Triangle {
    glm::vec3 a, b, c;
    glm::vec3 Normal() const { return glm::cross(b - a, c - a); }
};

struct Surface {
    std::string name;
    std::vector<Triangle> triangles;
    float volume = 0.0f;
};

// Every drawn surface of the room, in world space.
std::vector<Surface> RoomSurfaces(GarageWorld& w) {
    std::vector<Surface> surfaces;
    engine::GameObject* room = w.engine.Find("GarageRoom");
    if (!room) return surfaces;
    for (auto* renderer : room->GetComponentsInChildren<engine::MeshRenderer>(true)) {
        const engine::TriangleMeshPtr& mesh = renderer->shape.mesh;
        if (!mesh) continue;
        const engine::Transform& t = *renderer->transform();
        Surface s{renderer->gameObject()->name(), {}, mesh->SignedVolume()};
        const auto& v = mesh->vertices();
        const auto& i = mesh->indices();
        for (std::size_t k = 0; k + 2 < i.size(); k += 3)
            s.triangles.push_back({t.TransformPoint(v[i[k]].position), t.TransformPoint(v[i[k + 1]].position),
                                   t.TransformPoint(v[i[k + 2]].position)});
        surfaces.push_back(std::move(s));
    }
    return surfaces;
}

// The closest point of a triangle to p (Ericson, Real-Time Collision Detection 5.1.5).
glm::vec3 ClosestOnTriangle(const glm::vec3& p, const Triangle& t) {
    const glm::vec3 ab = t.b - t.a, ac = t.c - t.a, ap = p - t.a;
    const float d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
    if (d1 <= 0.0f && d2 <= 0.0f) return t.a;
    const glm::vec3 bp = p - t.b;
    const float d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
    if (d3 >= 0.0f && d4 <= d3) return t.b;
    const float vc = d1 * d4 - d3 * d2;
    if (vc <= 0.0f && d1 >= 0.0f && d3 <= 0.0f) return t.a + ab * (d1 / (d1 - d3));
    const glm::vec3 cp = p - t.c;
    const float d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
    if (d6 >= 0.0f && d5 <= d6) return t.c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0.0f && d2 >= 0.0f && d6 <= 0.0f) return t.a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0.0f && d4 - d3 >= 0.0f && d5 - d6 >= 0.0f)
        return t.b + (t.c - t.b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    const float denom = 1.0f / (va + vb + vc);
    return t.a + ab * (vb * denom) + ac * (vc * denom);
}

// The room's surface nearest to p and how far it is.
std::pair<std::string, float> Nearest(const std::vector<Surface>& surfaces, const glm::vec3& p) {
    std::pair<std::string, float> best{"", 1e9f};
    for (const Surface& s : surfaces)
        for (const Triangle& t : s.triangles) {
            const float d = glm::distance(p, ClosestOnTriangle(p, t));
            if (d < best.second) best = {s.name, d};
        }
    return best;
}

// How far the corners of the camera's near plane are from its eye, in a 16:9 window: nothing of the
// room may come closer, or the camera shows the inside of a wall.
float NearPlaneReach(const engine::Camera& camera) {
    const float halfHeight = camera.nearClipPlane * std::tan(glm::radians(camera.fieldOfView * 0.5f));
    const float halfWidth = halfHeight * 16.0f / 9.0f;
    return std::sqrt(camera.nearClipPlane * camera.nearClipPlane + halfHeight * halfHeight +
                     halfWidth * halfWidth);
}

// The camera never shows the inside of a wall, a shelf or the floor: not on its glide to the orbit,
// not anywhere on the orbit however it is turned (a pitch dragged below the car's centre stops while the
// camera is above the floor), not on its glides to the seat and back to the overview.
TEST(GarageRoom, TheCameraStaysClearOfEverySurfaceOfTheRoom) {
    GarageWorld w;
    ASSERT_EQ(w.Boot(), "");
    const std::vector<Surface> surfaces = RoomSurfaces(w);
    ASSERT_FALSE(surfaces.empty());
    auto* cameras = w.engine.FindObjectOfType<game::CameraSwitch>();
    ASSERT_NE(cameras, nullptr);
    auto* camera = cameras->GetComponent<engine::Camera>();
    game::RotateAroundCar* orbit = cameras->AroundCar;
    ASSERT_NE(orbit, nullptr);

    auto expectClear = [&](const std::string& where) {
        const glm::vec3 eye = cameras->transform()->position();
        const auto [surface, distance] = Nearest(surfaces, eye);
        EXPECT_GT(distance, NearPlaneReach(*camera))
            << where << ": the camera at (" << eye.x << ", " << eye.y << ", " << eye.z << ") is " << distance
            << " m from " << surface;
    };
    // Steps the game, looking at the camera every few frames.
    auto follow = [&](const std::string& script, int frames, const std::string& where) {
        ASSERT_EQ(w.Run(script), "") << where;
        for (int f = 0; f < frames; f += 6) {
            ASSERT_EQ(w.Run("frames 6\n"), "");
            expectClear(where);
        }
    };

    expectClear("overview");
    follow("click Canvas/GarageUI/CameraButtons/GoToAroundCarPos\n", 180, "glide to the orbit");
    ASSERT_TRUE(orbit->enabled());
    // Below the lowest pitch (it is clamped), level, and up to the top of the orbit, all round.
    for (float pitch : {-80.0f, 0.0f, 30.0f, 60.0f, 80.0f})
        for (float yaw = 0.0f; yaw < 360.0f; yaw += 45.0f) {
            orbit->SetAngles(yaw, pitch);
            follow("", 48, "orbit at yaw " + std::to_string(yaw) + ", pitch " + std::to_string(pitch));
        }
    EXPECT_GE(orbit->yDeg, static_cast<float>(orbit->yMinLimit));
    follow("click Canvas/GarageUI/LockDashboard\n", 150, "glide to the seat");
    follow("click Canvas/GarageUI/BackToGaragePosButton\n", 150, "glide back to the orbit");
    follow("click Canvas/GarageUI/BackToGaragePosButton\n", 150, "glide back to the overview");
}

// Each surface shows its face to the room: the floor, walls and ceiling are seen from inside (a face
// turned away would be culled and leave a hole into the void), everything standing in the room is
// closed and wound outwards (the shadow pass draws front faces only).
TEST(GarageRoom, TheShellFacesTheRoomAndEveryPieceInItIsClosed) {
    GarageWorld w;
    ASSERT_EQ(w.Boot(), "");
    const std::vector<Surface> surfaces = RoomSurfaces(w);
    ASSERT_FALSE(surfaces.empty());
    // Surfaces laid flat on the floor, the turntable, the walls or the ceiling: open, seen from the room.
    const std::vector<std::string> shell = {
        "FloorTiles",  "FloorTilesDark", "FloorTilesLit",  "FloorTilesLitDark",
        "FloorJoints", "FloorLines",     "Walls",          "WallBand",
        "Ceiling",     "RollerDoor",     "TurntableRings", "TurntableGlow"};
    const glm::vec3 inside{0.0f, content::kGarageRoom.height * 0.5f, 0.0f};
    int shellSeen = 0;
    for (const Surface& s : surfaces) {
        if (std::find(shell.begin(), shell.end(), s.name) != shell.end()) {
            ++shellSeen;
            int away = 0;
            for (const Triangle& t : s.triangles)
                if (glm::dot(t.Normal(), inside - t.a) <= 0.0f) ++away;
            EXPECT_EQ(away, 0) << s.name << ": " << away << " of " << s.triangles.size()
                               << " triangles face away from the room";
        } else {
            EXPECT_GT(s.volume, 1e-4f) << s.name << " is not a closed shape wound outwards";
        }
    }
    EXPECT_EQ(shellSeen, static_cast<int>(shell.size()));
}

}  // namespace
