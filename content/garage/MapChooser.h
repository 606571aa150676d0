#pragma once

namespace engine {
class GameObject;
}  // namespace engine

namespace game {
class GoToCity;
}  // namespace game

namespace content {

/// The map chooser "Maps" (hidden; the start button opens it): the title, one button per map (the
/// city, the airport, the parking course, the shared city, the mountain road) bound to the routes, and
/// the way back. The airport's button is left to its seller, which sells the map until it is bought.
struct MapChooser {
    engine::GameObject* panel = nullptr;
    engine::GameObject* airportButton = nullptr;
};
MapChooser BuildMapChooser(engine::GameObject& ui, game::GoToCity& routes);

}  // namespace content
