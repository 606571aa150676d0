/*
 * Builds the garage's upgrade panel in one call and wires it to the dealer: a holder with the
 * performance bars and the upgrade handler, a panel with one row per upgrade, and a confirmation
 * box. The handler receives its images, texts and buttons as pointers stored in its fields here,
 * and the row buttons come back to it through CallUpgrade with an item number. The dealer's fields
 * are copied at the moment of the call, so the dealer has to be filled in before this runs.
 */
#include "content/garage/UpgradePanel.h"

#include <string>
#include <vector>

#include "content/Widgets.h"
#include "content/garage/UpgradePriceLabels.h"
#include "content/garage/UpgradePrices.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/BindOperation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/garage/CarSelectionV3.h"
#include "game/garage/PreviewFlame.h"
#include "game/garage/UpgradeHandler.h"
#include "game/garage/UpgradeProsess.h"

namespace content {

using engine::Color;
using engine::GameObject;
using namespace widgets;

void BuildUpgradePanel(GameObject& ui, game::CarSelectionV3& dealer, GameObject& menu, GameObject& card,
                       const UpgradePrices& prices, game::EffectSounds* effects) {
    // The bars and the handler sit on the holder and not on the panel, so closing the panel does
    // not switch them off with it.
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
    upgrades.Performance = &card;
    upgrades.NitroPrice = prices.nitro;
    upgrades.BackfirePrice = prices.backFire;
    upgrades.MotorPrices = prices.engine;
    upgrades.GearboxPrices = prices.gearbox;
    upgrades.BrakePrices = prices.brake;
    upgrades.Effects = effects;

    GameObject* panel = Panel(*holder, "UpgradePanel", kLeft, {20.0f, 0.0f}, {800.0f, 540.0f}, kPanel, false);
    upgrades.UpgradePanel = panel;
    // The Persian captions are stored as joined letter forms in left-to-right drawing order; a new
    // caption should be written the same way to match them.
    Label(*panel, "Title", "ﻭﺭﺩﻮﺧ ءﺎﻘﺗﺭﺍ", kTop, {0.0f, -12.0f}, {500.0f, 50.0f}, 32);
    upgrades.CloseUpgrade =
        MakeButton(*panel, "CloseUpgrade", "X", kTopRight, {-10.0f, -10.0f}, {60.0f, 60.0f});
    // `images` holds the addresses of the handler's image fields so that the loop below can fill
    // them in. One address marks a one-time install, four a stepped upgrade.
    struct Row {
        int item;
        const char* name;
        const char* caption;
        std::vector<engine::Image**> images;
    };
    // The order has to follow game::Upgrades::All, because UpgradePriceLabels pairs labels[i] with
    // All[i]; a row moved only here would show the price of a different upgrade.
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
    // Beside each button, what its next level costs.
    auto& priceColumn = *panel->AddComponent<UpgradePriceLabels>();
    priceColumn.handler = &upgrades;
    priceColumn.maxText = "ﺮﺜﮐﺍﺪﺣ";
    // The rows step down by 75, which puts their centres at 165, 90, 15, -60 and -135.
    float y = 165.0f;
    for (const Row& row : rows) {
        Label(*panel, std::string(row.name) + "Label", row.caption, kCentre, {-310.0f, y}, {150.0f, 40.0f},
              24);
        const bool install = row.images.size() == 1;
        for (size_t step = 0; step < row.images.size(); ++step) {
            const std::string name = install ? std::string(row.name) + "Level"
                                             : std::string(row.name) + "Level" + std::to_string(step + 1);
            // Both kinds of row fill the same width: four 80-wide images centred at -180, -90, 0
            // and 90 reach from -220 to 130, and so does one 350-wide image centred at -45.
            GameObject* image = Panel(*panel, name, kCentre,
                                      {install ? -45.0f : -180.0f + 90.0f * static_cast<float>(step), y},
                                      {install ? 350.0f : 80.0f, 30.0f}, Color::White());
            *row.images[step] = image->GetComponent<engine::Image>();
        }
        engine::Button* call = MakeButton(*panel, std::string(row.name) + "Upgrade", "ﺎﻘﺗﺭﺍ", kCentre,
                                          {235.0f, y}, {130.0f, 56.0f}, kBuy);
        priceColumn.labels.push_back(
            Label(*panel, std::string(row.name) + "Price", "", kCentre, {348.0f, y}, {90.0f, 40.0f}, 20));
        // The operation is bound by its name, so renaming CallUpgrade means changing this string
        // too. The item number travels with the listener, which lets one method serve the five
        // buttons.
        call->onClick.AddListener(engine::BindOperation(upgrades, "CallUpgrade", engine::Value(row.item)));
        y -= 75.0f;
    }
    // Hold to see the back-fire on the car.
    engine::Button* preview =
        MakeButton(*panel, "PreviewFlame", "ﺯﻭﺰﮔﺍ ﺶﺗﺁ", kBottom, {0.0f, 20.0f}, {260.0f, 56.0f});
    preview->gameObject()->AddComponent<game::PreviewFlame>()->CarSelection = &dealer;

    // As a child of the panel, the box disappears with it.
    GameObject* confirm = Panel(*panel, "ConfirmUpgradePanel", kCentre, {}, {620.0f, 280.0f}, kBar, false);
    upgrades.ConfirmUpgradePanel = confirm;
    upgrades.AskQuestion = Label(*confirm, "AskQuestion", "", kCentre, {0.0f, 80.0f}, {580.0f, 60.0f}, 30);
    upgrades.Price = Label(*confirm, "Price", "", kCentre, {0.0f, 15.0f}, {580.0f, 50.0f}, 30);
    upgrades.YES = MakeButton(*confirm, "YES", "ﻪﻠﺑ", kCentre, {-140.0f, -80.0f}, {220.0f, 70.0f}, kBuy);
    upgrades.NO = MakeButton(*confirm, "NO", "ﺮﯿﺧ", kCentre, {140.0f, -80.0f}, {220.0f, 70.0f});
}

}  // namespace content
