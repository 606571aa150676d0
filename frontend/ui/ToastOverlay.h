#pragma once

#include <imgui.h>

namespace engine {
class Engine;
}  // namespace engine

namespace frontend {

class UiLayer;

/// Draws the toast of the engine's DesktopDeviceServices, if one is showing, as a short message low in
/// the middle of the screen, over the UI; draws nothing with other device services.
void DrawToastOverlay(engine::Engine& engine, ImDrawList& drawList, const UiLayer& ui);

}  // namespace frontend
