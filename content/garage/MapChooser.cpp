/*
 * Lays out the map chooser from a table whose first column serves both as the button's name and as
 * the name of the GoToCity operation it is bound to. Two entries depart from that: "Airport" is
 * handed back unbound, and "LoadChalos" also gets the download controls.
 */
#include "content/garage/MapChooser.h"

#include <string_view>
#include <utility>

#include "content/Widgets.h"
#include "content/garage/MountainDownload.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/drive/GoToCity.h"

namespace content {

using engine::GameObject;
using namespace widgets;

MapChooser BuildMapChooser(GameObject& ui, game::GoToCity& routes) {
    GameObject* maps = Panel(ui, "Maps", kCentre, {0.0f, 40.0f}, {640.0f, 440.0f}, kPanel, false);
    Label(*maps, "Title", "؟ﻢﯾﻭﺮﺑ ﺎﺠﮐ", {0.5f, 1.0f}, {0.0f, -15.0f}, {500.0f, 50.0f}, 32);
    const std::pair<const char*, const char*> buttons[] = {{"LoadCity", "ﺮﻬﺷ"},
                                                           {"Airport", "ﻩﺎﮔﺩﻭﺮﻓ"},
                                                           {"LoadParking", "ﮓﻨﯿﮐﺭﺎﭘ"},
                                                           {"LoadCityLocalMulti", "ﻥﺎﺘﺳﻭﺩ ﺎﺑ ﺮﻬﺷ"},
                                                           {"LoadChalos", "ﻥﺎﺘﺴﻫﻮﮐ ﻩﺩﺎﺟ"}};
    // Each of the five rows drops by 70, so the buttons stand at 120, 50, -20, -90 and -160, 60
    // high with gaps of 10.
    float y = 120.0f;
    GameObject* airport = nullptr;
    for (const auto& [operation, caption] : buttons) {
        engine::Button* button = MakeButton(*maps, operation, caption, kCentre, {0.0f, y}, {420.0f, 60.0f});
        if (std::string_view(operation) == "Airport")
            airport = button->gameObject();
        else
            Bind(*button, routes, operation);
        // Needs the button already placed, because the offer copies its position.
        if (std::string_view(operation) == "LoadChalos") BuildMountainDownload(*maps, *button);
        y -= 70.0f;
    }
    AddCloseButton(*maps, "Back");
    return {maps, airport};
}

}  // namespace content
