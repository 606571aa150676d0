#include "content/garage/GarageScene.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "content/Widgets.h"
#include "content/cars/CarSheet.h"
#include "content/cars/Catalogue.h"
#include "content/garage/BottomRow.h"
#include "content/garage/CameraButtons.h"
#include "content/garage/CarCard.h"
#include "content/garage/CarList.h"
#include "content/garage/ColourShopPanels.h"
#include "content/garage/ExtrasPanels.h"
#include "content/garage/GarageDialogs.h"
#include "content/garage/GarageWorld.h"
#include "content/garage/MapChooser.h"
#include "content/garage/MenuBar.h"
#include "content/garage/PartShopPanels.h"
#include "content/garage/SpecialShopPanels.h"
#include "content/garage/TuningScreen.h"
#include "content/garage/UpgradePanel.h"
#include "content/online/OnlineScenes.h"
#include "content/settings/SettingsScreen.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/boot/Dollar.h"
#include "game/boot/SceneNames.h"
#include "game/drive/GoToCity.h"
#include "game/extras/ContactUs.h"
#include "game/garage/CameraSwitch.h"
#include "game/garage/CarSelectionV3.h"
#include "game/online/G_T.h"

namespace content {

using engine::GameObject;
using namespace widgets;

// The scene is put together from its panels in the order they are drawn (later ones over earlier).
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
    game::CameraSwitch& cameras = BuildGarageWorld(scene, dealer);

    GameObject* canvasObject = scene.CreateGameObject("Canvas");
    canvasObject->AddComponent<engine::Canvas>();
    auto& routes = *canvasObject->AddComponent<game::GoToCity>();
    GameObject* ui = canvasObject->CreateChild("GarageUI");
    engine::RectTransform::Ensure(*ui).Stretch();
    routes.GarageUI = ui;

    game::Dollar* dollar = BuildWallet(*ui);
    dealer.Dollars = dollar;
    const MenuBar menu = BuildMenuBar(*ui, routes);
    dealer.VornikCloudAndMore = menu.bar;

    GameObject* info = BuildCarCard(*ui, dealer);
    const MapChooser maps = BuildMapChooser(*ui, routes);
    // The tuning screen's root; the shops fill it once the dialogs and the effects exist (below).
    GameObject* tuning = MakeTuningRoot(*ui);
    BuildBottomRow(*ui, dealer, *maps.panel);
    GameObject* cameraButtons = BuildCameraButtons(*ui, cameras);
    BuildCarList(*ui, dealer, cameras, catalogue);
    BuildChangeCarBlur(*ui, dealer);
    const ExtrasPanels extras = BuildExtrasPanels(*ui, *canvasObject, *menu.bar, dollar, cameras);
    Switches(*menu.contact, nullptr, extras.contact);
    Bind(*menu.exit, *extras.contactUs, "ExitClick");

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
    Switches(*menu.giftCode, nullptr, gift->gameObject());

    // The settings screen, over the garage interface; its effect player is the garage's.
    SettingsScreen settings = BuildSettingsScreen(*canvasObject);
    dealer.Effects = settings.effects;
    settings.root->SetActive(false);
    AddCloseButton(*settings.root);
    Switches(*menu.settings, nullptr, settings.root);

    // The purchase question and the notices, over everything.
    GameObject* dialogs = canvasObject->CreateChild("Dialogs");
    engine::RectTransform::Ensure(*dialogs).Stretch();
    game::ConfirmPurchaseItem* purchase = BuildDialogs(*dialogs, dealer);

    // The upgrade panel, opened by the bottom row's upgrade button.
    BuildUpgradePanel(*ui, dealer, *menu.bar, *info, prices.upgrades, settings.effects);

    // The tuning screen with every shop's panel.
    const ShopContext shops{.dealer = &dealer,
                            .dollars = dollar,
                            .notEnough = dealer.NotEnough,
                            .effects = settings.effects,
                            .purchase = purchase};
    std::vector<ShopPanel> panels = BuildPartShopPanels(*tuning, shops, prices.parts);
    for (ShopPanel& panel : BuildColourShopPanels(*tuning, shops)) panels.push_back(std::move(panel));
    for (ShopPanel& panel : BuildSpecialShopPanels(*tuning, shops, prices.specials))
        panels.push_back(std::move(panel));
    BuildTuningScreen(*tuning, *ui, dealer, cameras, std::move(panels));
    AddAirportSeller(*maps.airportButton, shops, prices.specials, ui);

    // The camera's view of the interface: what goes while it is away from the overview (entries 2
    // and 3, the car's card and the wallet, come back after the dealer's glide; the wallet stays on
    // the tuning screen), the tuning screen and the car list.
    cameras.IgorneAroundCar = {dealer.DownPanel, menu.bar,      info,        dollar->gameObject(),
                               online,           cameraButtons, extras.offer};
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
