#include "content/garage/CarList.h"

#include <string>

#include "content/Widgets.h"
#include "content/cars/Catalogue.h"
#include "content/garage/CarListRows.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/garage/CameraSwitch.h"
#include "game/garage/CarSelectionV3.h"
#include "game/garage/ScrollRectEnsureVisible.h"

namespace content {

using engine::Color;
using engine::GameObject;
using namespace widgets;

void BuildCarList(GameObject& ui, game::CarSelectionV3& dealer, game::CameraSwitch& cameras,
                  const Catalogue& catalogue) {
    GameObject* panel =
        Panel(ui, "CarBuyHandlingPanel", {0.0f, 0.5f}, {20.0f, 0.0f}, {520.0f, 680.0f}, kPanel, false);
    dealer.CarBuyHandlingPanel = panel;
    Label(*panel, "Title", "ﺎﻫﻭﺭﺩﻮﺧ", {0.5f, 1.0f}, {0.0f, -10.0f}, {400.0f, 50.0f}, 32);

    GameObject* view = panel->CreateChild("CarList");
    auto& viewRect = engine::RectTransform::Ensure(*view);
    viewRect.anchorMin = {0.0f, 0.0f};
    viewRect.anchorMax = {1.0f, 1.0f};
    viewRect.pivot = {0.5f, 0.5f};
    viewRect.anchoredPosition = {0.0f, 5.0f};
    viewRect.sizeDelta = {-20.0f, -170.0f};  // room for the title above and the buttons below, with gaps
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    scroll->viewport = &viewRect;

    constexpr float kRow = 64.0f;
    GameObject* list = view->CreateChild("CarListContiner");
    auto& listRect = engine::RectTransform::Ensure(*list);
    listRect.anchorMin = {0.0f, 1.0f};
    listRect.anchorMax = {1.0f, 1.0f};
    listRect.pivot = {0.5f, 1.0f};
    listRect.anchoredPosition = {0.0f, 0.0f};
    listRect.sizeDelta = {0.0f, kRow * static_cast<float>(catalogue.cars.size()) + 8.0f};
    scroll->content = &listRect;
    dealer.CarListContiner = list;
    // A row reads right to left: the car's name on the right, its price (or the owned mark) on the left.
    auto& rows = *list->AddComponent<CarListRows>();
    rows.ownedText = "ﻩﺪﺷ ﯼﺭﺍﺪﯾﺮﺧ";
    for (const CatalogueEntry& car : catalogue.cars) {
        engine::Button* row = MakeButton(*list, "Car" + std::to_string(car.index), car.name, {0.5f, 1.0f},
                                         {0.0f, -8.0f - kRow * static_cast<float>(car.index)},
                                         {460.0f, kRow - 8.0f}, Color::Black());
        auto* name = row->gameObject()->GetComponentInChildren<engine::Text>(true);
        engine::RectTransform::Ensure(*name->gameObject())
            .Place({1.0f, 0.5f}, {-14.0f, 0.0f}, {270.0f, kRow - 8.0f});
        name->alignment = engine::TextAnchor::MiddleRight;
        rows.rows.push_back(row);
        rows.names.push_back(name);
        rows.priceTexts.push_back(car.price);
    }
    // The prices after every row, so that the rows' own labels stay the list's first texts (the dealer
    // names the rows through them in order).
    GameObject* prices = list->CreateChild("Prices");
    engine::RectTransform::Ensure(*prices).Stretch();
    for (const CatalogueEntry& car : catalogue.cars) {
        engine::Text* price =
            Label(*prices, "Price" + std::to_string(car.index), car.price, {0.5f, 1.0f},
                  {-135.0f, -8.0f - kRow * static_cast<float>(car.index)}, {170.0f, kRow - 8.0f}, 22);
        price->alignment = engine::TextAnchor::MiddleLeft;
        rows.prices.push_back(price);
    }

    auto* ensure = view->AddComponent<game::ScrollRectEnsureVisible>();
    ensure->scrollRect = scroll;
    dealer.ScrolRect = ensure;
    // Below the list, side by side: back to the garage, and a look at the car all round from the dealer
    // (the camera's way back from that orbit brings the list back).
    dealer.BackToMainMenu =
        MakeButton(*panel, "BackToMainMenu", "ﺖﺸﮔﺯﺎﺑ", kBottom, {-125.0f, 15.0f}, {230.0f, 60.0f});
    Bind(*MakeButton(*panel, "GoToAroundCarPosFromBoongah", "ﻭﺭﺩﻮﺧ ﻩﺪﻫﺎﺸﻣ", kBottom, {125.0f, 15.0f},
                     {230.0f, 60.0f}),
         cameras, "GoToAroundCarPosFromBoongah");
}

}  // namespace content
