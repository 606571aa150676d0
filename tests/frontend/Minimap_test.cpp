#include <gtest/gtest.h>
#include <imgui.h>
#include <stb_image.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/minimap/MapItem.h"
#include "engine/minimap/MinimapView.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "frontend/Frontend.h"
#include "frontend/ui/MinimapOverlay.h"
#include "frontend/ui/MinimapPicture.h"
#include "frontend/ui/UiFonts.h"
#include "frontend/ui/UiLayer.h"
#include "tests/frontend/WindowShot.h"

namespace frontend {
namespace {

constexpr ImU32 kRed = IM_COL32(255, 0, 0, 255);
constexpr ImU32 kBlue = IM_COL32(0, 0, 255, 255);
constexpr ImU32 kGreen = IM_COL32(0, 255, 0, 255);
constexpr ImU32 kPlayerArrow = IM_COL32(255, 255, 255, 255);

// What one call of the overlay put into a draw list.
struct Drawn {
    std::vector<ImDrawVert> vertices;
    std::vector<ImVec4> clipRects;

    // Centre and extent of the opaque vertices of one colour (anti-aliasing fringes are transparent).
    struct Box {
        int count = 0;
        ImVec2 min{1e9f, 1e9f}, max{-1e9f, -1e9f};
        ImVec2 centre() const { return {(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f}; }
    };
    Box Of(ImU32 colour) const {
        Box box;
        for (const ImDrawVert& v : vertices)
            if (v.col == colour) {
                ++box.count;
                box.min = ImVec2(std::min(box.min.x, v.pos.x), std::min(box.min.y, v.pos.y));
                box.max = ImVec2(std::max(box.max.x, v.pos.x), std::max(box.max.y, v.pos.y));
            }
        return box;
    }
};

// A small world with a player object and a minimap view, drawn into ImGui draw lists on the CPU.
class MinimapOverlayTest : public testing::Test {
protected:
    MinimapOverlayTest() : ui(fonts) {
        ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        io.DisplaySize = ImVec2(1280, 720);
        io.DeltaTime = 1.0f / 60.0f;
        unsigned char* pixels = nullptr;
        int w = 0, h = 0;
        io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
        ui.SetViewport(1280, 720, 1280, 720);
        player = engine.CreateGameObject("Player");
    }
    ~MinimapOverlayTest() override { ImGui::DestroyContext(); }

    engine::MinimapView* AddView(engine::GameObject* parent = nullptr) {
        engine::GameObject* o = parent ? parent->CreateChild("Minimap") : engine.CreateGameObject("Minimap");
        auto* v = o->AddComponent<engine::MinimapView>();
        v->target = player;
        v->worldRadius = 80.0f;
        v->rotateWithTarget = false;
        return v;
    }
    engine::MapItem* Item(const char* name, glm::vec3 at, ImU32 colour, const char* icon = "dot") {
        engine::GameObject* o = engine.CreateGameObject(name);
        o->transform()->SetPosition(at);
        auto* item = o->AddComponent<engine::MapItem>();
        ImVec4 c = ImGui::ColorConvertU32ToFloat4(colour);
        item->iconColor = engine::Color(c.x, c.y, c.z, c.w);
        item->icon = icon;
        return item;
    }
    Drawn Draw() {
        ImGui::NewFrame();
        ImDrawList list(ImGui::GetDrawListSharedData());
        list._ResetForNewFrame();
        list.PushTextureID(ImGui::GetIO().Fonts->TexID);
        list.PushClipRectFullScreen();
        DrawMinimapOverlay(engine, list, ui);
        Drawn drawn;
        drawn.vertices.assign(list.VtxBuffer.begin(), list.VtxBuffer.end());
        for (const ImDrawCmd& cmd : list.CmdBuffer)
            if (cmd.ElemCount > 0) drawn.clipRects.push_back(cmd.ClipRect);
        ImGui::EndFrame();
        return drawn;
    }
    static void ExpectAllClippedTo(const Drawn& drawn, const MinimapRect& rect) {
        ASSERT_FALSE(drawn.clipRects.empty());
        for (const ImVec4& clip : drawn.clipRects) {
            EXPECT_GE(clip.x, rect.min.x);
            EXPECT_GE(clip.y, rect.min.y);
            EXPECT_LE(clip.z, rect.max.x);
            EXPECT_LE(clip.w, rect.max.y);
        }
    }

    engine::Engine engine;
    UiFonts fonts;  // not loaded: the overlay draws no text
    UiLayer ui;
    engine::GameObject* player = nullptr;
};

TEST_F(MinimapOverlayTest, DrawsNothingWithoutAShownView) {
    Item("Police", {0, 0, 20}, kBlue);
    EXPECT_TRUE(Draw().vertices.empty()) << "a scene without a minimap";

    engine::MinimapView* view = AddView();
    view->visible = false;
    EXPECT_TRUE(Draw().vertices.empty()) << "a hidden view";
    view->visible = true;
    view->SetEnabled(false);
    EXPECT_TRUE(Draw().vertices.empty()) << "a disabled view";
    view->SetEnabled(true);
    view->gameObject()->SetActive(false);
    EXPECT_TRUE(Draw().vertices.empty()) << "a view on an inactive object";
    view->gameObject()->SetActive(true);
    EXPECT_FALSE(Draw().vertices.empty());
}

TEST_F(MinimapOverlayTest, WithoutAUiRectTheMapIsASquareInTheTopLeftCorner) {
    engine::MinimapView* view = AddView();
    Item("Far", {0, 0, 500}, kRed)->clampToEdge = true;
    MinimapRect rect = PlaceMinimap(*view, engine, ui);
    EXPECT_NEAR(rect.max.x - rect.min.x, rect.max.y - rect.min.y, 0.5f);
    EXPECT_GT(rect.max.x - rect.min.x, 100.0f);
    EXPECT_GE(rect.min.x, 0.0f);
    EXPECT_GE(rect.min.y, 0.0f);
    EXPECT_LT(rect.max.x, 640.0f);
    EXPECT_LT(rect.max.y, 360.0f);
    Drawn drawn = Draw();
    ExpectAllClippedTo(drawn, rect);
    // The clamped pickup stays whole inside the frame, at its top edge.
    Drawn::Box far = drawn.Of(kRed);
    ASSERT_GT(far.count, 0);
    EXPECT_GE(far.min.y, rect.min.y);
    EXPECT_LT(far.centre().y, rect.min.y + 20.0f);
}

TEST_F(MinimapOverlayTest, AViewWithAUiRectFillsItsRect) {
    engine::GameObject* canvas = engine.CreateGameObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    engine::RectTransform::Ensure(*canvas);
    engine::MinimapView* view = AddView(canvas);
    // Lower-right corner: x 930..1130, y 150..350 in reference pixels (y up); the canvas scale is 1.
    engine::RectTransform::Ensure(*view->gameObject()).Place({1, 0}, {-150, 150}, {200, 200});
    MinimapRect rect = PlaceMinimap(*view, engine, ui);
    EXPECT_NEAR(rect.min.x, 930.0f, 0.01f);
    EXPECT_NEAR(rect.max.x, 1130.0f, 0.01f);
    EXPECT_NEAR(rect.min.y, 720.0f - 350.0f, 0.01f);
    EXPECT_NEAR(rect.max.y, 720.0f - 150.0f, 0.01f);
    Item("Ahead", {0, 0, 40}, kRed);
    ExpectAllClippedTo(Draw(), rect);
}

TEST_F(MinimapOverlayTest, IconsSitWhereTheViewPutsThemAndTurnWithThePlayer) {
    engine::MinimapView* view = AddView();
    Item("Pickup", {0, 0, 40}, kRed);   // half way up the map
    Item("Police", {40, 0, 0}, kBlue);  // world +X: the left of a car facing +Z
    MinimapRect rect = PlaceMinimap(*view, engine, ui);
    const ImVec2 centre((rect.min.x + rect.max.x) * 0.5f, (rect.min.y + rect.max.y) * 0.5f);
    const float half = (rect.max.x - rect.min.x) * 0.5f;

    Drawn drawn = Draw();
    EXPECT_NEAR(drawn.Of(kRed).centre().x, centre.x, 1.0f);
    EXPECT_NEAR(drawn.Of(kRed).centre().y, centre.y - 0.5f * half, 1.0f);
    EXPECT_NEAR(drawn.Of(kBlue).centre().x, centre.x - 0.5f * half, 1.0f);
    EXPECT_NEAR(drawn.Of(kBlue).centre().y, centre.y, 1.0f);
    // The player's arrow at the centre, pointing up the map (its tip above the centre).
    Drawn::Box arrow = drawn.Of(kPlayerArrow);
    ASSERT_GT(arrow.count, 0);
    EXPECT_NEAR(arrow.centre().x, centre.x, 1.0f);
    EXPECT_LT(arrow.min.y, centre.y - 3.0f);

    // Turning with the player, who now faces +X: the police car is ahead, up the map.
    view->rotateWithTarget = true;
    player->transform()->SetEulerAngles({0, 90, 0});
    drawn = Draw();
    EXPECT_NEAR(drawn.Of(kBlue).centre().x, centre.x, 1.0f);
    EXPECT_NEAR(drawn.Of(kBlue).centre().y, centre.y - 0.5f * half, 1.0f);
    // The arrow still points up the map.
    EXPECT_NEAR(drawn.Of(kPlayerArrow).centre().x, centre.x, 1.0f);

    // A hidden item is not drawn; a recoloured one is drawn in its new colour.
    engine.Find("Pickup")->GetComponent<engine::MapItem>()->Hide();
    engine.Find("Police")->GetComponent<engine::MapItem>()->SetIconColor(engine::Color(0, 1, 0, 1));
    drawn = Draw();
    EXPECT_EQ(drawn.Of(kRed).count, 0);
    EXPECT_EQ(drawn.Of(kBlue).count, 0);
    EXPECT_GT(drawn.Of(kGreen).count, 0);
}

TEST_F(MinimapOverlayTest, BlocksAreDrawnAsTheFootprintOfTheirBox) {
    engine::MinimapView* view = AddView();
    // A 20 × 40 m block 40 m behind the player, drawn with its object's box.
    engine::MapItem* block = Item("Block", {0, 0, -40}, kGreen, "block");
    block->gameObject()->AddComponent<engine::MeshRenderer>()->shape.size = {20.0f, 3.0f, 40.0f};
    MinimapRect rect = PlaceMinimap(*view, engine, ui);
    const ImVec2 centre((rect.min.x + rect.max.x) * 0.5f, (rect.min.y + rect.max.y) * 0.5f);
    const float half = (rect.max.x - rect.min.x) * 0.5f;

    Drawn::Box box = Draw().Of(kGreen);
    ASSERT_GT(box.count, 0);
    EXPECT_NEAR(box.max.x - box.min.x, 20.0f / 80.0f * half, 1.5f);
    EXPECT_NEAR(box.max.y - box.min.y, 40.0f / 80.0f * half, 1.5f);
    EXPECT_NEAR(box.centre().y, centre.y + 0.5f * half, 1.0f);

    // Turned a quarter: the footprint lies across the map.
    block->transform()->SetEulerAngles({0, 90, 0});
    box = Draw().Of(kGreen);
    EXPECT_NEAR(box.max.x - box.min.x, 40.0f / 80.0f * half, 1.5f);
    EXPECT_NEAR(box.max.y - box.min.y, 20.0f / 80.0f * half, 1.5f);
}

TEST_F(MinimapOverlayTest, ABlockReachingIntoTheMapIsDrawnAndOneWhollyBeyondItIsNot) {
    AddView();
    // 80 m is the map's edge: one block straddles it, the other lies well past it.
    Item("Straddling", {0, 0, 85}, kGreen, "block")
        ->gameObject()
        ->AddComponent<engine::MeshRenderer>()
        ->shape.size = {20.0f, 3.0f, 20.0f};
    Item("Beyond", {0, 0, -200}, kRed, "block")
        ->gameObject()
        ->AddComponent<engine::MeshRenderer>()
        ->shape.size = {20.0f, 3.0f, 20.0f};
    const Drawn drawn = Draw();
    EXPECT_GT(drawn.Of(kGreen).count, 0);
    EXPECT_EQ(drawn.Of(kRed).count, 0);
}

// The roads and blocks painted into the picture a frame draws them from.
struct Painted {
    MinimapPicture::Image image;
    std::uint32_t At(glm::vec2 world) const {
        const glm::vec2 t = (world - image.origin) * image.texelsPerMetre;
        return image.pixels[static_cast<std::size_t>(t.y) * image.width + static_cast<std::size_t>(t.x)];
    }
    static int Alpha(std::uint32_t texel) { return (texel >> IM_COL32_A_SHIFT) & 0xFF; }
};
MinimapPicture::Area Square(glm::vec2 lo, glm::vec2 hi, ImU32 colour) {
    return {{{lo.x, lo.y}, {hi.x, lo.y}, {hi.x, hi.y}, {lo.x, hi.y}}, colour};
}

TEST(MinimapPictureTest, AreasArePaintedWhereTheyLieLaterOnesOverEarlierOnes) {
    const MinimapPicture::Area areas[] = {
        Square({0, 0}, {20, 40}, kGreen),
        // Overlapping the first one's top; given clockwise.
        {{{10, 30}, {10, 50}, {30, 50}, {30, 30}}, kRed},
        // A diamond (a square turned 45°) round (60, 10).
        {{{60, 0}, {70, 10}, {60, 20}, {50, 10}}, kBlue},
    };
    const Painted p{MinimapPicture::Paint(areas, 2.0f)};
    EXPECT_FLOAT_EQ(p.image.texelsPerMetre, 2.0f);
    EXPECT_EQ(p.image.width, 70 * 2 + 4) << "the extent and a margin of two texels each side";
    EXPECT_EQ(p.image.height, 50 * 2 + 4);
    struct Case {
        glm::vec2 at;
        ImU32 expected;
        const char* what;
    } cases[] = {
        {{5, 5}, kGreen, "inside the first"},
        {{15, 35}, kRed, "where the second covers the first"},
        {{25, 45}, kRed, "the second alone"},
        {{60, 10}, kBlue, "the diamond's centre"},
    };
    for (const Case& c : cases) EXPECT_EQ(p.At(c.at), c.expected) << c.what;
    for (glm::vec2 empty : {glm::vec2(25, 5), glm::vec2(52, 2), glm::vec2(68, 18)})
        EXPECT_EQ(Painted::Alpha(p.At(empty)), 0) << "outside every area: " << empty.x << "," << empty.y;
    // An edge through a texel's middle: half covered, and the ground next to an area takes its colour
    // (the smoothing does not darken it).
    const MinimapPicture::Area half[] = {Square({0, 0}, {10.25f, 10}, kGreen)};
    const Painted q{MinimapPicture::Paint(half, 2.0f)};
    EXPECT_NEAR(Painted::Alpha(q.At({10.2f, 5})), 128, 20);
    EXPECT_EQ(Painted::Alpha(q.At({10.7f, 5})), 0);
    EXPECT_EQ(q.At({10.7f, 5}) & ~IM_COL32_A_MASK, kGreen & ~IM_COL32_A_MASK);
}

TEST(MinimapPictureTest, ALargeMapIsPaintedCoarserToFitAndNoAreasPaintNothing) {
    const MinimapPicture::Area wide[] = {Square({-2000, 0}, {2000, 100}, kGreen)};
    const MinimapPicture::Image image = MinimapPicture::Paint(wide, 2.0f, 1024);
    EXPECT_LE(image.width, 1024);
    EXPECT_LT(image.texelsPerMetre, 0.26f);
    EXPECT_TRUE(MinimapPicture::Paint({}, 2.0f).pixels.empty());
}

TEST(MinimapPictureTest, TheRoundIconIsAWhiteDiscInABlackRing) {
    const std::vector<std::uint32_t> disc = MinimapPicture::PaintDisc(64, 5.0f);
    auto at = [&](int x, int y) {
        return disc[static_cast<std::size_t>(y) * 64 + static_cast<std::size_t>(x)];
    };
    EXPECT_EQ(at(32, 32), IM_COL32(255, 255, 255, 255)) << "the middle takes the icon's colour";
    EXPECT_EQ(at(32, 3), IM_COL32(0, 0, 0, 255)) << "the ring, whatever the colour";
    EXPECT_EQ(Painted::Alpha(at(1, 1)), 0) << "outside the disc";
}

// The same overlay in a real window: its pixels stay inside its square.
class MinimapWindowTest : public testing::Test {
protected:
    void SetUp() override {
        if (!DisplayAvailable()) GTEST_SKIP() << "no display (the test runs under xvfb-run from CTest)";
        dir = windowshot::MakeFolder("minimap");
        windowshot::AddMainCamera(engine, engine::Color(0.1f, 0.1f, 0.1f, 1));
        player = engine.CreateGameObject("Player");
        player->transform()->SetPosition({0, -50, 0});  // out of the camera's sight
    }
    void TearDown() override {
        if (!dir.empty()) std::filesystem::remove_all(dir);
    }
    // The window's pixels, read as the overlay's background or its red.
    struct Shot {
        windowshot::Shot s;
        bool IsBackground(int x, int y) const {
            const unsigned char* p = s.At(x, y);
            return std::abs(p[0] - 26) < 10 && std::abs(p[1] - 26) < 10 && std::abs(p[2] - 26) < 10;
        }
        bool IsRed(int x, int y) const {
            const unsigned char* p = s.At(x, y);
            return p[0] > 200 && p[1] < 60 && p[2] < 60;
        }
    };
    Shot Run() { return Shot{windowshot::RunAndShoot(engine, dir)}; }

    engine::Engine engine;
    engine::GameObject* player = nullptr;
    std::filesystem::path dir;
};

TEST_F(MinimapWindowTest, TheMapIsDrawnInItsSquareOnlyAndNotWithoutAView) {
    engine::GameObject* itemObject = engine.CreateGameObject("Pickup");
    itemObject->transform()->SetPosition({0, -50, 40});
    auto* item = itemObject->AddComponent<engine::MapItem>();
    item->iconColor = engine::Color(1, 0, 0, 1);
    item->iconSize = 24.0f;

    Shot none = Run();
    ASSERT_TRUE(none.s.rgb);
    for (int y = 0; y < 360; y += 7)
        for (int x = 0; x < 640; x += 7) ASSERT_TRUE(none.IsBackground(x, y)) << x << "," << y;

    auto* view = engine.CreateGameObject("Minimap")->AddComponent<engine::MinimapView>();
    view->target = player;
    view->rotateWithTarget = false;
    Shot shot = Run();
    ASSERT_TRUE(shot.s.rgb);
    ASSERT_EQ(shot.s.width, 1280);
    ASSERT_EQ(shot.s.height, 720);

    UiFonts fonts;
    UiLayer ui(fonts);
    ui.SetViewport(1280, 720, 1280, 720);
    MinimapRect rect = PlaceMinimap(*view, engine, ui);
    const int cx = static_cast<int>((rect.min.x + rect.max.x) * 0.5f);
    const int half = static_cast<int>((rect.max.x - rect.min.x) * 0.5f);
    // The pickup, 40 of the 80 metres ahead: red half way up from the centre.
    EXPECT_TRUE(shot.IsRed(cx, static_cast<int>((rect.min.y + rect.max.y) * 0.5f) - half / 2));
    // The blocks come from the map's picture: a green one 40 m to the player's left (world +X) and
    // 40 m behind, a blue one 40 m to the right, each where the map shows it.
    const int cy = static_cast<int>((rect.min.y + rect.max.y) * 0.5f);
    for (const auto& [name, at, colour] :
         {std::tuple{"Left", glm::vec3(40, -50, -40), engine::Color(0, 1, 0, 1)},
          std::tuple{"Right", glm::vec3(-40, -50, 0), engine::Color(0, 0, 1, 1)}}) {
        engine::GameObject* block = engine.CreateGameObject(name);
        block->transform()->SetPosition(at);
        auto* area = block->AddComponent<engine::MapItem>();
        area->icon = "block";
        area->iconColor = colour;
        block->AddComponent<engine::MeshRenderer>()->shape.size = {16.0f, 3.0f, 16.0f};
    }
    Shot blocks = Run();
    ASSERT_TRUE(blocks.s.rgb);
    const unsigned char* left = blocks.s.At(cx - half / 2, cy + half / 2);
    const unsigned char* right = blocks.s.At(cx + half / 2, cy);
    EXPECT_TRUE(left[1] > 200 && left[0] < 60 && left[2] < 60)
        << int(left[0]) << "," << int(left[1]) << "," << int(left[2]);
    EXPECT_TRUE(right[2] > 200 && right[0] < 60 && right[1] < 60)
        << int(right[0]) << "," << int(right[1]) << "," << int(right[2]);
    // Inside the square the map's own ground; outside it the camera's background everywhere.
    EXPECT_FALSE(shot.IsBackground(static_cast<int>(rect.min.x) + 10, static_cast<int>(rect.max.y) - 10));
    for (int y = 0; y < 720; y += 5)
        for (int x = 0; x < 1280; x += 5) {
            bool inside =
                x >= rect.min.x - 1 && x <= rect.max.x + 1 && y >= rect.min.y - 1 && y <= rect.max.y + 1;
            if (!inside) {
                ASSERT_TRUE(shot.IsBackground(x, y)) << x << "," << y;
            }
        }
}

}  // namespace
}  // namespace frontend
