/*
 * Builds the screen display for drifting and hands its changing parts to a DriftManager. The
 * manager is created first, and its pointers are filled in as the bar, the points panel and the
 * total are made; the fixed titles stay unknown to it.
 */
#include "content/drive/DriftArea.h"

#include "content/Widgets.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/challenges/DriftManager.h"

namespace content {

using engine::Color;
using engine::GameObject;
using namespace widgets;

void AddDriftArea(engine::Scene& scene) {
    auto* manager = scene.CreateGameObject("DriftManager")->AddComponent<game::DriftManager>();
    GameObject* canvas = scene.CreateGameObject("DriftCanvas");
    ScreenCanvas(*canvas, 4);

    GameObject* bar =
        Panel(*canvas, "DelaySlider", kTop, {0.0f, -180.0f}, {360.0f, 16.0f}, Color(1.0f, 0.6f, 0.1f, 1.0f));
    // The Image is used without a check, so Panel has to have put one on the bar. It starts empty
    // and ignores the pointer, so it cannot block input meant for something beneath it.
    auto* fill = bar->GetComponent<engine::Image>();
    fill->SetFillAmount(0.0f);
    fill->raycastTarget = false;
    manager->delaySliderImage = fill;

    GameObject* panel =
        Panel(*canvas, "DriftPointsPanel", kTop, {0.0f, -80.0f}, {420.0f, 90.0f}, kBar, false);
    Label(*panel, "Title", "ﺖﻔﯾﺭﺩ ﺯﺎﯿﺘﻣﺍ", {1.0f, 0.5f}, {-10.0f, 0.0f}, {160.0f, 40.0f}, 22);
    manager->driftPointsText =
        Label(*panel, "driftPointsText", "+0", kCentre, {-20.0f, 0.0f}, {120.0f, 60.0f}, 36);
    manager->multiplierText =
        Label(*panel, "multiplierText", "1x", {0.0f, 0.5f}, {20.0f, 0.0f}, {90.0f, 60.0f}, 32);
    // The whole panel is handed over as well as the two texts inside it.
    manager->driftPointsPanel = panel;

    GameObject* total = Panel(*canvas, "DriftTotal", kTop, {0.0f, -205.0f}, {260.0f, 50.0f}, kBar);
    Label(*total, "Title", "ﻉﻮﻤﺠﻣ", {1.0f, 0.5f}, {-15.0f, 0.0f}, {110.0f, 44.0f}, 22);
    // Here only the number is passed on, not the panel round it.
    manager->Give = Label(*total, "Give", "0", {0.0f, 0.5f}, {15.0f, 0.0f}, {110.0f, 44.0f}, 28);
}

}  // namespace content
