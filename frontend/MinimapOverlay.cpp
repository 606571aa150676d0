/*
 * Provides the minimap drawing call as a no-op that leaves the draw list unchanged.
 */
#include "frontend/MinimapOverlay.h"

namespace frontend {

void DrawMinimapOverlay(engine::Engine&, ImDrawList&, const UiLayer&) {}

}  // namespace frontend
