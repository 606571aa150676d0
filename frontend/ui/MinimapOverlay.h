#pragma once

#include <imgui.h>

namespace engine {
class Engine;
class MinimapView;
}  // namespace engine

namespace frontend {

class MinimapPicture;
class UiLayer;

/// Draws the minimap of the active scene (its MinimapView and MapItems) over the 3D view and under
/// the UI's dialogs; draws nothing in a scene without a minimap. With a picture (which needs a GL
/// context) the roads and blocks come from it, painted once; without one each is drawn as a polygon.
void DrawMinimapOverlay(engine::Engine& engine, ImDrawList& drawList, const UiLayer& ui,
                        MinimapPicture* picture = nullptr);

/// The square the minimap fills, in window coordinates (ImGui's: origin top-left, y down).
struct MinimapRect {
    ImVec2 min;
    ImVec2 max;
};

/// The view the overlay draws: the first active, enabled and visible MinimapView, or none.
engine::MinimapView* FindShownMinimap(engine::Engine& engine);
/// Where `view` is drawn: the square centred in the view object's UI rect when it has one (a
/// RectTransform under a Canvas), otherwise a square in the screen's top-left corner.
MinimapRect PlaceMinimap(const engine::MinimapView& view, engine::Engine& engine, const UiLayer& ui);

}  // namespace frontend
