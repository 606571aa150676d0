/*
 * Lays out the garage's bottom bar and connects its buttons in three ways. Some are bound to a
 * dealer operation by its name, some are stored in the dealer's fields for the dealer to use, and
 * some switch objects on and off directly.
 */
#include "content/garage/BottomRow.h"

#include "content/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/garage/CarSelectionV3.h"

namespace content {

using engine::GameObject;
using namespace widgets;

void BuildBottomRow(GameObject& ui, game::CarSelectionV3& dealer, GameObject& maps) {
    // One row: the arrows at the ends, five buttons between them with 20-px gaps.
    GameObject* down = Panel(ui, "DownPanel", kBottom, {0.0f, 20.0f}, {1240.0f, 150.0f}, kBar);
    dealer.DownPanel = down;
    Bind(*MakeButton(*down, "PreviousVehicle", "ﯽﻠﺒﻗ", {0.0f, 0.5f}, {20.0f, 0.0f}, {110.0f, 110.0f}), dealer,
         "PreviousVehicle");
    Bind(*MakeButton(*down, "NextVehicle", "ﯼﺪﻌﺑ", {1.0f, 0.5f}, {-20.0f, 0.0f}, {110.0f, 110.0f}), dealer,
         "NextVehicle");
    // Measured from the bar's centre, this button spans -480 to -320 and StartGame -300 to -100,
    // which gives the 20-px gap. Changing one width means shifting its neighbours.
    dealer.CarShop = MakeButton(*down, "CarShop", "ﺎﻫﻭﺭﺩﻮﺧ", kCentre, {-400.0f, 0.0f}, {160.0f, 70.0f});
    dealer.StartGame =
        MakeButton(*down, "StartGame", "ﯽﮔﺪﻨﻧﺍﺭ", kCentre, {-200.0f, 0.0f}, {200.0f, 80.0f}, kBuy);
    // Null means that nothing is hidden; the click just shows the maps.
    Switches(*dealer.StartGame, nullptr, &maps);
    dealer.CustomizeVehicle =
        MakeButton(*down, "CustomizeVehicle", "ﮓﻨﯿﻧﻮﯿﺗ", kCentre, {5.0f, 0.0f}, {170.0f, 70.0f});
    dealer.CarUpgrade = MakeButton(*down, "CarUpgrade", "ﺎﻘﺗﺭﺍ", kCentre, {195.0f, 0.0f}, {170.0f, 70.0f});
    engine::Button* testDrive =
        MakeButton(*down, "TestDrive", "ﻥﺩﺮﮐ ﻦﺷﻭﺭ", kCentre, {390.0f, 0.0f}, {180.0f, 70.0f});
    engine::Button* endTestDrive =
        MakeButton(*down, "EndTestDrive", "ﻥﺩﺮﮐ ﺵﻮﻣﺎﺧ", kCentre, {390.0f, 0.0f}, {180.0f, 70.0f});
    // Both test drive buttons occupy the same place, so one of the pair has to start hidden.
    endTestDrive->gameObject()->SetActive(false);
    Bind(*testDrive, dealer, "SelectVehicle");
    // Each button of the pair hides itself and shows the other, alongside the dealer operation
    // bound to it.
    Switches(*testDrive, testDrive->gameObject(), endTestDrive->gameObject());
    Bind(*endTestDrive, dealer, "DeSelectVehicle");
    Switches(*endTestDrive, endTestDrive->gameObject(), testDrive->gameObject());
}

}  // namespace content
