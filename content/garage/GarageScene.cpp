#include "content/garage/GarageScene.h"

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "content/drive/CarSheet.h"
#include "content/drive/MapKit.h"
#include "content/garage/Catalogue.h"
#include "content/garage/GarageWidgets.h"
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
#include "game/garage/CarSelectionV3.h"
#include "game/garage/ScrollRectEnsureVisible.h"
#include "game/online/G_T.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using glm::vec2;
using namespace widgets;

void BuildWorld(engine::Scene& scene, game::CarSelectionV3& dealer) {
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
    spawn->transform()->SetEulerAngles({0.0f, 150.0f, 0.0f});
    dealer.spawnPosition = spawn;

    // The camera and its resting places: the garage overview and the start of the orbit.
    const glm::vec3 carCentre{0.0f, 0.7f, 0.0f};
    GameObject* overview = scene.CreateGameObject("GarageCameraPos");
    overview->transform()->SetPosition({0.0f, 1.7f, -6.5f});
    overview->transform()->LookAt(carCentre);
    GameObject* orbit = scene.CreateGameObject("RotateAroundPos");
    orbit->transform()->SetPosition({4.5f, 1.6f, -4.5f});
    orbit->transform()->LookAt(carCentre);
    GameObject* camera = scene.CreateGameObject("Main Camera");
    camera->SetTag("MainCamera");
    camera->transform()->SetPosition(overview->transform()->position());
    camera->transform()->SetRotation(overview->transform()->rotation());
    auto* view = camera->AddComponent<engine::Camera>();
    view->clearFlags = engine::Camera::ClearFlags::SolidColor;
    view->backgroundColor = Color(0.12f, 0.13f, 0.16f, 1.0f);
}

// Logo, name, price, grip and the buy button: shown beside the car both while browsing and in the
// car list.
void BuildCarInfo(GameObject& ui, game::CarSelectionV3& dealer) {
    GameObject* info = Panel(ui, "CarInfo", {1.0f, 0.5f}, {-20.0f, 80.0f}, {400.0f, 330.0f}, kBar);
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
    dealer.BuyVehicle =
        MakeButton(*info, "BuyVehicle", "ﺪﯾﺮﺧ", kBottom, {0.0f, 100.0f}, {300.0f, 70.0f}, kBuy);
    dealer.OnOrOffTaq = MakeButton(*info, "OnOrOffTaq", "ﺪﻨﺑﺭﺎﺑ", kBottom, {0.0f, 20.0f}, {300.0f, 56.0f});
}

void BuildDownPanel(GameObject& ui, game::CarSelectionV3& dealer, GameObject& maps, GameObject& tuning,
                    GameObject& topBar) {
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
    Switches(*dealer.CustomizeVehicle, down, &tuning);
    {
        engine::Ref<GameObject> bar(&topBar);
        dealer.CustomizeVehicle->onClick.AddListener([bar] {
            if (bar) bar->SetActive(false);
        });
    }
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

// The tuning screen's place: its option row (the buttons the dealer greys out for cars without
// those parts) and the way back; the shops come with the tuning screen.
void BuildTuningPlaceholder(GameObject& tuning, game::CarSelectionV3& dealer) {
    Label(tuning, "Title", "ﮓﻨﯿﻧﻮﯿﺗ", kTopLeft, {20.0f, -10.0f}, {400.0f, 50.0f}, 32);
    GameObject* row = tuning.CreateChild("CustomizeButtons");
    engine::RectTransform::Ensure(*row).Place(kCentre, {0.0f, 0.0f}, {1000.0f, 120.0f});
    struct Option {
        const char* name;
        const char* caption;
        engine::Button** button;
        engine::Image** image;
        engine::Text** text;
    };
    const Option options[] = {
        {"SpoilerBtn", "Spoiler", &dealer.SpoilerBtn, &dealer.SpoilerImage, &dealer.SpoilerText},
        {"SpoilerColorBtn", "Spoiler colour", &dealer.SpoilerColorBtn, &dealer.SpoilerColorImage,
         &dealer.SpoilerColorText},
        {"RoofBtn", "Roof rack", &dealer.RoofBtn, &dealer.RoofImage, &dealer.RoofText},
        {"EgzozBtn", "Exhaust", &dealer.EgzozBtn, &dealer.EgzozImage, &dealer.EgzozText}};
    float x = -375.0f;
    for (const Option& o : options) {
        GameObject* object = row->CreateChild(o.name);
        engine::RectTransform::Ensure(*object).Place(kCentre, {x, 0.0f}, {230.0f, 110.0f});
        object->AddComponent<engine::Image>()->color = kButton;
        *o.button = object->AddComponent<engine::Button>();
        GameObject* icon =
            object->CreateChild(std::string(o.name).replace(std::string(o.name).size() - 3, 3, "Image"));
        engine::RectTransform::Ensure(*icon).Place({0.5f, 1.0f}, {0.0f, -8.0f}, {56.0f, 56.0f});
        *o.image = icon->AddComponent<engine::Image>();
        *o.text = Label(*object, std::string(o.name).replace(std::string(o.name).size() - 3, 3, "Text"),
                        o.caption, kBottom, {0.0f, 6.0f}, {220.0f, 36.0f}, 22);
        x += 250.0f;
    }
    GameObject* brush = dealer.SpoilerColorBtn->gameObject()->CreateChild("SpoilerColorBrush");
    engine::RectTransform::Ensure(*brush).Place(kTopRight, {-8.0f, -8.0f}, {28.0f, 28.0f});
    dealer.SpoilerColorBrush = brush->AddComponent<engine::Image>();
    Label(tuning, "Soon", "ﺩﻮﺸﯿﻣ ﺯﺎﺑ ﺎﺠﻨﯾﺍ ﺕﺎﻌﻄﻗ ﻩﺎﮕﺷﻭﺮﻓ", kCentre, {0.0f, -120.0f}, {700.0f, 40.0f}, 24);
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

void BuildMapButtons(GameObject& maps, game::GoToCity& routes) {
    Label(maps, "Title", "؟ﻢﯾﻭﺮﺑ ﺎﺠﮐ", {0.5f, 1.0f}, {0.0f, -15.0f}, {500.0f, 50.0f}, 32);
    const std::pair<const char*, const char*> buttons[] = {{"LoadCity", "ﺮﻬﺷ"},
                                                           {"LoadParking", "ﮓﻨﯿﮐﺭﺎﭘ"},
                                                           {"LoadCityLocalMulti", "ﻥﺎﺘﺳﻭﺩ ﺎﺑ ﺮﻬﺷ"},
                                                           {"LoadChalos", "ﻥﺎﺘﺴﻫﻮﮐ ﻩﺩﺎﺟ"}};
    float y = 110.0f;
    for (const auto& [operation, caption] : buttons) {
        Bind(*MakeButton(maps, operation, caption, kCentre, {0.0f, y}, {420.0f, 64.0f}), routes, operation);
        y -= 80.0f;
    }
    AddCloseButton(maps, "Back");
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

void BuildGarage(engine::Scene& scene, const Catalogue& catalogue) {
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
    BuildWorld(scene, dealer);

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

    BuildCarInfo(*ui, dealer);
    GameObject* maps = Panel(*ui, "Maps", kCentre, {0.0f, 40.0f}, {640.0f, 440.0f}, kPanel, false);
    BuildMapButtons(*maps, routes);
    GameObject* tuning =
        Panel(*ui, "CustomizationPanel", kBottom, {0.0f, 20.0f}, {1240.0f, 300.0f}, kBar, false);
    BuildTuningPlaceholder(*tuning, dealer);
    BuildDownPanel(*ui, dealer, *maps, *tuning, *menu);
    {
        engine::Button* back =
            MakeButton(*tuning, "BackToGarage", "ﺖﺸﮔﺯﺎﺑ", kTopRight, {-10.0f, -10.0f}, {160.0f, 56.0f});
        Switches(*back, tuning, dealer.DownPanel);
        Switches(*back, nullptr, menu);
    }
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

    // Gift codes and the player's name.
    game::G_T* gift = BuildGiftCodePanel(*ui, dollar);
    gift->gameObject()->SetActive(false);
    AddCloseButton(*gift->gameObject());
    Switches(*giftButton, nullptr, gift->gameObject());
    GameObject* online = ui->CreateChild("Online");
    engine::RectTransform::Ensure(*online).Stretch();
    // Lowered so that the player's name sits below the menu bar rather than across it.
    engine::RectTransform::Ensure(*online).anchoredPosition = {0.0f, -80.0f};
    BuildPlayerNamePanel(*online);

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
}

void RegisterGarageScene(engine::Engine& engine) {
    engine::Result<CarSheets> cars = LoadCarSheets(CarsFile());
    if (!cars) throw std::runtime_error("cars: " + cars.error());
    engine::Result<Catalogue> catalogue = LoadCatalogue(CatalogueFile(), &*cars);
    if (!catalogue) throw std::runtime_error("catalogue: " + catalogue.error());
    auto shared = std::make_shared<const Catalogue>(std::move(*catalogue));
    engine.sceneManager().Register(std::string(game::SceneNames::Garage),
                                   [shared](engine::Scene& scene) { BuildGarage(scene, *shared); });
}

}  // namespace content
