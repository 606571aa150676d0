#include "content/garage/GarageScene.h"

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "content/Widgets.h"
#include "content/drive/CarSheet.h"
#include "content/drive/MapKit.h"
#include "content/garage/Catalogue.h"
#include "content/garage/ColourShopPanels.h"
#include "content/garage/PartShopPanels.h"
#include "content/garage/SpecialShopPanels.h"
#include "content/garage/TuningScreen.h"
#include "content/garage/UpgradePrices.h"
#include "content/online/OnlineScenes.h"
#include "content/settings/SettingsScreen.h"
#include "engine/core/Engine.h"
#include "engine/reflect/BindOperation.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/boot/ConfirmPurchaseItem.h"
#include "game/boot/Dollar.h"
#include "game/boot/NotEnoughMoneyDialog.h"
#include "game/boot/PurchasedDialog.h"
#include "game/boot/SceneNames.h"
#include "game/drive/GoToCity.h"
#include "game/garage/CameraSwitch.h"
#include "game/garage/CarSelectionV3.h"
#include "game/garage/InteriorCameraRotate.h"
#include "game/garage/PreviewFlame.h"
#include "game/garage/RotateAroundCar.h"
#include "game/garage/ScrollRectEnsureVisible.h"
#include "game/garage/TuningHandler.h"
#include "game/garage/UpgradeHandler.h"
#include "game/garage/UpgradeProsess.h"
#include "game/online/G_T.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using glm::vec2;
using namespace widgets;

// The turntable, the lights and the camera with its three controllers. The car stands facing +Z,
// so that the orbit's presets (yaw 0 behind the car, 180 in front) look at the sides they name.
game::CameraSwitch& BuildWorld(engine::Scene& scene, game::CarSelectionV3& dealer) {
    GameObject* sun = scene.CreateGameObject("GarageSun");
    sun->transform()->SetEulerAngles({50.0f, -30.0f, 0.0f});
    sun->AddComponent<engine::Light>()->type = engine::LightType::Directional;
    GameObject* lamp = scene.CreateGameObject("GarageLamp");
    lamp->transform()->SetPosition({0.0f, 5.0f, 0.0f});
    lamp->AddComponent<engine::Light>()->range = 14.0f;

    mapkit::AddBlock(scene, nullptr, "GarageFloor", {0.0f, -0.6f, 0.0f}, {30.0f, 1.0f, 30.0f},
                     Color(0.22f, 0.23f, 0.26f, 1.0f));
    mapkit::AddBlock(scene, nullptr, "Turntable", {0.0f, -0.05f, 0.0f}, {6.0f, 0.1f, 6.0f},
                     Color(0.45f, 0.47f, 0.52f, 1.0f));
    GameObject* spawn = scene.CreateGameObject("SpawnPosition");
    dealer.spawnPosition = spawn;

    // The camera's resting places: the overview (a three-quarter view of the car's front) and the
    // start of the orbit, where the orbit takes over without a jump (yaw 140, pitch 20, 6 m out).
    const glm::vec3 carCentre{0.0f, 0.7f, 0.0f};
    GameObject* centre = scene.CreateGameObject("CarCentre");
    centre->transform()->SetPosition(carCentre);
    GameObject* overview = scene.CreateGameObject("GarageCameraPos");
    overview->transform()->SetPosition({3.25f, 1.7f, 5.63f});
    overview->transform()->LookAt(carCentre);
    GameObject* orbit = scene.CreateGameObject("RotateAroundPos");
    orbit->transform()->SetPosition(carCentre - engine::Transform::EulerToQuat({20.0f, 140.0f, 0.0f}) *
                                                    engine::Transform::kForward * 6.0f);
    orbit->transform()->LookAt(carCentre);
    GameObject* camera = scene.CreateGameObject("Main Camera");
    camera->SetTag("MainCamera");
    camera->transform()->SetPosition(overview->transform()->position());
    camera->transform()->SetRotation(overview->transform()->rotation());
    auto* view = camera->AddComponent<engine::Camera>();
    view->clearFlags = engine::Camera::ClearFlags::SolidColor;
    view->backgroundColor = Color(0.12f, 0.13f, 0.16f, 1.0f);

    auto* around = camera->AddComponent<game::RotateAroundCar>();
    around->target = centre;
    auto* seat = camera->AddComponent<game::InteriorCameraRotate>();
    auto& cameras = *camera->AddComponent<game::CameraSwitch>();
    cameras.GarageCameraPos = overview;
    cameras.RotateAroundPos = orbit;
    cameras.AroundCar = around;
    cameras.interior = seat;
    dealer.CameraSwitch = &cameras;
    return cameras;
}

// Logo, name, price, grip and the buy button: shown beside the car both while browsing and in the
// car list.
GameObject* BuildCarInfo(GameObject& ui, game::CarSelectionV3& dealer) {
    GameObject* info = Panel(ui, "CarInfo", {1.0f, 0.5f}, {-20.0f, 40.0f}, {400.0f, 410.0f}, kBar);
    GameObject* logo = info->CreateChild("CompanyLogoIcon");
    engine::RectTransform::Ensure(*logo).Place(kTopLeft, {20.0f, -20.0f}, {90.0f, 90.0f});
    dealer.CompanyLogoIcon = logo->AddComponent<engine::Image>();
    dealer.CompanyName = Label(*info, "CompanyName", "", kTopLeft, {125.0f, -20.0f}, {260.0f, 50.0f}, 30);
    dealer.CarPriseText = Label(*info, "CarPriseText", "", kTopLeft, {125.0f, -72.0f}, {260.0f, 40.0f}, 26);
    Label(*info, "GripLabel", "ﯽﮔﺪﻨﺒﺴﭼ", kTopLeft, {20.0f, -135.0f}, {90.0f, 30.0f}, 22);
    GameObject* grip = info->CreateChild("GripPerformance");
    engine::RectTransform::Ensure(*grip).Place(kTopLeft, {125.0f, -140.0f}, {250.0f, 20.0f});
    grip->AddComponent<engine::Image>()->color = Color::Gray();
    dealer.GripPerformance = grip->AddComponent<engine::Slider>();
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
    dealer.HandlingPerformance = bar("HandlingPerformance", "ﺕﺭﺪﻗ", -210.0f, 3500.0f);
    dealer.BuyVehicle =
        MakeButton(*info, "BuyVehicle", "ﺪﯾﺮﺧ", kBottom, {0.0f, 100.0f}, {300.0f, 70.0f}, kBuy);
    dealer.OnOrOffTaq = MakeButton(*info, "OnOrOffTaq", "ﺪﻨﺑﺭﺎﺑ", kBottom, {0.0f, 20.0f}, {300.0f, 56.0f});
    return info;
}

void BuildDownPanel(GameObject& ui, game::CarSelectionV3& dealer, GameObject& maps) {
    // One row: the arrows at the ends, five buttons between them with 20-px gaps.
    GameObject* down = Panel(ui, "DownPanel", kBottom, {0.0f, 20.0f}, {1240.0f, 150.0f}, kBar);
    dealer.DownPanel = down;
    Bind(*MakeButton(*down, "PreviousVehicle", "ﯽﻠﺒﻗ", {0.0f, 0.5f}, {20.0f, 0.0f}, {110.0f, 110.0f}), dealer,
         "PreviousVehicle");
    Bind(*MakeButton(*down, "NextVehicle", "ﯼﺪﻌﺑ", {1.0f, 0.5f}, {-20.0f, 0.0f}, {110.0f, 110.0f}), dealer,
         "NextVehicle");
    dealer.CarShop = MakeButton(*down, "CarShop", "ﺎﻫﻭﺭﺩﻮﺧ", kCentre, {-400.0f, 0.0f}, {160.0f, 70.0f});
    dealer.StartGame =
        MakeButton(*down, "StartGame", "ﯽﮔﺪﻨﻧﺍﺭ", kCentre, {-200.0f, 0.0f}, {200.0f, 80.0f}, kBuy);
    Switches(*dealer.StartGame, nullptr, &maps);
    dealer.CustomizeVehicle =
        MakeButton(*down, "CustomizeVehicle", "ﮓﻨﯿﻧﻮﯿﺗ", kCentre, {5.0f, 0.0f}, {170.0f, 70.0f});
    dealer.CarUpgrade = MakeButton(*down, "CarUpgrade", "ﺎﻘﺗﺭﺍ", kCentre, {195.0f, 0.0f}, {170.0f, 70.0f});
    engine::Button* testDrive =
        MakeButton(*down, "TestDrive", "ﻥﺩﺮﮐ ﻦﺷﻭﺭ", kCentre, {390.0f, 0.0f}, {180.0f, 70.0f});
    engine::Button* endTestDrive =
        MakeButton(*down, "EndTestDrive", "ﻥﺩﺮﮐ ﺵﻮﻣﺎﺧ", kCentre, {390.0f, 0.0f}, {180.0f, 70.0f});
    endTestDrive->gameObject()->SetActive(false);
    Bind(*testDrive, dealer, "SelectVehicle");
    Switches(*testDrive, testDrive->gameObject(), endTestDrive->gameObject());
    Bind(*endTestDrive, dealer, "DeSelectVehicle");
    Switches(*endTestDrive, endTestDrive->gameObject(), testDrive->gameObject());
}

// The garage's camera buttons: the orbit button beside the car (hidden with the garage interface),
// and at the orbit or the seat the way back, the seat view and the screenshot.
GameObject* BuildCameraButtons(GameObject& ui, game::CameraSwitch& cameras) {
    GameObject* views = Panel(ui, "CameraButtons", kLeft, {20.0f, 0.0f}, {220.0f, 76.0f}, kBar);
    Bind(*MakeButton(*views, "GoToAroundCarPos", "ﻥﻭﺮﯿﺑ ﯼﺎﻤﻧ", kCentre, {}, {200.0f, 60.0f}), cameras,
         "GoToAroundCarPos");
    engine::Button* back =
        MakeButton(ui, "BackToGaragePosButton", "ﺖﺸﮔﺯﺎﺑ", kTopLeft, {20.0f, -20.0f}, {200.0f, 60.0f});
    Bind(*back, cameras, "GoToGaragePos");
    engine::Button* seat =
        MakeButton(ui, "LockDashboard", "ﻞﺧﺍﺩ ﯼﺎﻤﻧ", kBottom, {-120.0f, 30.0f}, {220.0f, 64.0f});
    Bind(*seat, cameras, "GoToInteriorCarPos");
    // The screenshot itself belongs to the extras; the button is its place.
    engine::Button* photo =
        MakeButton(ui, "TakeScreenShot", "ﺲﮑﻋ", kBottom, {120.0f, 30.0f}, {220.0f, 64.0f});
    cameras.BackToGaragePosButton = back->gameObject();
    cameras.LockDashboard = seat->gameObject();
    cameras.TakeScreenShot = photo->gameObject();
    for (engine::Button* b : {back, seat, photo}) b->gameObject()->SetActive(false);
    return views;
}

// The upgrade panel (five rows of level images and upgrade buttons, the back-fire preview and the
// confirmation) on its own holder beside the garage interface, and the performance bars' component.
void BuildUpgradePanel(GameObject& ui, game::CarSelectionV3& dealer, GameObject& menu, GameObject& info,
                       const UpgradePrices& prices) {
    GameObject* holder = ui.CreateChild("Upgrades");
    engine::RectTransform::Ensure(*holder).Stretch();
    auto& bars = *holder->AddComponent<game::UpgradeProsess>();
    bars.car = &dealer;
    dealer.UpgradePross = &bars;
    auto& upgrades = *holder->AddComponent<game::UpgradeHandler>();
    upgrades.UpgradePros = &bars;
    upgrades.Dollars = dealer.Dollars;
    upgrades.NotEnough = dealer.NotEnough;
    upgrades.OpenUpgradePanel = dealer.CarUpgrade;
    upgrades.VornikCloudAndMore = &menu;
    upgrades.DownPanel = dealer.DownPanel;
    upgrades.Performance = &info;
    upgrades.NitroPrice = prices.nitro;
    upgrades.BackfirePrice = prices.backFire;
    upgrades.MotorPrices = prices.engine;
    upgrades.GearboxPrices = prices.gearbox;
    upgrades.BrakePrices = prices.brake;

    GameObject* panel = Panel(*holder, "UpgradePanel", kLeft, {20.0f, 0.0f}, {800.0f, 540.0f}, kPanel, false);
    upgrades.UpgradePanel = panel;
    Label(*panel, "Title", "ﻭﺭﺩﻮﺧ ءﺎﻘﺗﺭﺍ", kTop, {0.0f, -12.0f}, {500.0f, 50.0f}, 32);
    upgrades.CloseUpgrade =
        MakeButton(*panel, "CloseUpgrade", "X", kTopRight, {-10.0f, -10.0f}, {60.0f, 60.0f});
    struct Row {
        int item;
        const char* name;
        const char* caption;
        std::vector<engine::Image**> images;
    };
    const Row rows[] = {
        {game::UpgradeHandler::Nitro, "Nitro", "ﻭﺮﺘﯿﻧ", {&upgrades.NitroLevel}},
        {game::UpgradeHandler::Backfire, "Backfire", "ﺮﯾﺎﻓ ﮏﺑ", {&upgrades.BackfireLevel}},
        {game::UpgradeHandler::Motor,
         "Motor",
         "ﺭﻮﺗﻮﻣ",
         {&upgrades.MotorLevel1, &upgrades.MotorLevel2, &upgrades.MotorLevel3, &upgrades.MotorLevel4}},
        {game::UpgradeHandler::Gearbox,
         "Gearbox",
         "ﻩﺪﻧﺩ ﻪﺒﻌﺟ",
         {&upgrades.GearboxLevel1, &upgrades.GearboxLevel2, &upgrades.GearboxLevel3,
          &upgrades.GearboxLevel4}},
        {game::UpgradeHandler::Brake,
         "Brake",
         "ﺰﻣﺮﺗ",
         {&upgrades.BrakeLevel1, &upgrades.BrakeLevel2, &upgrades.BrakeLevel3, &upgrades.BrakeLevel4}},
    };
    float y = 165.0f;
    for (const Row& row : rows) {
        Label(*panel, std::string(row.name) + "Label", row.caption, kCentre, {-310.0f, y}, {150.0f, 40.0f},
              24);
        const bool install = row.images.size() == 1;
        for (size_t step = 0; step < row.images.size(); ++step) {
            const std::string name = install ? std::string(row.name) + "Level"
                                             : std::string(row.name) + "Level" + std::to_string(step + 1);
            GameObject* image = Panel(*panel, name, kCentre,
                                      {install ? -45.0f : -180.0f + 90.0f * static_cast<float>(step), y},
                                      {install ? 350.0f : 80.0f, 30.0f}, Color::White());
            *row.images[step] = image->GetComponent<engine::Image>();
        }
        engine::Button* call = MakeButton(*panel, std::string(row.name) + "Upgrade", "ﺎﻘﺗﺭﺍ", kCentre,
                                          {265.0f, y}, {160.0f, 56.0f}, kBuy);
        call->onClick.AddListener(engine::BindOperation(upgrades, "CallUpgrade", engine::Value(row.item)));
        y -= 75.0f;
    }
    // Hold to see the back-fire on the car.
    engine::Button* preview =
        MakeButton(*panel, "PreviewFlame", "ﺯﻭﺰﮔﺍ ﺶﺗﺁ", kBottom, {0.0f, 20.0f}, {260.0f, 56.0f});
    preview->gameObject()->AddComponent<game::PreviewFlame>()->CarSelection = &dealer;

    GameObject* confirm = Panel(*panel, "ConfirmUpgradePanel", kCentre, {}, {620.0f, 280.0f}, kBar, false);
    upgrades.ConfirmUpgradePanel = confirm;
    upgrades.AskQuestion = Label(*confirm, "AskQuestion", "", kCentre, {0.0f, 80.0f}, {580.0f, 60.0f}, 30);
    upgrades.Price = Label(*confirm, "Price", "", kCentre, {0.0f, 15.0f}, {580.0f, 50.0f}, 30);
    upgrades.YES = MakeButton(*confirm, "YES", "ﻪﻠﺑ", kCentre, {-140.0f, -80.0f}, {220.0f, 70.0f}, kBuy);
    upgrades.NO = MakeButton(*confirm, "NO", "ﺮﯿﺧ", kCentre, {140.0f, -80.0f}, {220.0f, 70.0f});
}

void BuildCarList(GameObject& ui, game::CarSelectionV3& dealer, const Catalogue& catalogue) {
    GameObject* panel =
        Panel(ui, "CarBuyHandlingPanel", {0.0f, 0.5f}, {20.0f, 0.0f}, {520.0f, 680.0f}, kPanel, false);
    dealer.CarBuyHandlingPanel = panel;
    Label(*panel, "Title", "ﺎﻫﻭﺭﺩﻮﺧ", {0.5f, 1.0f}, {0.0f, -10.0f}, {400.0f, 50.0f}, 32);

    GameObject* view = panel->CreateChild("CarList");
    auto& viewRect = engine::RectTransform::Ensure(*view);
    viewRect.anchorMin = {0.0f, 0.0f};
    viewRect.anchorMax = {1.0f, 1.0f};
    viewRect.pivot = {0.5f, 0.5f};
    viewRect.anchoredPosition = {0.0f, -5.0f};
    viewRect.sizeDelta = {-20.0f, -150.0f};  // room for the title above and the back button below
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
    for (const CatalogueEntry& car : catalogue.cars)
        MakeButton(*list, "Car" + std::to_string(car.index), car.name, {0.5f, 1.0f},
                   {0.0f, -8.0f - kRow * static_cast<float>(car.index)}, {460.0f, kRow - 8.0f},
                   Color::Black());

    auto* ensure = view->AddComponent<game::ScrollRectEnsureVisible>();
    ensure->scrollRect = scroll;
    dealer.ScrolRect = ensure;
    dealer.BackToMainMenu =
        MakeButton(*panel, "BackToMainMenu", "ﺖﺸﮔﺯﺎﺑ", kBottom, {0.0f, 15.0f}, {300.0f, 60.0f});
}

// The map choices; the airport's button is its seller's (it sells the map until it is bought).
engine::GameObject* BuildMapButtons(GameObject& maps, game::GoToCity& routes) {
    Label(maps, "Title", "؟ﻢﯾﻭﺮﺑ ﺎﺠﮐ", {0.5f, 1.0f}, {0.0f, -15.0f}, {500.0f, 50.0f}, 32);
    const std::pair<const char*, const char*> buttons[] = {{"LoadCity", "ﺮﻬﺷ"},
                                                           {"Airport", "ﻩﺎﮔﺩﻭﺮﻓ"},
                                                           {"LoadParking", "ﮓﻨﯿﮐﺭﺎﭘ"},
                                                           {"LoadCityLocalMulti", "ﻥﺎﺘﺳﻭﺩ ﺎﺑ ﺮﻬﺷ"},
                                                           {"LoadChalos", "ﻥﺎﺘﺴﻫﻮﮐ ﻩﺩﺎﺟ"}};
    float y = 120.0f;
    GameObject* airport = nullptr;
    for (const auto& [operation, caption] : buttons) {
        engine::Button* button = MakeButton(maps, operation, caption, kCentre, {0.0f, y}, {420.0f, 60.0f});
        if (std::string_view(operation) == "Airport")
            airport = button->gameObject();
        else
            Bind(*button, routes, operation);
        y -= 70.0f;
    }
    AddCloseButton(maps, "Back");
    return airport;
}

void BuildDialogs(GameObject& ui, game::CarSelectionV3& dealer) {
    GameObject* notEnough = Panel(ui, "NotEnough", kCentre, {0.0f, 0.0f}, {560.0f, 260.0f}, kPanel, false);
    Label(*notEnough, "Text", "ﺖﺴﯿﻧ ﯽﻓﺎﮐ ﻝﻮﭘ", kCentre, {0.0f, 40.0f}, {500.0f, 60.0f}, 32);
    Switches(*MakeButton(*notEnough, "Close", "ﻪﺷﺎﺑ", kCentre, {0.0f, -60.0f}), notEnough, nullptr);
    dealer.NotEnough = notEnough;

    GameObject* purchase = ui.CreateChild("Purchase");
    engine::RectTransform::Ensure(*purchase).Stretch();
    auto* question = purchase->AddComponent<game::ConfirmPurchaseItem>();
    GameObject* dialog = Panel(*purchase, "Dialog", kCentre, {0.0f, 0.0f}, {640.0f, 300.0f}, kPanel, false);
    question->Dialog = dialog;
    question->YouWant = Label(*dialog, "YouWant", "", kCentre, {0.0f, 60.0f}, {600.0f, 80.0f}, 32);
    question->CarSelection = &dealer;
    Bind(*MakeButton(*dialog, "yes", "ﻪﻠﺑ", kCentre, {-140.0f, -70.0f}, {220.0f, 70.0f}, kBuy), *question,
         "AcceptPurchase");
    Bind(*MakeButton(*dialog, "no", "ﺮﯿﺧ", kCentre, {140.0f, -70.0f}, {220.0f, 70.0f}), *question,
         "DeclinePurchase");

    GameObject* notices = ui.CreateChild("Notices");
    engine::RectTransform::Ensure(*notices).Stretch();
    GameObject* broke = Panel(*notices, game::NotEnoughMoneyDialog::ObjectName, kCentre, {0.0f, 200.0f},
                              {520.0f, 90.0f}, kPanel, false);
    Label(*broke, "Text", "ﺖﺴﯿﻧ ﯽﻓﺎﮐ ﻝﻮﭘ", kCentre, {}, {500.0f, 70.0f}, 30);
    notices->AddComponent<game::NotEnoughMoneyDialog>()->Dialog = broke;
    GameObject* done = Panel(*notices, game::PurchasedDialog::ObjectName, kCentre, {0.0f, 200.0f},
                             {520.0f, 90.0f}, kPanel, false);
    Label(*done, "Text", "ﺪﺷ ﯼﺭﺍﺪﯾﺮﺧ", kCentre, {}, {500.0f, 70.0f}, 30);
    notices->AddComponent<game::PurchasedDialog>()->Dialog = done;
}

}  // namespace

void BuildGarage(engine::Scene& scene, const Catalogue& catalogue, const GaragePrices& prices) {
    engine::Engine& engine = scene.engine();
    GameObject* dealerObject = scene.CreateGameObject("CarSelection");
    auto& dealer = *dealerObject->AddComponent<game::CarSelectionV3>();
    for (const CatalogueEntry& car : catalogue.cars) {
        dealer.spawnableVehicles.push_back(engine.FindTemplate(std::to_string(car.index)));
        dealer.CarNames.push_back(car.name);
        dealer.CompanyLogos.push_back(car.logo);
        dealer.CarPrices.push_back(car.price);
        dealer.Grips.push_back(car.grip);
    }
    game::CameraSwitch& cameras = BuildWorld(scene, dealer);

    GameObject* canvasObject = scene.CreateGameObject("Canvas");
    canvasObject->AddComponent<engine::Canvas>();
    auto& routes = *canvasObject->AddComponent<game::GoToCity>();
    GameObject* ui = canvasObject->CreateChild("GarageUI");
    engine::RectTransform::Ensure(*ui).Stretch();
    routes.GarageUI = ui;

    // Wallet and the menu bar.
    GameObject* wallet = Panel(*ui, "Dollar", kTopRight, {-20.0f, -20.0f}, {300.0f, 64.0f}, kBar);
    auto* dollar = wallet->AddComponent<game::Dollar>();
    dollar->MoneyText = Label(*wallet, "MoneyText", "", kCentre, {}, {280.0f, 56.0f}, 32);
    dealer.Dollars = dollar;
    GameObject* menu = Panel(*ui, "VornikCloudAndMore", kTopLeft, {20.0f, -20.0f}, {540.0f, 64.0f}, kBar);
    dealer.VornikCloudAndMore = menu;
    engine::Button* settingsButton =
        MakeButton(*menu, "Settings", "ﺕﺎﻤﯿﻈﻨﺗ", {0.0f, 0.5f}, {4.0f, 0.0f}, {170.0f, 56.0f});
    engine::Button* cloud = MakeButton(*menu, "Cloud", "ﯼﺮﺑﺍ ﻩﺮﯿﺧﺫ", kCentre, {0.0f, 0.0f}, {170.0f, 56.0f});
    Bind(*cloud, routes, "LoadVornikCloud");
    engine::Button* giftButton =
        MakeButton(*menu, "GiftCode", "ﻪﯾﺪﻫ ﺪﮐ", {1.0f, 0.5f}, {-4.0f, 0.0f}, {170.0f, 56.0f});

    GameObject* info = BuildCarInfo(*ui, dealer);
    GameObject* maps = Panel(*ui, "Maps", kCentre, {0.0f, 40.0f}, {640.0f, 440.0f}, kPanel, false);
    GameObject* airportButton = BuildMapButtons(*maps, routes);
    // The tuning screen's root; the shops fill it once the dialogs and the effects exist (below).
    GameObject* tuning = MakeTuningRoot(*ui);
    BuildDownPanel(*ui, dealer, *maps);
    GameObject* cameraButtons = BuildCameraButtons(*ui, cameras);
    BuildCarList(*ui, dealer, catalogue);

    GameObject* blur =
        Panel(*ui, "ChangeCarBlur", kCentre, {}, {1280.0f, 720.0f}, Color(0.0f, 0.0f, 0.0f, 0.35f), false);
    engine::RectTransform::Ensure(*blur).Stretch();
    blur->GetComponent<engine::Image>()->raycastTarget = false;  // browsing on stays possible
    GameObject* blurIcon = blur->CreateChild("ImageBlurIcon");
    engine::RectTransform::Ensure(*blurIcon).Place(kCentre, {0.0f, 60.0f}, {160.0f, 160.0f});
    dealer.ImageBlurIcon = blurIcon->AddComponent<engine::Image>();
    dealer.ImageBlurIcon->raycastTarget = false;
    dealer.TextBlur = Label(*blur, "TextBlur", "", kCentre, {0.0f, -60.0f}, {600.0f, 60.0f}, 40);
    dealer.ChangeCarBlur = blur;

    // The player's name, then the gift codes over it: the gift panel is opened by the player and must
    // not sit under the name question a first run shows.
    GameObject* online = ui->CreateChild("Online");
    engine::RectTransform::Ensure(*online).Stretch();
    // Lowered so that the player's name sits below the menu bar rather than across it.
    engine::RectTransform::Ensure(*online).anchoredPosition = {0.0f, -80.0f};
    BuildPlayerNamePanel(*online);
    game::G_T* gift = BuildGiftCodePanel(*ui, dollar);
    gift->gameObject()->SetActive(false);
    AddCloseButton(*gift->gameObject());
    Switches(*giftButton, nullptr, gift->gameObject());

    // The settings screen, over the garage interface; its effect player is the garage's.
    SettingsScreen settings = BuildSettingsScreen(*canvasObject);
    dealer.Effects = settings.effects;
    settings.root->SetActive(false);
    AddCloseButton(*settings.root);
    Switches(*settingsButton, nullptr, settings.root);

    // The purchase question and the notices, over everything.
    GameObject* dialogs = canvasObject->CreateChild("Dialogs");
    engine::RectTransform::Ensure(*dialogs).Stretch();
    BuildDialogs(*dialogs, dealer);

    // The upgrade panel, opened by the bottom row's upgrade button.
    BuildUpgradePanel(*ui, dealer, *menu, *info, prices.upgrades);
    if (auto* upgrades = ui->GetComponentInChildren<game::UpgradeHandler>(true))
        upgrades->Effects = settings.effects;

    // The tuning screen with every shop's panel.
    const ShopContext shops{.dealer = &dealer,
                            .dollars = dollar,
                            .notEnough = dealer.NotEnough,
                            .effects = settings.effects,
                            .purchase = dialogs->GetComponentInChildren<game::ConfirmPurchaseItem>(true)};
    std::vector<ShopPanel> panels = BuildPartShopPanels(*tuning, shops, prices.parts);
    for (ShopPanel& panel : BuildColourShopPanels(*tuning, shops)) panels.push_back(std::move(panel));
    for (ShopPanel& panel : BuildSpecialShopPanels(*tuning, shops, prices.specials))
        panels.push_back(std::move(panel));
    BuildTuningScreen(*tuning, *ui, dealer, cameras, std::move(panels));
    AddAirportSeller(*airportButton, shops, prices.specials, ui);

    // The camera's view of the interface: what goes while it is away from the overview (entries 2
    // and 3, the car's card and the wallet, come back after the dealer's glide; the wallet stays on
    // the tuning screen), the tuning screen and the car list.
    cameras.IgorneAroundCar = {dealer.DownPanel, menu, info, wallet, online, cameraButtons};
    cameras.CustomizationPanel = tuning;
    cameras.BuyCarHandlingPanel = dealer.CarBuyHandlingPanel;
}

GaragePrices LoadGaragePrices() {
    GaragePrices prices;
    engine::Result<UpgradePrices> upgrades = LoadUpgradePrices(UpgradePricesFile());
    if (!upgrades) throw std::runtime_error("upgrade prices: " + upgrades.error());
    prices.upgrades = std::move(*upgrades);
    engine::Result<PartShopPrices> parts = LoadPartShopPrices(PartShopPricesFile());
    if (!parts) throw std::runtime_error("part shop prices: " + parts.error());
    prices.parts = std::move(*parts);
    engine::Result<SpecialShopPrices> specials = LoadSpecialShopPrices(SpecialShopPricesFile());
    if (!specials) throw std::runtime_error("special shop prices: " + specials.error());
    prices.specials = std::move(*specials);
    return prices;
}

void RegisterGarageScene(engine::Engine& engine) {
    engine::Result<CarSheets> cars = LoadCarSheets(CarsFile());
    if (!cars) throw std::runtime_error("cars: " + cars.error());
    engine::Result<Catalogue> catalogue = LoadCatalogue(CatalogueFile(), &*cars);
    if (!catalogue) throw std::runtime_error("catalogue: " + catalogue.error());
    auto shared = std::make_shared<const Catalogue>(std::move(*catalogue));
    auto prices = std::make_shared<const GaragePrices>(LoadGaragePrices());
    engine.sceneManager().Register(
        std::string(game::SceneNames::Garage),
        [shared, prices](engine::Scene& scene) { BuildGarage(scene, *shared, *prices); });
}

}  // namespace content
