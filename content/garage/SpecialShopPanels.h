#pragma once

#include <vector>

#include "content/garage/ShopPanel.h"
#include "content/garage/SpecialShopPrices.h"

namespace engine {
class GameObject;
}
namespace game {
class PurchaseAirport;
}

namespace content {

/// The four special-shop panels of the tuning screen, each built inactive under `parent` as a
/// strip along the bottom of the screen: the plate editor ("Pelak": the eight characters with a
/// button under each), the suspension tuner ("Suspension": four sliders and a reset button), the
/// headlight timer ("HeadLightTimer": the on/off switch, the flasher toggle, the period slider
/// and its OK button) and the smoke device ("InstallDoodza": the buy button or the installed
/// label). Each panel carries its shop, wired to the context (prices and slider ranges from
/// `prices`), and each shop is set as its seller in `context.purchase`.
std::vector<ShopPanel> BuildSpecialShopPanels(engine::GameObject& parent, const ShopContext& context,
                                              const SpecialShopPrices& prices);

/// Makes the garage's airport button the airport's seller: a lock image on the button (shown
/// while the map is not bought), the button's click bound to `EnterAirport`, the seller set in
/// `context.purchase`. `garageUi` is hidden when the map loads.
game::PurchaseAirport* AddAirportSeller(engine::GameObject& airportButton, const ShopContext& context,
                                        const SpecialShopPrices& prices, engine::GameObject* garageUi);

}  // namespace content
