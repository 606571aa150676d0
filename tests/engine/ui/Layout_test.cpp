/*
 * Checks where UI rectangles end up on screen, which widget lies under a point, and how a scroll
 * view moves its content. The tests build small trees with the UiWorld helpers, then read the
 * results back through ScreenRect, UI::WidgetAt and ScrollRect. Coordinates are reference pixels
 * with y growing upward, so they equal screen pixels until a test enlarges the screen.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "tests/engine/ui/UiWorld.h"

namespace engine {
namespace {

using testing::UiWorld;

TEST(RectTransformTest, LaysOutThroughTheParentChain) {
    struct Case {
        const char* name;
        glm::vec2 anchorMin, anchorMax, pivot, position, size;
        Rect expected;  // inside a 200×100 parent at (100, 50)
    };
    // Anchors pick a part of the parent, the size is added to that part, and the pivot says which
    // point of the box sits at the position. Top-right: the anchor is (300, 150), the position
    // moves it to (295, 145), and the pivot at the box's own corner puts its lower-left at (275,
    // 135). Stretched: 200×100 plus (-20, -10) gives 180×90, centred at (110, 55).
    for (const Case& c : std::vector<Case>{
             {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {20, 10}, {190, 95, 20, 10}},
             {"lower-left corner", {0, 0}, {0, 0}, {0, 0}, {5, 6}, {20, 10}, {105, 56, 20, 10}},
             {"top-right, pivot there", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {20, 10}, {275, 135, 20, 10}},
             {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {110, 55, 180, 90}},
             {"left column", {0, 0}, {0.5f, 1}, {0, 0.5f}, {0, 0}, {0, 0}, {100, 50, 100, 100}},
         }) {
        UiWorld w;
        GameObject* canvas = w.MakeCanvas("C");
        GameObject* parent = UiWorld::MakeBox(*canvas, "P", {100, 50}, {200, 100});
        // An object without a RectTransform in between does not count.
        GameObject* plain = parent->CreateChild("Group");
        RectTransform& rt = RectTransform::Ensure(*plain->CreateChild("X"));
        rt.anchorMin = c.anchorMin;
        rt.anchorMax = c.anchorMax;
        rt.pivot = c.pivot;
        rt.anchoredPosition = c.position;
        rt.sizeDelta = c.size;
        EXPECT_EQ(rt.ScreenRect(), c.expected) << c.name;
    }
}

TEST(RectTransformTest, TheCanvasCoversTheScaledScreen) {
    UiWorld w;
    GameObject* canvas = w.MakeCanvas("C");
    EXPECT_EQ(canvas->GetComponent<RectTransform>()->ScreenRect(), (Rect{0, 0, 1280, 720}));
    engine::Screen::Of(w.engine).width = 2560;
    engine::Screen::Of(w.engine).height = 1440;
    // 2560×1440 is twice 1280×720 both ways, so the factor is 2 and the rectangle in reference
    // pixels stays as it was.
    EXPECT_FLOAT_EQ(canvas->GetComponent<Canvas>()->ScaleFactor(), 2.0f);
    EXPECT_EQ(canvas->GetComponent<RectTransform>()->ScreenRect(), (Rect{0, 0, 1280, 720}));
    // A wider screen makes the canvas wider in reference pixels (height and width blended).
    engine::Screen::Of(w.engine).width = 2560;
    engine::Screen::Of(w.engine).height = 720;
    Rect wide = canvas->GetComponent<RectTransform>()->ScreenRect();
    // Compares only the shape, about 3.56 against 1.78, so the check does not depend on how height
    // and width are weighted.
    EXPECT_GT(wide.width / wide.height, 1280.0f / 720.0f);
}

TEST(WidgetAtTest, FindsTheTopmostRaycastTarget) {
    UiWorld w;
    GameObject* back = w.MakeCanvas("Back", 0);
    GameObject* front = w.MakeCanvas("Front", 5);
    GameObject* under = UiWorld::MakeBox(*back, "Under", {0, 0}, {400, 400});
    GameObject* first = UiWorld::MakeBox(*under, "First", {10, 10}, {100, 100});
    GameObject* second = UiWorld::MakeBox(*under, "Second", {50, 50}, {100, 100});
    second->AddComponent<Button>();
    // Has no Image: the Text added next is what catches the pointer. The Button sits on the
    // parent, so the hit has to look upward for its selectable.
    GameObject* label = UiWorld::MakeBox(*second, "Label", {0, 0}, {100, 100}, false);
    label->AddComponent<Text>();
    GameObject* ghost = UiWorld::MakeBox(*back, "Ghost", {0, 0}, {1280, 720});
    // Ghost is the last child of Back and covers the screen, so it would win over Under and its
    // children if it caught the pointer.
    ghost->GetComponent<Image>()->raycastTarget = false;
    GameObject* popup = UiWorld::MakeBox(*front, "Popup", {300, 300}, {200, 200});
    GameObject* hiddenPopup = UiWorld::MakeBox(*front, "Hidden", {0, 0}, {1280, 720});
    // Fills the front canvas, so while active it would hide the whole of Back from the pointer.
    hiddenPopup->SetActive(false);

    struct Case {
        glm::vec2 point;
        GameObject* object;
        Selectable* selectable;
    };
    // (60, 60) lies in Under, First, Second and Label at once, and the one drawn last wins. (350,
    // 350) lies in both Under and Popup, and there the canvas order decides.
    for (const Case& c : std::vector<Case>{
             {{20, 20}, first, nullptr},                         // only First (and Under below it)
             {{60, 60}, label, second->GetComponent<Button>()},  // later sibling's child on top
             {{200, 200}, under, nullptr},                       // parent where no child is
             {{350, 350}, popup, nullptr},                       // higher sort order wins
             {{900, 600}, nullptr, nullptr},                     // ghost does not catch the pointer
         }) {
        WidgetHit hit = UI::WidgetAt(w.engine, c.point);
        EXPECT_EQ(hit.object, c.object)
            << c.point.x << "," << c.point.y << " got " << (hit.object ? hit.object->path() : "nothing");
        EXPECT_EQ(hit.selectable, c.selectable);
        EXPECT_EQ(UI::IsPointerOverUI(w.engine, c.point), c.object != nullptr);
    }

    front->GetComponent<Canvas>()->sortOrder = -1;  // now behind Back
    // Popup still contains this point; only the order of the canvases has changed, and it counts
    // at the next query.
    EXPECT_EQ(UI::WidgetAt(w.engine, {350, 350}).object, under);
    // Screen pixels are scaled to reference pixels.
    engine::Screen::Of(w.engine).width = 2560;
    engine::Screen::Of(w.engine).height = 1440;
    EXPECT_EQ(UI::WidgetAt(w.engine, {40, 40}).object, first);
}

TEST(ScrollRectTest, ScrollsAndBringsItemsIntoView) {
    UiWorld w;
    GameObject* canvas = w.MakeCanvas("C");
    GameObject* view = UiWorld::MakeBox(*canvas, "View", {0, 0}, {200, 100}, false);
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    // A 1000-tall list whose top starts at the view's top.
    GameObject* content = UiWorld::MakeBox(*view, "Content", {0, -900}, {200, 1000}, false);
    scroll->content = content->GetComponent<RectTransform>();
    std::vector<GameObject*> items;
    // Item 0 is at the top of the list. Item 4 starts 500 up in the content, which is y = -900 +
    // 500 = -400 on screen, below the view.
    for (int i = 0; i < 10; ++i) {
        items.push_back(
            UiWorld::MakeBox(*content, "Item" + std::to_string(i), {0, 900.0f - 100.0f * i}, {200, 100}));
    }
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);  // at the top

    // 1 is the top and 0 the bottom. The content can travel 1000 - 100 = 900, so its y goes from
    // -900 to 0.
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_FLOAT_EQ(content->GetComponent<RectTransform>()->ScreenRect().y, 0.0f);  // bottom shown
    scroll->SetVerticalNormalizedPosition(5.0f);                                    // clamped
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);

    // The clamped call left the content at -900, so it has to rise by 400 to -500 to show item 4.
    ASSERT_TRUE(scroll->ScrollTo(*items[4]->GetComponent<RectTransform>()));
    Rect item = items[4]->GetComponent<RectTransform>()->ScreenRect();
    EXPECT_NEAR(item.y, 0.0f, 1e-3);  // brought up from below: its bottom at the view's bottom
    // With the content at -500, item 1 spans 300 to 400, so the content comes down by 300.
    ASSERT_TRUE(scroll->ScrollTo(*items[1]->GetComponent<RectTransform>()));
    item = items[1]->GetComponent<RectTransform>()->ScreenRect();
    EXPECT_NEAR(item.yMax(), 100.0f, 1e-3);  // brought down from above: its top at the view's top
    EXPECT_FLOAT_EQ(content->GetComponent<RectTransform>()->ScreenRect().x, 0.0f);  // horizontal off
}

}  // namespace
}  // namespace engine
