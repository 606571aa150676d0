#pragma once

#include <string>
#include <vector>

#include "content/garage/PartShopPrices.h"
#include "content/garage/ShopPanel.h"

namespace engine {
class GameObject;
}

namespace content {

/// The fifteen part-shop panels of the tuning screen, each built inactive under `parent` as a strip
/// along the bottom of the screen (the car stays in view above it): the part's title, previous and
/// next buttons, the variant number, the buy button showing the price, and the members' own buttons
/// (plate switch, sound preview, the no-siren label). Each panel carries its shop, wired to the
/// context and the prices, and each shop is set as its seller in `context.purchase`. Panels are
/// named after the option button that opens them ("Ring" -> "RingPanel").
std::vector<ShopPanel> BuildPartShopPanels(engine::GameObject& parent, const ShopContext& context,
                                           const PartShopPrices& prices);

}  // namespace content
