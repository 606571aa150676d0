#include "content/garage/MenuBar.h"

#include "content/Widgets.h"
#include "content/garage/RewardsScreen.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/boot/Dollar.h"
#include "game/drive/GoToCity.h"

namespace content {

using engine::GameObject;
using namespace widgets;

game::Dollar* BuildWallet(GameObject& ui) {
    GameObject* wallet = Panel(ui, "Dollar", kTopRight, {-20.0f, -20.0f}, {300.0f, 64.0f}, kBar);
    auto* dollar = wallet->AddComponent<game::Dollar>();
    dollar->MoneyText = Label(*wallet, "MoneyText", "", kCentre, {}, {280.0f, 56.0f}, 32);
    return dollar;
}

MenuBar BuildMenuBar(GameObject& ui, game::GoToCity& routes) {
    MenuBar menu;
    menu.bar = Panel(ui, "VornikCloudAndMore", kTopLeft, {20.0f, -20.0f}, {540.0f, 64.0f}, kBar);
    menu.settings = MakeButton(*menu.bar, "Settings", "ﺕﺎﻤﯿﻈﻨﺗ", {0.0f, 0.5f}, {4.0f, 0.0f}, {170.0f, 56.0f});
    engine::Button* cloud =
        MakeButton(*menu.bar, "Cloud", "ﯼﺮﺑﺍ ﻩﺮﯿﺧﺫ", kCentre, {0.0f, 0.0f}, {170.0f, 56.0f});
    Bind(*cloud, routes, "LoadVornikCloud");
    menu.giftCode =
        MakeButton(*menu.bar, "GiftCode", "ﻪﯾﺪﻫ ﺪﮐ", {1.0f, 0.5f}, {-4.0f, 0.0f}, {170.0f, 56.0f});
    // The rewards screen, under the bar.
    BuildRewardsScreen(ui,
                       *MakeButton(ui, "PishroButton", "ﺰﯾﺍﻮﺟ", kTopLeft, {20.0f, -92.0f}, {170.0f, 56.0f}));
    return menu;
}

}  // namespace content
