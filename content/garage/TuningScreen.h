#pragma once

#include <vector>

#include "content/garage/ShopPanel.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {
class CameraSwitch;
class CarSelectionV3;
class TuningHandler;
}  // namespace game

namespace content {

/// The tuning screen's root "CustomizationPanel", stretched over the garage interface and hidden;
/// the shop panel builders put their panels into it before BuildTuningScreen fills it.
engine::GameObject* MakeTuningRoot(engine::GameObject& ui);

/// The tuning screen in `root`: the option row (28 buttons in pages of seven between two arrows,
/// Persian captions), "BackToGarage" and "BackToButtons", and a TuningHandler on `host` (an object
/// that stays active, so that the dealer's customise button works before the screen is shown)
/// wired to the dealer, the cameras and the shops. Each panel is matched to the option of its
/// `option` name; an option without a panel is hidden when the screen starts (logged once), a panel
/// without an option is logged and stays hidden. Also gives the dealer its four per-car option
/// buttons (spoiler, spoiler colour, roof rack, exhaust).
game::TuningHandler* BuildTuningScreen(engine::GameObject& root, engine::GameObject& host,
                                       game::CarSelectionV3& dealer, game::CameraSwitch& cameras,
                                       std::vector<ShopPanel> panels);

}  // namespace content
