#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UI.h"
#include "game/garage/TuningHandler.h"
#include "tests/game/garage/selection/GarageWorld.h"

namespace {

using engine::Rect;
using garagetest::GarageWorld;

struct ScreenSize {
    int width, height;
};
// 4:3, 16:9 and 21:9.
const ScreenSize kSizes[] = {{1024, 768}, {1280, 720}, {2560, 1080}};

Rect Intersection(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool Overlap(const Rect& a, const Rect& b) {
    const Rect both = Intersection(a, b);
    return both.width > 0.5f && both.height > 0.5f;  // touching edges do not count
}

std::string Describe(const Rect& r) {
    std::ostringstream out;
    out << "[" << r.x << "," << r.y << " " << r.width << "x" << r.height << "]";
    return out.str();
}

struct Widget {
    std::string path;
    Rect rect;
    Rect canvas;
};

// The widgets a player can reach on the screen now: active, interactable, inside the view of
// their scroll list, and the topmost thing under their centre (a widget under an open panel is not on this
// screen).
std::vector<Widget> ReachableWidgets(engine::Engine& engine) {
    std::vector<Widget> found;
    for (engine::Selectable* selectable : engine.FindObjectsOfType<engine::Selectable>()) {
        engine::GameObject& object = *selectable->gameObject();
        if (!selectable->IsInteractable()) continue;
        auto* transform = object.GetComponent<engine::RectTransform>();
        engine::Canvas* canvas = engine::Canvas::RootCanvasOf(object);
        if (!transform || !canvas || !canvas->enabled()) continue;
        Rect rect = transform->ScreenRect();
        for (engine::GameObject* o = object.parent(); o != nullptr; o = o->parent())
            if (auto* scroll = o->GetComponent<engine::ScrollRect>(); scroll && scroll->viewport)
                rect = Intersection(rect, scroll->viewport->ScreenRect());
        if (rect.width <= 0.5f || rect.height <= 0.5f) continue;
        const engine::WidgetHit hit = engine::UI::WidgetAt(engine, rect.center() * canvas->ScaleFactor());
        if (hit.selectable != selectable) continue;
        found.push_back({object.path(), rect, canvas->CanvasRect()});
    }
    return found;
}

// Every reachable widget inside the screen, no two on top of each other, at every screen size.
void ExpectLaidOut(GarageWorld& w, const std::string& screen) {
    for (const ScreenSize size : kSizes) {
        engine::Screen::Of(w.engine).width = size.width;
        engine::Screen::Of(w.engine).height = size.height;
        const std::string where =
            screen + " at " + std::to_string(size.width) + "x" + std::to_string(size.height);
        const std::vector<Widget> widgets = ReachableWidgets(w.engine);
        EXPECT_FALSE(widgets.empty()) << where;
        for (size_t i = 0; i < widgets.size(); ++i) {
            const Widget& a = widgets[i];
            const Rect inside = Intersection(a.rect, a.canvas);
            EXPECT_TRUE(inside.width >= a.rect.width - 0.5f && inside.height >= a.rect.height - 0.5f)
                << where << ": " << a.path << " " << Describe(a.rect) << " leaves the screen "
                << Describe(a.canvas);
            for (size_t j = i + 1; j < widgets.size(); ++j)
                EXPECT_FALSE(Overlap(a.rect, widgets[j].rect))
                    << where << ": " << a.path << " " << Describe(a.rect) << " overlaps " << widgets[j].path
                    << " " << Describe(widgets[j].rect);
        }
    }
    engine::Screen::Of(w.engine).width = 1280;
    engine::Screen::Of(w.engine).height = 720;
}

Rect RectOf(GarageWorld& w, const std::string& path) {
    engine::GameObject* object = w.engine.FindIncludingInactive(path);
    if (!object) ADD_FAILURE() << "no " << path;
    auto* transform = object ? object->GetComponent<engine::RectTransform>() : nullptr;
    return transform ? transform->ScreenRect() : Rect{};
}

constexpr char kUi[] = "Canvas/GarageUI/";

std::string Click(const std::string& leaf) {
    return "click " + std::string(kUi) + leaf + "\n";
}

struct GarageLayout : ::testing::Test {
    GarageWorld w;
    void SetUp() override { ASSERT_EQ(w.Boot(), ""); }
    // Opens a screen from the garage's overview (by script), checks it, and goes back (by script).
    void Check(const std::string& screen, const std::string& open, const std::string& close) {
        ASSERT_EQ(w.Run(open + "wait 4\n"), "") << screen;
        ExpectLaidOut(w, screen);
        ASSERT_EQ(w.Run(close + "wait 4\n"), "") << screen;
    }
};

TEST_F(GarageLayout, TheFirstRunQuestionsLeaveTheCarCardFree) {
    // The name question of a first run, and a server announcement over it.
    ASSERT_EQ(w.Run("active Canvas/GarageUI/Online/PlayerNamePanel\n"), "1\n");
    ExpectLaidOut(w, "name question");
    for (const ScreenSize size : kSizes) {
        engine::Screen::Of(w.engine).width = size.width;
        engine::Screen::Of(w.engine).height = size.height;
        const Rect card = RectOf(w, "Canvas/GarageUI/CarInfo");
        EXPECT_FALSE(Overlap(RectOf(w, "Canvas/GarageUI/Online/PlayerNamePanel"), card)) << size.width;
        EXPECT_FALSE(Overlap(RectOf(w, "Canvas/GarageUI/Online/AdminPanel"), card)) << size.width;
        EXPECT_FALSE(Overlap(RectOf(w, "Canvas/GarageUI/Online/PlayerNameText"), card)) << size.width;
    }
    engine::GameObject* admin = w.engine.FindIncludingInactive("Canvas/GarageUI/Online/AdminPanel");
    ASSERT_NE(admin, nullptr);
    admin->SetActive(true);
    ExpectLaidOut(w, "announcement");
}

TEST_F(GarageLayout, EveryScreenOfTheGarageFitsAndNothingOverlaps) {
    ASSERT_EQ(w.Run("type Canvas/GarageUI/Online/PlayerNamePanel/InName \"Player\"\n"
                    "click Canvas/GarageUI/Online/PlayerNamePanel/OK\n"),
              "");
    ExpectLaidOut(w, "overview");
    Check("map chooser", Click("DownPanel/StartGame"), Click("Maps/Back"));
    Check("car list", Click("DownPanel/CarShop"), Click("CarBuyHandlingPanel/BackToMainMenu"));
    Check("upgrades", Click("DownPanel/CarUpgrade"), Click("Upgrades/UpgradePanel/CloseUpgrade"));
    Check("settings", Click("VornikCloudAndMore/Settings"), "click Canvas/Settings/Close\n");
    Check("gift code", Click("VornikCloudAndMore/GiftCode"), Click("GiftCodePanel/Close"));
    Check("purchase question", Click("DownPanel/NextVehicle") + "wait 3\n" + Click("CarInfo/BuyVehicle"),
          "click Canvas/Dialogs/Purchase/Dialog/no\n" + Click("DownPanel/PreviousVehicle") + "wait 3\n");

    // The tuning screen, then every shop on it.
    ASSERT_EQ(w.Run(Click("DownPanel/CustomizeVehicle") + "wait 4\n"), "");
    ExpectLaidOut(w, "tuning screen");
    game::TuningHandler* tuning = w.engine.FindObjectOfType<game::TuningHandler>();
    ASSERT_NE(tuning, nullptr);
    const auto options = game::TuningHandler::Options();
    for (size_t i = 0; i < options.size(); ++i) {
        if (!tuning->OptionPanels[i]) continue;
        tuning->OpenOption(static_cast<int>(i));
        ASSERT_EQ(w.Run("wait 4\n"), "");
        ExpectLaidOut(w, std::string("shop ") + options[i].button);
        tuning->CloseOption();
        ASSERT_EQ(w.Run("wait 4\n"), "");
    }
}

}  // namespace
