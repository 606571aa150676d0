#pragma once

namespace engine {
class GameObject;
}  // namespace engine

namespace game {
class CarSelectionV3;
}  // namespace game

namespace content {

/// The bottom row "DownPanel": the previous and next arrows at its ends and between them the car list,
/// start (opens `maps`), customise, upgrade and the test drive (its start and end buttons take turns),
/// wired to the dealer.
void BuildBottomRow(engine::GameObject& ui, game::CarSelectionV3& dealer, engine::GameObject& maps);

}  // namespace content
