#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "content/drive/DressingMesh.h"
#include "content/drive/NightLamps.h"
#include "content/drive/ParkingProps.h"

namespace {

using content::DressingMesh;
using content::ParkingProps;

// Every triangle's stored normal agrees with its winding and points away from `inside`.
void ExpectWoundOutwards(const engine::TriangleMesh& mesh, glm::vec3 inside, const std::string& what) {
    const auto& v = mesh.vertices();
    const auto& idx = mesh.indices();
    for (std::size_t t = 0; t + 2 < idx.size(); t += 3) {
        const glm::vec3 a = v[idx[t]].position, b = v[idx[t + 1]].position, c = v[idx[t + 2]].position;
        const glm::vec3 wound = glm::cross(b - a, c - a);
        if (glm::length(wound) < 1e-8f) continue;  // a tube's degenerate tip
        ASSERT_GT(glm::dot(wound, v[idx[t]].normal), 0.0f) << what << ": triangle " << t / 3 << " normal";
        ASSERT_GT(glm::dot(wound, (a + b + c) / 3.0f - inside), 0.0f)
            << what << ": triangle " << t / 3 << " faces in";
    }
}

// The solids are closed and wound outwards (back faces are culled, so a flipped face is a hole): the
// enclosed volume comes out as the shape's own, and every face looks away from its middle.
TEST(DressingMesh, SolidsAreClosedAndFaceOutwards) {
    const float pi = glm::pi<float>();
    struct Case {
        const char* what;
        DressingMesh mesh;
        glm::vec3 inside;
        float volume;
    };
    auto box = [](glm::vec3 c, glm::vec3 s, float yaw) {
        DressingMesh m;
        m.Box(c, s, yaw);
        return m;
    };
    auto tube = [](glm::vec3 a, glm::vec3 b, float ra, float rb, int sides) {
        DressingMesh m;
        m.Tube(a, b, ra, rb, sides);
        return m;
    };
    // A wedge: a box whose top is pushed back, as a sloping bonnet is.
    DressingMesh wedge;
    wedge.Hexa({glm::vec3(0, 0, 0), glm::vec3(2, 0, 0), glm::vec3(0, 1, 1), glm::vec3(2, 1, 1),
                glm::vec3(0, 0, 3), glm::vec3(2, 0, 3), glm::vec3(0, 1, 3), glm::vec3(2, 1, 3)});
    DressingMesh turned;
    turned.Append(box({0, 0, 0}, {1, 2, 4}, 0.0f), {5, 1, -2}, 90.0f);
    // A regular n-gon of radius r has area n r^2 sin(2 pi / n) / 2.
    auto ngon = [&](float r, int n) {
        return 0.5f * static_cast<float>(n) * r * r * std::sin(2.0f * pi / static_cast<float>(n));
    };
    const Case cases[] = {
        {"box", box({1, 2, 3}, {2, 3, 4}, 0.0f), {1, 2, 3}, 24.0f},
        {"turned box", box({-4, 1, 0}, {1, 2, 6}, 30.0f), {-4, 1, 0}, 12.0f},
        {"appended turned box", turned, {5, 1, -2}, 8.0f},
        {"wedge", wedge, {1, 0.4f, 2}, 2.0f * (3.0f - 0.5f)},
        {"upright tube", tube({0, 0, 0}, {0, 3, 0}, 0.5f, 0.5f, 8), {0, 1.5f, 0}, 3.0f * ngon(0.5f, 8)},
        {"lying cone", tube({0, 1, 0}, {4, 1, 0}, 1.0f, 0.0f, 6), {1, 1, 0}, 4.0f * ngon(1.0f, 6) / 3.0f},
    };
    for (const Case& c : cases) {
        const engine::TriangleMeshPtr mesh = c.mesh.Build();
        EXPECT_NEAR(mesh->SignedVolume(), c.volume, c.volume * 1e-3f) << c.what;
        ExpectWoundOutwards(*mesh, c.inside, c.what);
    }
}

TEST(DressingMesh, MarksLieFlatFacingUpAlongTheirYaw) {
    DressingMesh mark;
    mark.Mark({10, 0.03f, 5}, 0.2f, 6.0f, 90.0f);
    const engine::TriangleMeshPtr mesh = mark.Build({10, 0, 5});
    for (const auto& v : mesh->vertices()) {
        EXPECT_FLOAT_EQ(v.position.y, 0.03f);
        EXPECT_GT(v.normal.y, 0.99f);
    }
    // Turned a quarter, its length runs along x; Build took the origin off.
    EXPECT_NEAR(mesh->boundsMin().x, -3.0f, 1e-4f);
    EXPECT_NEAR(mesh->boundsMax().x, 3.0f, 1e-4f);
    EXPECT_NEAR(mesh->boundsMax().z - mesh->boundsMin().z, 0.2f, 1e-4f);
}

// What the parking courses draw stays within the boxes that count a touch (a visible gap before a
// touch, or a bumper through a car, would misreport it), and fills them well enough to read as them.
TEST(ParkingProps, ShapesStayWithinTheirTouchBoxes) {
    auto merged = [](std::initializer_list<DressingMesh> parts) {
        DressingMesh all;
        for (const DressingMesh& p : parts) all.Append(p, {});
        return all.Build();
    };
    struct Case {
        const char* what;
        engine::TriangleMeshPtr mesh;
        glm::vec3 boxMin, boxMax;
    };
    const glm::vec3 wall(6.0f, 0.9f, 0.4f), bar(0.6f, 1.0f, 5.0f);
    const Case cases[] = {
        {"car",
         merged({ParkingProps::CarBody(), ParkingProps::CarDark()}),
         {-0.95f, 0, -2.2f},
         {0.95f, 1.4f, 2.2f}},
        {"cone",
         merged({ParkingProps::Cone(), ParkingProps::ConeBand()}),
         {-0.2f, 0, -0.2f},
         {0.2f, 0.7f, 0.2f}},
        {"wall stripes", ParkingProps::Stripes(wall, 0.35f).Build(), -wall * 0.5f, wall * 0.5f},
        {"barrier stripes", ParkingProps::Stripes(bar, 0.5f).Build(), -bar * 0.5f, bar * 0.5f},
    };
    // The stripes stand a centimetre proud of the long faces they are painted on.
    const float proud = 0.011f, slack = 0.03f;
    for (const Case& c : cases) {
        const glm::vec3 lo = c.mesh->boundsMin(), hi = c.mesh->boundsMax();
        for (int k = 0; k < 3; ++k) {
            EXPECT_GE(lo[k], c.boxMin[k] - proud) << c.what << " axis " << k;
            EXPECT_LE(hi[k], c.boxMax[k] + proud) << c.what << " axis " << k;
        }
        // Along the box's length the shape reaches its ends (within a stripe's gap for stripes).
        const int along = (c.boxMax.x - c.boxMin.x) >= (c.boxMax.z - c.boxMin.z) ? 0 : 2;
        const float reach = std::string(c.what).find("stripes") != std::string::npos ? 1.1f : slack;
        EXPECT_LE(c.boxMax[along] - hi[along], reach) << c.what;
        EXPECT_LE(lo[along] - c.boxMin[along], reach) << c.what;
    }
}

TEST(NightLamps, NightIsFromSevenInTheEveningToSixInTheMorningWithTheRealClockOn) {
    struct Case {
        int setting, hour;
        bool night;
    };
    const Case cases[] = {{1, 18, false}, {1, 19, true},  {1, 23, true},  {1, 0, true},  {1, 5, true},
                          {1, 6, false},  {1, 12, false}, {0, 23, false}, {0, 3, false}, {2, 23, false}};
    for (const Case& c : cases)
        EXPECT_EQ(content::NightLamps::IsNight(c.setting, c.hour), c.night)
            << "setting " << c.setting << ", " << c.hour << ":00";
}

}  // namespace
