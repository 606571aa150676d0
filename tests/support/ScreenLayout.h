#pragma once

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UI.h"

/// Layout checks shared by the garage's and the maps' screen tests: what a player can reach on the
/// screen stays inside it and no two of those widgets lie on each other, at 4:3, 16:9 and 21:9.
namespace layouttest {

using engine::Rect;

struct ScreenSize {
    int width, height;
};
inline constexpr ScreenSize kSizes[] = {{1024, 768}, {1280, 720}, {2560, 1080}};

inline Rect Intersection(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

inline bool Overlap(const Rect& a, const Rect& b) {
    const Rect both = Intersection(a, b);
    return both.width > 0.5f && both.height > 0.5f;  // touching edges do not count
}

inline std::string Describe(const Rect& r) {
    std::ostringstream out;
    out << "[" << r.x << "," << r.y << " " << r.width << "x" << r.height << "]";
    return out.str();
}

struct Widget {
    std::string path;
    Rect rect;
    Rect canvas;
};

/// The widgets a player can reach on the screen now: active, interactable, inside the view of
/// their scroll list, and the topmost thing under their centre (a widget under an open panel is not on this
/// screen).
inline std::vector<Widget> ReachableWidgets(engine::Engine& engine) {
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

/// Every reachable widget inside the screen, no two on top of each other, at every screen size; the
/// screen is left at 1280×720.
inline void ExpectLaidOut(engine::Engine& engine, const std::string& screen) {
    for (const ScreenSize size : kSizes) {
        engine::Screen::Of(engine).width = size.width;
        engine::Screen::Of(engine).height = size.height;
        const std::string where =
            screen + " at " + std::to_string(size.width) + "x" + std::to_string(size.height);
        const std::vector<Widget> widgets = ReachableWidgets(engine);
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
    engine::Screen::Of(engine).width = 1280;
    engine::Screen::Of(engine).height = 720;
}

}  // namespace layouttest
