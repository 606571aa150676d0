#include "content/drive/city/CityMesh.h"

#include <set>
#include <utility>

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

namespace {

using content::city::CityMesh;

// Every triangle's winding agrees with its normal, and both face away from `inside`: nothing of a
// closed piece is culled from outside or lit from behind.
void ExpectFacesOut(const CityMesh& pieces, glm::vec3 inside) {
    const engine::TriangleMeshPtr mesh = pieces.Build();
    const auto& v = mesh->vertices();
    const auto& idx = mesh->indices();
    ASSERT_FALSE(idx.empty());
    for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
        const glm::vec3 a = v[idx[i]].position, b = v[idx[i + 1]].position, c = v[idx[i + 2]].position;
        const glm::vec3 wound = glm::cross(b - a, c - a);
        if (glm::length(wound) < 1e-6f) continue;  // a fan's degenerate closing corner
        const glm::vec3 centre = (a + b + c) / 3.0f;
        EXPECT_GT(glm::dot(wound, v[idx[i]].normal), 0.0f) << "triangle " << i / 3;
        EXPECT_GT(glm::dot(v[idx[i]].normal, centre - inside), 0.0f) << "triangle " << i / 3;
    }
}

TEST(CityMesh, ClosedPiecesFaceOutwards) {
    const engine::Color grey(0.5f, 0.5f, 0.5f, 1.0f);
    {
        CityMesh m;
        m.Box({1, 0, 2}, {3, 5, 7}, grey, true);
        ExpectFacesOut(m, {2, 2.5f, 4.5f});
    }
    {
        CityMesh m;
        m.TurnedBox({10, 1, -4}, {2, 1, 0.5f}, 0.7f, grey);
        ExpectFacesOut(m, {10, 1, -4});
    }
    {
        CityMesh m;
        m.Prism({0, 0, 0}, 1.0f, 0.6f, 3.0f, 7, grey);
        ExpectFacesOut(m, {0, 1.0f, 0});
    }
    {
        CityMesh m;
        m.Ball({5, 5, 5}, 2.0f, 0.8f, grey);
        ExpectFacesOut(m, {5, 5, 5});
    }
    {
        CityMesh m;  // flat pieces face the sky, whichever way their corners are given
        m.Flat(4, 4, -2, -1, 0.1f, grey);
        m.Disc({0, 0.2f, 0}, 3.0f, 9, grey);
        ExpectFacesOut(m, {0, -10, 0});
    }
}

TEST(CityMesh, ColoursAndPicturesLandInTheirOwnTexels) {
    using content::city::ColourUv;
    using content::city::Picture;
    using content::city::PictureUv;
    const float texel = 1.0f / content::city::kAtlasSize;
    // Distinct colours a level apart in each channel sample distinct texels, all inside the cube.
    std::set<std::pair<int, int>> seen;
    for (float r : {0.0f, 1.0f / 31, 0.5f, 1.0f})
        for (float g : {0.0f, 1.0f / 31, 0.5f, 1.0f})
            for (float b : {0.0f, 1.0f / 31, 0.26f, 0.5f, 1.0f}) {
                const glm::vec2 uv = ColourUv({r, g, b, 1.0f});
                const int x = static_cast<int>(uv.x / texel), row = static_cast<int>((1.0f - uv.y) / texel);
                EXPECT_TRUE(seen.insert({x, row}).second) << r << " " << g << " " << b;
                EXPECT_LT(x, 256);
                EXPECT_GE(row, content::city::kColourCubeTop);
                EXPECT_LT(row, content::city::kAtlasSize);
            }
    // Out-of-range channels are clamped, not wrapped into another colour's texel.
    EXPECT_EQ(ColourUv({1.4f, -0.2f, 2.0f, 1.0f}), ColourUv({1.0f, 0.0f, 1.0f, 1.0f}));
    // A picture's corners stay inside its slot and above the colour cube.
    for (int p = 0; p < static_cast<int>(Picture::Count); ++p) {
        const glm::vec2 lo = PictureUv(static_cast<Picture>(p), 0.0f, 0.0f);
        const glm::vec2 hi = PictureUv(static_cast<Picture>(p), 1.0f, 1.0f);
        const int slotX = p % content::city::kSlotsPerRow, slotY = p / content::city::kSlotsPerRow;
        const float size = static_cast<float>(content::city::kSlotSize) * texel;
        EXPECT_GT(lo.x, slotX * size);
        EXPECT_LT(hi.x, (slotX + 1) * size);
        EXPECT_GT(1.0f - lo.y, slotY * size) << "the picture's foot is inside its slot";
        EXPECT_LT(1.0f - lo.y, (slotY + 1) * size);
        EXPECT_GT(1.0f - hi.y, slotY * size);
        EXPECT_LT(1.0f - lo.y, content::city::kColourCubeTop * texel);
    }
}

}  // namespace
