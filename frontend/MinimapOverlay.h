#pragma once

#include <imgui.h>

namespace engine {
class Engine;
}  // namespace engine

namespace frontend {

class UiLayer;

/// Draws the minimap of the active scene (its MinimapView and MapItems) over the 3D view and under
/// the UI's dialogs; draws nothing in a scene without a minimap.
void DrawMinimapOverlay(engine::Engine& engine, ImDrawList& drawList, const UiLayer& ui);

}  // namespace frontend
