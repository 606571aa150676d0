/*
 * Builds the car card and the overlay for a change of car, and stores their widgets in the
 * dealer's fields. The name, price and logo are created empty, so the card shows nothing of a
 * particular car until those fields are filled.
 */
#include "content/garage/CarCard.h"

#include <string>

#include "content/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/garage/CarSelectionV3.h"

namespace content {

using engine::Color;
using engine::GameObject;
using namespace widgets;

GameObject* BuildCarCard(GameObject& ui, game::CarSelectionV3& dealer) {
    GameObject* info = Panel(ui, "CarInfo", {1.0f, 0.5f}, {-20.0f, 40.0f}, {400.0f, 410.0f}, kBar);
    GameObject* logo = info->CreateChild("CompanyLogoIcon");
    engine::RectTransform::Ensure(*logo).Place(kTopLeft, {20.0f, -20.0f}, {90.0f, 90.0f});
    dealer.CompanyLogoIcon = logo->AddComponent<engine::Image>();
    dealer.CompanyName = Label(*info, "CompanyName", "", kTopLeft, {125.0f, -20.0f}, {260.0f, 50.0f}, 30);
    dealer.CarPriseText = Label(*info, "CarPriseText", "", kTopLeft, {125.0f, -72.0f}, {260.0f, 40.0f}, 26);
    // The same mark as an owned car's row in the car list.
    dealer.CarOwnedText = "ﻩﺪﺷ ﯼﺭﺍﺪﯾﺮﺧ";
    // The label is 30 high and the bar 20, so the label starts 5 higher to share its middle: -135
    // to -165 against -140 to -160.
    Label(*info, "GripLabel", "ﯽﮔﺪﻨﺒﺴﭼ", kTopLeft, {20.0f, -135.0f}, {90.0f, 30.0f}, 22);
    GameObject* grip = info->CreateChild("GripPerformance");
    engine::RectTransform::Ensure(*grip).Place(kTopLeft, {125.0f, -140.0f}, {250.0f, 20.0f});
    grip->AddComponent<engine::Image>()->color = Color::Gray();
    // No maximum is set here, so this slider keeps its default range, unlike the two bars below.
    dealer.GripPerformance = grip->AddComponent<engine::Slider>();
    // The slider is a gauge, so the player must not be able to drag it.
    dealer.GripPerformance->interactable = false;
    // The performance bars: top speed (km/h) and engine torque (N·m), as the upgrades leave them.
    auto bar = [&](const char* name, const char* caption, float y, float max) {
        Label(*info, std::string(name) + "Label", caption, kTopLeft, {20.0f, y + 5.0f}, {90.0f, 30.0f}, 22);
        GameObject* object = info->CreateChild(name);
        engine::RectTransform::Ensure(*object).Place(kTopLeft, {125.0f, y}, {250.0f, 20.0f});
        object->AddComponent<engine::Image>()->color = Color::Gray();
        auto* slider = object->AddComponent<engine::Slider>();
        slider->SetMaxValue(max);
        slider->interactable = false;
        return slider;
    };
    dealer.SpeedPerformance = bar("SpeedPerformance", "ﺖﻋﺮﺳ", -175.0f, 300.0f);
    // In spite of its name this gauge shows the engine torque, hence the scale of 3500.
    dealer.HandlingPerformance = bar("HandlingPerformance", "ﺕﺭﺪﻗ", -210.0f, 3500.0f);
    // The buttons stack up from the card's bottom edge, this one from 100 to 170 and the next from
    // 20 to 76. The lowest bar ends 180 above that edge, so only 10 px are free between them.
    dealer.BuyVehicle =
        MakeButton(*info, "BuyVehicle", "ﺪﯾﺮﺧ", kBottom, {0.0f, 100.0f}, {300.0f, 70.0f}, kBuy);
    dealer.OnOrOffTaq = MakeButton(*info, "OnOrOffTaq", "ﺪﻨﺑﺭﺎﺑ", kBottom, {0.0f, 20.0f}, {300.0f, 56.0f});
    return info;
}

void BuildChangeCarBlur(GameObject& ui, game::CarSelectionV3& dealer) {
    GameObject* blur =
        Panel(ui, "ChangeCarBlur", kCentre, {}, {1280.0f, 720.0f}, Color(0.0f, 0.0f, 0.0f, 0.35f), false);
    // Stretching replaces the fixed 1280 by 720, so the overlay covers its parent at other sizes
    // too.
    engine::RectTransform::Ensure(*blur).Stretch();
    blur->GetComponent<engine::Image>()->raycastTarget = false;  // browsing on stays possible
    GameObject* blurIcon = blur->CreateChild("ImageBlurIcon");
    engine::RectTransform::Ensure(*blurIcon).Place(kCentre, {0.0f, 60.0f}, {160.0f, 160.0f});
    dealer.ImageBlurIcon = blurIcon->AddComponent<engine::Image>();
    // The icon is an image of its own, so the backdrop's setting does not let clicks through it.
    dealer.ImageBlurIcon->raycastTarget = false;
    dealer.TextBlur = Label(*blur, "TextBlur", "", kCentre, {0.0f, -60.0f}, {600.0f, 60.0f}, 40);
    dealer.ChangeCarBlur = blur;
}

}  // namespace content
