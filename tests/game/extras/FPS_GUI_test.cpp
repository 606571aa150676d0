/*
 * Checks the frame rate label: how its number is rounded, when it counts or reports a pause, and
 * where it is drawn. The label is refreshed at intervals, so the tests run a batch of frames
 * before they read it. Frames last a sixtieth of a second unless a test passes another length.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/extras/FPS_GUI.h"
#include "tests/support/HeadlessWorld.h"

namespace {

using game::FPS_GUI;

TEST(FPS_GUI, TheCountIsRoundedHalfToEven) {
    // Exact ties go to the even neighbour, so 62.5 gives 62 but 63.5 gives 64. The rows at 62.4999
    // and 62.5001 show that anything off the tie rounds to the nearest number.
    const struct {
        double fps;
        const char* text;
    } cases[] = {{60.0, "FPS : 60"},    {59.6, "FPS : 60"},    {62.5, "FPS : 62"},
                 {63.5, "FPS : 64"},    {0.5, "FPS : 0"},      {1.5, "FPS : 2"},
                 {62.4999, "FPS : 62"}, {62.5001, "FPS : 63"}, {144.0, "FPS : 144"}};
    for (const auto& c : cases) EXPECT_EQ(FPS_GUI::FpsText(c.fps), c.text) << c.fps;
}

TEST(FPS_GUI, TheLabelCountsWhileRunningAndSaysPauseWhilePaused) {
    testsupport::HeadlessWorld w;
    auto* fps = w.engine.CreateGameObject("FPS_GUI")->AddComponent<FPS_GUI>();
    EXPECT_EQ(fps->label, "");
    // Ten frames take about 0.17 s.
    w.Frames(10);  // past the first 0.1 s
    EXPECT_EQ(fps->label, "FPS : 60");
    EXPECT_NEAR(fps->count, 60.0f, 0.01f);

    w.Frames(20, 1.0f / 30.0f);  // a slower machine
    EXPECT_EQ(fps->label, "FPS : 30");

    // Scaled time now stands still, yet the label must change, so its refresh cannot depend on
    // scaled time alone.
    w.engine.time().SetTimeScale(0.0f);
    w.Frames(40);
    EXPECT_EQ(fps->label, "::PAUSE");
    w.engine.time().SetTimeScale(0.5f);  // slow motion is not 1 either
    w.Frames(40);
    EXPECT_EQ(fps->label, "::PAUSE");
    w.engine.time().SetTimeScale(1.0f);
    w.Frames(40);
    EXPECT_EQ(fps->label, "FPS : 60");
}

TEST(FPS_GUI, TheLabelIsDrawnInTheLowerRightCornerInScreenPixels) {
    testsupport::HeadlessWorld w;
    engine::Screen::Of(w.engine).width = 1600;
    engine::Screen::Of(w.engine).height = 900;
    auto* fps = w.engine.CreateGameObject("FPS_GUI")->AddComponent<FPS_GUI>();
    w.Frames(10);
    auto* canvas = fps->gameObject()->GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    // At scale 1 canvas units are screen pixels, which the numbers below rely on.
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 1.0f);
    auto* text = fps->gameObject()->GetComponentInChildren<engine::Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "FPS : 60");
    EXPECT_EQ(text->fontSize, 25);
    EXPECT_EQ(text->color, engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(text->alignment, engine::TextAnchor::UpperLeft);
    // The text's upper left corner at (width - 120, height - 50) counted from the upper left: with y
    // up, its rectangle's top edge is 50 pixels above the bottom, and it reaches a screen beyond.
    engine::Rect rect = engine::RectTransform::Ensure(*text->gameObject()).ScreenRect();
    EXPECT_FLOAT_EQ(rect.x, 1600.0f - 120.0f);
    // With a height of 900 the bottom edge lies at 50 - 900 = -850, so the top edge is the one to
    // compare.
    EXPECT_FLOAT_EQ(rect.y + rect.height, 50.0f);
    EXPECT_FLOAT_EQ(rect.width, 1600.0f);
    EXPECT_FLOAT_EQ(rect.height, 900.0f);
}

}  // namespace
