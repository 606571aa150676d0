#pragma once

namespace engine {
class GameObject;
}  // namespace engine

namespace game {
class CarSelectionV3;
}  // namespace game

namespace content {

/// The car's card "CarInfo" beside the car, shown both while browsing and in the car list: the maker's
/// logo, the name, the price, the grip slider, the performance bars (top speed and engine torque as
/// the upgrades leave them), the buy button and the roof-bar switch, wired to the dealer.
engine::GameObject* BuildCarCard(engine::GameObject& ui, game::CarSelectionV3& dealer);

/// "ChangeCarBlur": the overlay with the car's logo and name that the dealer shows for a moment when
/// the car changes; it lets clicks through, so that browsing on stays possible.
void BuildChangeCarBlur(engine::GameObject& ui, game::CarSelectionV3& dealer);

}  // namespace content
