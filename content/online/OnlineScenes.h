#pragma once

namespace engine {
class Engine;
class GameObject;
class Scene;
}  // namespace engine

namespace game {
class Dollar;
class G_T;
class UserOnlineHandler;
}  // namespace game

namespace content {

/// Registers the account screen "SaveAndLoad" (replacing the boot content's placeholder) and
/// makes the engine's HTTP client. Call after RegisterBootScenes.
void RegisterOnlineScenes(engine::Engine& engine);

/// The account screen: entry panel, registration and login forms, busy indicator, response
/// panel and the save-and-load panel, all under the root "Canvas" (tagged "Destroy"), with the
/// VornikCloudManager on the root "CloudManager".
void BuildSaveAndLoad(engine::Scene& scene);

/// The garage's gift-code panel under `parent`: "GiftCodePanel" with the code input "GF", the
/// confirm button "Submit", the busy indicator "GL" and the result panel "GM" (label "txt",
/// button "Close"). `wallet` is refreshed after a grant (may be null).
game::G_T* BuildGiftCodePanel(engine::GameObject& parent, game::Dollar* wallet);

/// The garage's player-name panel and announcement under `parent`: the label "PlayerNameText",
/// "PlayerNamePanel" (input "InName", button "OK"), and "AdminPanel" (labels "Line1"..."Line5",
/// button "Agree"), with the UserOnlineHandler on `parent`.
game::UserOnlineHandler* BuildPlayerNamePanel(engine::GameObject& parent);

}  // namespace content
