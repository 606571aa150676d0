#pragma once

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {
class PishroHandler;
}

namespace content {

/// The rewards screen of the garage: "Pishro" (its PishroHandler, alive with the garage) and the
/// hidden panel "PishroPanel" with a row per goal (title, reward, progress bar, claim button), the
/// claimed notice "ClaimedPanel", and the notification marker "Notif" on `opener`, the menu's button
/// that opens the panel.
game::PishroHandler* BuildRewardsScreen(engine::GameObject& ui, engine::Button& opener);

}  // namespace content
