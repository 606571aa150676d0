#include <gtest/gtest.h>

#include <string>

#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "tests/content/drive/DriveGame.h"
#include "tests/support/ScreenLayout.h"

namespace {

using layouttest::Describe;

// What a driver can press on each map, driving and with the pause menu open, fits the screen, no two
// buttons lie on each other and none on the minimap, at 4:3, 16:9 and 21:9.
TEST(MapLayout, EveryMapsButtonsFitAndNothingOverlaps) {
    for (const char* map : {"City", "Airport", "Parking"}) {
        drivetest::DriveGame game;
        game.Enter(map);
        layouttest::ExpectLaidOut(game.engine, std::string(map) + " driving");

        engine::GameObject* minimap = game.engine.Find("Minimap/View");
        ASSERT_NE(minimap, nullptr) << map;
        for (const layouttest::ScreenSize size : layouttest::kSizes) {
            engine::Screen::Of(game.engine).width = size.width;
            engine::Screen::Of(game.engine).height = size.height;
            const engine::Rect map_rect = minimap->GetComponent<engine::RectTransform>()->ScreenRect();
            for (const layouttest::Widget& widget : layouttest::ReachableWidgets(game.engine))
                EXPECT_FALSE(layouttest::Overlap(widget.rect, map_rect))
                    << map << " at " << size.width << "x" << size.height << ": " << widget.path << " "
                    << Describe(widget.rect) << " lies on the minimap " << Describe(map_rect);
        }
        engine::Screen::Of(game.engine).width = 1280;
        engine::Screen::Of(game.engine).height = 720;

        game.Run("click StopGameCanvas/StopGameButton\nframes 2");
        ASSERT_TRUE(game.Active("StopGameCanvas/StopGamePanel")) << map;
        layouttest::ExpectLaidOut(game.engine, std::string(map) + " paused");
    }
}

}  // namespace
