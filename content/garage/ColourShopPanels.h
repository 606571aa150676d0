#pragma once

#include <vector>

#include "content/garage/ShopPanel.h"

namespace engine {
class GameObject;
}

namespace content {

/// The nine colour-shop panels of the tuning screen, each built inactive under `parent` as a strip
/// along the bottom of the screen (the car stays in view above it): the colour picker (hue strip,
/// saturation/value square and the swatch) on the left, the shop's title, the buy button with the
/// price on the right and, for the body paint, the reflection slider and the two environment
/// buttons, for the window tint the opacity slider. Each panel carries its shop, wired to the
/// context, and each shop is set as its seller in `context.purchase`. Panels are named after the
/// option button that opens them ("BodyColor" -> "BodyColorPanel", "NeonLight" -> "NeonLightPanel").
std::vector<ShopPanel> BuildColourShopPanels(engine::GameObject& parent, const ShopContext& context);

}  // namespace content
