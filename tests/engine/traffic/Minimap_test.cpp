/*
 * Places items around a target on the ground plane and checks the icons the view builds from them.
 * Icon positions are offsets divided by worldRadius, x to the right and y up the map, so 1 is the
 * edge. The list is a snapshot, so it is fetched again after changes.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/minimap/MapItem.h"
#include "engine/minimap/MinimapView.h"

namespace engine {
namespace {

class MinimapTest : public ::testing::Test {
protected:
    // Declared first because centre and view are initialised from it, in declaration order.
    Engine engine;
    GameObject* centre = engine.CreateGameObject("Player");
    MinimapView* view = engine.CreateGameObject("Minimap")->AddComponent<MinimapView>();

    MapItem* Item(const char* name, glm::vec3 at) {
        GameObject* o = engine.CreateGameObject(name);
        o->transform()->SetPosition(at);
        return o->AddComponent<MapItem>();
    }
    // The result points into the given vector and must not outlive it; null means the item has no
    // icon.
    const MinimapIcon* Find(const std::vector<MinimapIcon>& icons, const MapItem* item) {
        for (const auto& i : icons)
            if (i.item == item) return &i;
        return nullptr;
    }
};

TEST_F(MinimapTest, IconsAreShownHiddenColouredAndPlacedAroundTheTarget) {
    view->target = centre;
    view->worldRadius = 100.0f;
    view->rotateWithTarget = false;
    MapItem* ahead = Item("Pickup", {0, 0, 50});
    MapItem* left = Item("Police", {50, 0, 0});  // world +X is the left of a car facing +Z
    // Beyond the radius of 100: clamping pins this one to y = 1, while the unclamped one at 300 is
    // left out.
    MapItem* far = Item("Far", {0, 0, 500});
    far->clampToEdge = true;
    MapItem* gone = Item("Gone", {0, 0, 300});

    auto icons = view->Icons();
    ASSERT_NE(Find(icons, ahead), nullptr);
    EXPECT_NEAR(Find(icons, ahead)->position.y, 0.5f, 1e-4f);
    EXPECT_NEAR(Find(icons, left)->position.x, -0.5f, 1e-4f);
    ASSERT_NE(Find(icons, far), nullptr);
    EXPECT_TRUE(Find(icons, far)->atEdge);
    EXPECT_NEAR(Find(icons, far)->position.y, 1.0f, 1e-4f);
    EXPECT_EQ(Find(icons, gone), nullptr);  // out of range

    ahead->Hide();
    left->SetIconColor(Color{1, 0, 0, 1});
    icons = view->Icons();
    EXPECT_EQ(Find(icons, ahead), nullptr);
    EXPECT_EQ(Find(icons, left)->color.r, 1.0f);
    EXPECT_EQ(Find(icons, left)->color.g, 0.0f);
    ahead->Show();
    EXPECT_NE(Find(view->Icons(), ahead), nullptr);

    // Turning with the target: facing +X, the point ahead of the car is up the map.
    view->rotateWithTarget = true;
    // Yaw 90 turns the facing from +Z to +X, so the item at x = 50 now sits 50 / 100 = 0.5 up.
    centre->transform()->SetEulerAngles({0, 90, 0});
    EXPECT_NEAR(Find(view->Icons(), left)->position.y, 0.5f, 1e-4f);

    engine.Destroy(left->gameObject());
    engine.Tick(1.0f / 60.0f);
    EXPECT_EQ(view->Icons().size(), 2u);  // the pickup and the clamped far one
    // Takes away the map item alone: its object is still found afterwards, but its icon is gone.
    far->DestroyItem();
    engine.Tick(1.0f / 60.0f);
    EXPECT_NE(engine.Find("Far"), nullptr);
    EXPECT_EQ(view->Icons().size(), 1u);
}

}  // namespace
}  // namespace engine
