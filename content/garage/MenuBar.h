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
/// routes), the gift codes, contact us and exit. The settings, gift-code and contact buttons open
/// screens the scene builds later; the exit button is bound there too.
struct MenuBar {
    engine::GameObject* bar = nullptr;
    engine::Button* settings = nullptr;
    engine::Button* giftCode = nullptr;
    engine::Button* contact = nullptr;
    engine::Button* exit = nullptr;
};
MenuBar BuildMenuBar(engine::GameObject& ui, game::GoToCity& routes);

}  // namespace content
