/*
 * Checks the built City scene by measuring it: where solid boxes stand, whether job places match
 * the scene's job points, how many meshes each cell draws, which cells show near a viewpoint, and
 * what changes at night. Most tests share one loaded game, because they only read it or set the
 * visible cells themselves. The night test starts a new game for each case, since the setting it
 * changes has to be in place before the City is entered. Colliders are turned into world boxes
 * first, and the geometry checks then work on those numbers alone.
 */
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/drive/CityMap.h"
#include "content/drive/city/CityDressing.h"
#include "content/drive/city/CityParts.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "tests/content/drive/DriveGame.h"

namespace {

using content::CityMap;
using drivetest::DriveGame;

// An axis-aligned box by its lowest and highest corner; the owner's name is kept only for failure
// messages.
struct Box {
    glm::vec3 lo, hi;
    std::string owner;
};

// Every solid box the dressing puts in the city (its colliders and the buildings), in world space.
std::vector<Box> SolidBoxes(engine::Engine& engine) {
    std::vector<Box> boxes;
    for (const char* root : {"CityDressing", "Blocks"}) {
        engine::GameObject* group = engine.Find(root);
        // A missing group is skipped here, so the caller has to check that enough boxes came back.
        if (!group) continue;
        for (engine::BoxCollider* box : group->GetComponentsInChildren<engine::BoxCollider>(true)) {
            // Triggers stop nothing, so they may lie on a road.
            if (box->isTrigger) continue;
            // Only position, centre and size are used, so the result holds for colliders that are
            // neither turned nor scaled. A centre at x 10 with size 4 gives 8 to 12.
            const glm::vec3 at = box->transform()->position() + box->center;
            boxes.push_back({at - box->size * 0.5f, at + box->size * 0.5f, box->gameObject()->name()});
        }
    }
    return boxes;
}

struct CityDressingTest : ::testing::Test {
    // The City is entered once for the whole suite; a test that changes the scene leaves that
    // change for the tests after it.
    static void SetUpTestSuite() {
        game = new DriveGame();
        game->Enter("City");
    }
    static void TearDownTestSuite() {
        delete game;
        game = nullptr;
    }
    static DriveGame* game;
};
DriveGame* CityDressingTest::game = nullptr;

TEST_F(CityDressingTest, NothingSolidStandsOnTheCarriagewaysOrAtTheJunctionCorners) {
    const std::vector<Box> boxes = SolidBoxes(game->engine);
    // Without a minimum count the loops below would pass on an empty city.
    ASSERT_GT(boxes.size(), 100u);
    // The band is a centimetre narrower on each side, so a kerb that ends exactly at the road's
    // edge does not count as standing on it. A road 20 wide would give 9.99.
    const float half = CityMap::RoadWidth * 0.5f - 0.01f;
    for (const Box& b : boxes) {
        // Boxes whose top is under 0.05 are flat enough to lie on the road.
        if (b.hi.y < 0.05f) continue;
        for (float road : CityMap::Roads) {
            // Two ranges overlap when each starts before the other ends. The road runs the whole
            // length of the map, so one axis is enough for each direction.
            EXPECT_FALSE(b.lo.x < road + half && b.hi.x > road - half)
                << b.owner << " from x " << b.lo.x << " to " << b.hi.x << " stands on the road at x " << road;
            EXPECT_FALSE(b.lo.z < road + half && b.hi.z > road - half)
                << b.owner << " from z " << b.lo.z << " to " << b.hi.z << " stands on the road at z " << road;
        }
        // The corners of each junction stay clear for its traffic lights (kerbs and slabs are low).
        if (b.hi.y < 0.3f) continue;
        for (float x : CityMap::Roads)
            for (float z : CityMap::Roads)
                for (float sx : {-1.0f, 1.0f})
                    for (float sz : {-1.0f, 1.0f}) {
                        // Adding the 0.01 back gives the true corner of the junction; the signs
                        // pick each of its four corners. The second component holds z.
                        const glm::vec2 corner(x + sx * (half + 0.01f), z + sz * (half + 0.01f));
                        // The distance along one axis from the corner to the box, or 0 when the
                        // corner lies within its range. A box from 12 to 14 and a corner at 10
                        // give max(2, 0, -4) = 2.
                        const float dx = std::max({b.lo.x - corner.x, 0.0f, corner.x - b.hi.x});
                        const float dz = std::max({b.lo.z - corner.y, 0.0f, corner.y - b.hi.z});
                        // The two gaps form a right triangle: 3 and 4 give a clearance of 5.
                        EXPECT_GE(std::hypot(dx, dz), content::city::kCornerClearance)
                            << b.owner << " at (" << b.lo.x << ", " << b.lo.z << ") crowds the corner ("
                            << corner.x << ", " << corner.y << ")";
                    }
    }
}

TEST_F(CityDressingTest, BuildingsStandApartAndCarsHitThem) {
    engine::GameObject* blocks = game->engine.Find("Blocks");
    ASSERT_NE(blocks, nullptr);
    std::vector<Box> buildings;
    for (engine::BoxCollider* box : blocks->GetComponentsInChildren<engine::BoxCollider>(true)) {
        EXPECT_FALSE(box->isTrigger);
        const glm::vec3 at = box->transform()->position() + box->center;
        buildings.push_back({at - box->size * 0.5f, at + box->size * 0.5f, box->gameObject()->name()});
    }
    ASSERT_GT(buildings.size(), 50u);
    // The starting values lie beyond what is expected, so the first building replaces both.
    float lowest = 1e9f, highest = 0.0f;
    for (std::size_t i = 0; i < buildings.size(); ++i) {
        const Box& a = buildings[i];
        lowest = std::min(lowest, a.hi.y);
        highest = std::max(highest, a.hi.y);
        // Starting at i + 1 compares each pair once and never a building with itself.
        for (std::size_t j = i + 1; j < buildings.size(); ++j) {
            const Box& b = buildings[j];
            // The width of the shared strip, negative when the two are apart: 0 to 10 against 8 to
            // 20 gives 10 - 8 = 2. Height plays no part, so this compares footprints.
            const float ox = std::min(a.hi.x, b.hi.x) - std::max(a.lo.x, b.lo.x);
            const float oz = std::min(a.hi.z, b.hi.z) - std::max(a.lo.z, b.lo.z);
            // Both axes must overlap for the footprints to meet; up to 0.05 is allowed, so walls
            // may touch.
            EXPECT_FALSE(ox > 0.05f && oz > 0.05f) << a.owner << " and " << b.owner << " overlap";
        }
    }
    // A skyline, not a flat row: the tallest at least three times the lowest.
    EXPECT_GT(highest, 3.0f * lowest);
}

TEST_F(CityDressingTest, EachJobPointHasItsPlace) {
    using content::city::JobPlace;
    std::vector<JobPlace> zones;
    // The expected places are gathered from the objects in the scene, not from the table under
    // test, so moving a job point without its place shows up here.
    game->engine.VisitObjects(true, [&](engine::GameObject& object) {
        const std::string& name = object.name();
        const glm::vec3 at = object.transform()->position();
        // A search limited to position 0 tests for a prefix, so "Pickup" does not match
        // "TimedPickup" and both are named.
        if (name.rfind("Pickup", 0) == 0 || name.rfind("TimedPickup", 0) == 0)
            zones.push_back({JobPlace::Depot, at.x, at.z});
        else if (name.rfind("PompBenzin", 0) == 0 && name.size() <= 11)
            zones.push_back({JobPlace::FuelStation, at.x, at.z});
        return true;
    });
    engine::GameObject* repair = game->engine.Find("ActivitySpots/RepairShop");
    ASSERT_NE(repair, nullptr);
    // The repair spot is on the pavement west of its road; the garage's point is the road beside it.
    const glm::vec3 r = repair->transform()->position();
    zones.push_back({JobPlace::Garage, r.x + 12.0f, r.z});
    ASSERT_GT(zones.size(), 10u);
    const std::vector<JobPlace>& places = content::city::JobPlaces();
    // Equal counts catch a place left over without a job point; the loop below catches a job point
    // without a place.
    EXPECT_EQ(places.size(), zones.size());
    for (const JobPlace& zone : zones) {
        const bool found = std::any_of(places.begin(), places.end(), [&](const JobPlace& p) {
            return p.kind == zone.kind && std::abs(p.x - zone.x) < 0.5f && std::abs(p.z - zone.z) < 0.5f;
        });
        EXPECT_TRUE(found) << "no place of kind " << zone.kind << " at (" << zone.x << ", " << zone.z << ")";
    }
}

TEST_F(CityDressingTest, EachBlockDrawsInAFewMergedMeshes) {
    engine::GameObject* dressing = game->engine.FindIncludingInactive("CityDressing");
    ASSERT_NE(dressing, nullptr);
    // Meshes are counted by their direct parent, so a mesh hung deeper would be counted under
    // another object than its cell.
    std::map<engine::GameObject*, int> perCell;
    for (engine::MeshRenderer* mesh : dressing->GetComponentsInChildren<engine::MeshRenderer>(true)) {
        ASSERT_NE(mesh->shape.mesh, nullptr);
        // Either in the city's picture or all one colour (and then drawn without it).
        const std::string texture = mesh->material()->GetTexture("_MainTex");
        if (texture.empty()) {
            const engine::Color c = mesh->material()->color();
            // Pure white without a picture is taken as a colour nobody set; only names beginning
            // with "Ground" may have it.
            EXPECT_FALSE(c.r == 1.0f && c.g == 1.0f && c.b == 1.0f &&
                         mesh->gameObject()->name().rfind("Ground", 0) != 0)
                << mesh->gameObject()->name() << " has neither a picture nor a colour";
        } else {
            EXPECT_TRUE(texture == content::city::kAtlas || texture == content::city::kAtlasNight) << texture;
        }
        ++perCell[mesh->transform()->parent()->gameObject()];
    }
    ASSERT_GE(perCell.size(), 25u);
    // Walls and lit windows per quarter, detail per sixteenth, pools, and the ground's few colours.
    for (const auto& [cell, meshes] : perCell) EXPECT_LE(meshes, 40) << cell->name();
}

TEST_F(CityDressingTest, OnlyTheCellsNearTheCameraShowTheirDetail) {
    auto* detail = game->engine.FindObjectOfType<content::city::CityDetail>();
    ASSERT_NE(detail, nullptr);
    // The two lists run in parallel: squares[i] is the area of cells[i].
    ASSERT_EQ(detail->cells.size(), detail->squares.size());
    ASSERT_GE(detail->cells.size(), 25u);
    // A camera in a block's middle, at a junction, and out past the map's edge.
    for (const glm::vec3 at : {glm::vec3(-400, 3, -400), glm::vec3(100, 3, 100), glm::vec3(900, 3, 0)}) {
        SCOPED_TRACE(at.x);
        // Called with a position directly, so the result does not depend on where the game's
        // camera stands.
        detail->ShowAround(at);
        for (std::size_t i = 0; i < detail->cells.size(); ++i) {
            // A square is packed as lowest x, lowest z, highest x, highest z, so y and w are
            // compared with the camera's z.
            const glm::vec4& q = detail->squares[i];
            const bool inside = at.x >= q.x && at.x <= q.z && at.z >= q.y && at.z <= q.w;
            // The larger of the two axis gaps, 0 inside. For a square from 0 to 200 both ways and
            // a camera at x 260, z 50, it is 60. On a diagonal this is less than the true
            // distance, so a gap beyond the limit is certainly too far.
            const float gap = std::max({q.x - at.x, at.x - q.z, q.y - at.z, at.z - q.w, 0.0f});
            if (inside) {
                EXPECT_TRUE(detail->cells[i]->activeSelf()) << detail->cells[i]->name();
            }
            // A cell that is outside but within the draw distance is deliberately left unchecked.
            if (gap > detail->drawDistance) {
                EXPECT_FALSE(detail->cells[i]->activeSelf()) << detail->cells[i]->name();
            }
        }
    }
}

// The night follows the real-time sun and the clock, as on the other maps (the rule's hours are tested
// with theirs): without the setting the City is always in daylight; with it the evening lights the
// lamps, windows and pools.
TEST(CityNight, LampsAndWindowsLightAtNightAndNotByDay) {
    struct Case {
        int realTime;
        bool night;
    };
    // Declared outside the loop because the day and night values come from two separate games and
    // are compared after both.
    float plainSum[2] = {0.0f, 0.0f};  // a plain-coloured piece's brightness by day and by night
    for (const Case c : {Case{0, false}, Case{1, true}}) {
        SCOPED_TRACE(c.realTime);
        DriveGame game;
        // Must be set before the City is entered, so that the scene starts under this setting.
        game.data().SetInt("LRealTime", c.realTime);
        game.Enter("City");
        // The clock is the machine's: the evening is brought on as the clock would bring it.
        if (c.night) game.Run("call CityLights.ShowNight");
        auto* lights = game.engine.FindObjectOfType<content::city::CityLights>();
        ASSERT_NE(lights, nullptr);
        EXPECT_EQ(lights->isNight, c.night);
        ASSERT_FALSE(lights->night.empty());
        // Each object in this list must carry a light, and both the object and its light have to
        // follow the night.
        for (engine::GameObject* object : lights->night) {
            EXPECT_EQ(object->activeInHierarchy(), c.night) << object->name();
            auto* lamp = object->GetComponent<engine::Light>();
            ASSERT_NE(lamp, nullptr);
            EXPECT_EQ(lamp->enabled(), c.night);
        }
        // By day this sun is switched off, so an ordinary search for active objects would not do.
        engine::GameObject* realSun = game.engine.FindIncludingInactive("RealTimeSun");
        ASSERT_NE(realSun, nullptr);
        EXPECT_EQ(realSun->activeSelf(), c.realTime == 1);
        if (c.night) {
            // The real-time sun is active at night yet gives no light, so activity and brightness
            // are checked separately.
            EXPECT_EQ(realSun->GetComponent<engine::Light>()->intensity, 0.0f);
        }
        // The unlit dressing darkens with the night; what glows does not.
        engine::GameObject* walls = game.engine.Find("CityDressing/Cell2_2/Solid0");
        ASSERT_NE(walls, nullptr);
        EXPECT_EQ(walls->GetComponent<engine::MeshRenderer>()->material()->GetTexture("_MainTex"),
                  c.night ? content::city::kAtlasNight : content::city::kAtlas);
        engine::GameObject* paving = game.engine.Find("CityDressing/Cell2_2/Ground0");
        ASSERT_NE(paving, nullptr);
        const engine::Color plain = paving->GetComponent<engine::MeshRenderer>()->material()->color();
        // Adding the three channels gives one brightness to compare: a day sum of 2.4 needs a
        // night sum below 1.2.
        plainSum[c.night ? 1 : 0] = plain.r + plain.g + plain.b;
        // A glowing piece keeps its full red channel in both cases, while the paving above has to
        // darken.
        EXPECT_FLOAT_EQ(lights->night.front()->GetComponent<engine::MeshRenderer>()->material()->color().r,
                        1.0f);
        const float sun = game.engine.Find("Sun")->GetComponent<engine::Light>()->intensity;
        if (c.night)
            EXPECT_LT(sun, 0.5f);
        else
            EXPECT_FLOAT_EQ(sun, 1.0f);
    }
    EXPECT_GT(plainSum[0], 0.0f);
    EXPECT_LT(plainSum[1], 0.5f * plainSum[0]);
}

}  // namespace
