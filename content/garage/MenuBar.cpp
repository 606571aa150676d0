/*
 * Builds the top edge of the garage interface: the wallet at the right and a row of equal buttons
 * at the left. Only the cloud button gets its action here; the others are returned for the caller
 * to wire once their targets exist.
 */
#include "content/garage/MenuBar.h"

#include <string>
#include <utility>

#include "content/Widgets.h"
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
    // Five buttons side by side, up to the wallet's left edge.
    constexpr float kWidth = 160.0f, kStep = 166.0f;
    // The width is 8 + 664 + 160 = 832: a margin of 4 at each end, four steps and the last button.
    // Slot 4 starts at 668 and ends at 828.
    menu.bar = Panel(ui, "VornikCloudAndMore", kTopLeft, {20.0f, -20.0f},
                     {4.0f * 2 + kStep * 4 + kWidth, 64.0f}, kBar);
    // Placement depends on the slot number alone, so the numbers must stay distinct and within 0
    // to 4 to fit the bar.
    auto add = [&](std::string name, std::string caption, int slot) {
        return MakeButton(*menu.bar, std::move(name), std::move(caption), {0.0f, 0.5f},
                          {4.0f + kStep * static_cast<float>(slot), 0.0f}, {kWidth, 56.0f});
    };
    menu.settings = add("Settings", "ﺕﺎﻤﯿﻈﻨﺗ", 0);
    Bind(*add("Cloud", "ﯼﺮﺑﺍ ﻩﺮﯿﺧﺫ", 1), routes, "LoadVornikCloud");
    menu.giftCode = add("GiftCode", "ﻪﯾﺪﻫ ﺪﮐ", 2);
    // "contact us", "exit".
    menu.contact = add("ContactUs", "ﺎﻣ ﺎﺑ ﻁﺎﺒﺗﺭﺍ", 3);
    menu.exit = add("Exit", "ﺝﻭﺮﺧ", 4);
    return menu;
}

}  // namespace content
