#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "content/cars/CarTemplates.h"
#include "content/cars/Variants.h"
#include "content/garage/ShopPanel.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "game/boot/ConfirmPurchaseItem.h"
#include "game/boot/DATA.h"
#include "game/boot/Dollar.h"
#include "game/boot/GameData.h"
#include "game/boot/PurchasedDialog.h"
#include "game/garage/CarSelectionV3.h"
#include "game/garage/Customizeation_V3.h"
#include "game/garage/TuningShop.h"
#include "game/settings/EffectSounds.h"
#include "tests/support/HeadlessWorld.h"

namespace shoptest {

/// A headless garage in miniature over an in-memory store: one car (catalogue index `car`, the
/// chosen car) held by a dealer that never starts, the purchase question, the purchase-done
/// notice, a not-enough panel, a wallet label, the effect player and a parent for shop panels.
struct ShopWorld : testsupport::HeadlessWorld {
    explicit ShopWorld(const std::string& templateName = "8", int car = 3)
        : HeadlessWorld(testsupport::WorldOptions{}.WithStore()) {
        engine.sceneManager().Register("Garage", [](engine::Scene&) {});
        engine.sceneManager().LoadScene("Garage");
        Frames(1);
        data().SetInt(game::CarSelectionV3::SelectedKey, car);

        if (const auto& variants = content::GameVariants(); !variants)
            throw std::runtime_error(variants.error());
        content::CarSheet sheet;
        sheet.index = car;
        carObject = engine.Instantiate(content::MakeCarTemplate(sheet, templateName, true));
        dress = carObject->GetComponent<game::Customizeation_V3>();

        dealer = engine.CreateGameObject("Dealer")->AddComponent<game::CarSelectionV3>();
        dealer->SetEnabled(false);  // its start would spawn the whole catalogue
        dealer->spawnedVehicles = {carObject};
        dealer->selectedIndex = 0;

        engine::GameObject* question = engine.CreateGameObject("Purchase");
        purchase = question->AddComponent<game::ConfirmPurchaseItem>();
        purchase->Dialog = engine.CreateGameObject("Dialog", question);
        purchase->Dialog->SetActive(false);

        engine::GameObject* notices = engine.CreateGameObject("Notices");
        purchased = notices->AddComponent<game::PurchasedDialog>();
        purchased->Dialog = engine.CreateGameObject(game::PurchasedDialog::ObjectName, notices);
        purchased->Dialog->SetActive(false);

        notEnough = engine.CreateGameObject("NotEnough");
        notEnough->SetActive(false);

        engine::GameObject* wallet = engine.CreateGameObject("Dollar");
        dollars = wallet->AddComponent<game::Dollar>();
        dollars->MoneyText = wallet->AddComponent<engine::Text>();

        engine::GameObject* sounds = engine.CreateGameObject("Effects");
        sound = sounds->AddComponent<engine::AudioSource>();
        sound->playOnAwake = false;
        effects = sounds->AddComponent<game::EffectSounds>();
        effects->audioSource = sound;
        effects->SprayBody = "spray-body";
        effects->SprayRim = "spray-rim";
        effects->Fixer = "fixer";
        effects->ChangeRing = "change-ring";

        parent = engine.CreateGameObject("Tuning");
        Frames(1);  // the car dresses itself as the chosen car
    }

    content::ShopContext context() {
        content::ShopContext c;
        c.dealer = dealer;
        c.dollars = dollars;
        c.notEnough = notEnough;
        c.effects = effects;
        c.purchase = purchase;
        return c;
    }

    game::DATA& data() { return game::GameData::Of(engine); }
    std::string CarKey(std::string_view fragment, std::optional<int> variant = std::nullopt) {
        return data().SelectedCarKey(fragment, variant);
    }
    /// Opens a panel as the tuning screen does: shows it, loads the shop, lets a frame run.
    void Open(const content::ShopPanel& panel) {
        panel.panel->SetActive(true);
        panel.shop->CurrentItemChosed();
        Frames(1);
    }
    /// Leaves a panel as the tuning screen does: hides it and dresses the car from its keys.
    void Leave(const content::ShopPanel& panel) {
        panel.panel->SetActive(false);
        dress->UpdateAll(data().GetInt(game::CarSelectionV3::SelectedKey));
    }
    /// The buy button of a panel, the question's yes, one frame.
    void Buy(const content::ShopPanel& panel) {
        auto* button = panel.panel->Find("BuyOption")->GetComponent<engine::Button>();
        if (!engine::UI::Click(*button)) throw std::runtime_error("buy button refused the click");
        purchase->AcceptPurchase();
        Frames(1);
    }
    std::string Caption(const content::ShopPanel& panel, const char* child) {
        return panel.panel->Find(child)->GetComponentInChildren<engine::Text>(true)->text;
    }

    engine::GameObject* carObject = nullptr;
    game::Customizeation_V3* dress = nullptr;
    game::CarSelectionV3* dealer = nullptr;
    game::ConfirmPurchaseItem* purchase = nullptr;
    game::PurchasedDialog* purchased = nullptr;
    engine::GameObject* notEnough = nullptr;
    game::Dollar* dollars = nullptr;
    engine::AudioSource* sound = nullptr;
    game::EffectSounds* effects = nullptr;
    engine::GameObject* parent = nullptr;
};

/// The panel for an option, or a failed test.
inline const content::ShopPanel& PanelFor(const std::vector<content::ShopPanel>& panels,
                                          std::string_view option) {
    for (const auto& p : panels)
        if (p.option == option) return p;
    throw std::runtime_error("no panel for " + std::string(option));
}

}  // namespace shoptest
