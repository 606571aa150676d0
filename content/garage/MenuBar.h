#pragma once

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {
class Dollar;
class GoToCity;
}  // namespace game

namespace content {

/// The wallet "Dollar" in the upper right corner, with the money label "MoneyText" that every
/// purchase refreshes.
game::Dollar* BuildWallet(engine::GameObject& ui);

/// The menu bar "VornikCloudAndMore" in the upper left corner: settings, the cloud save (bound to the
/// routes) and the gift codes. The settings and gift-code buttons open screens the scene builds later.
struct MenuBar {
    engine::GameObject* bar = nullptr;
    engine::Button* settings = nullptr;
    engine::Button* giftCode = nullptr;
};
MenuBar BuildMenuBar(engine::GameObject& ui, game::GoToCity& routes);

}  // namespace content
