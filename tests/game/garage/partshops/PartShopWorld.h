/*
 * Builds a small garage for the part-shop tests, with hand-made cars, a wallet, the purchase
 * question and the real shop panels, all over one engine and one temporary store. A test opens a
 * panel, clicks its buttons as a player would, then reads the result from two sides: the stored
 * keys and the look of the car on screen. Panels are built after everything they are wired to, and
 * a car is selected last. The helpers work on the car chosen by SelectCar, so changing the
 * selection changes what they report.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "content/garage/PartShopPanels.h"
#include "content/garage/PartShopPrices.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "game/boot/ConfirmPurchaseItem.h"
#include "game/boot/DATA.h"
#include "game/boot/Dollar.h"
#include "game/boot/GameData.h"
#include "game/boot/PurchasedDialog.h"
#include "game/drive/PolicyLight.h"
#include "game/garage/CarSelectionV3.h"
#include "game/garage/Customizeation_V3.h"
#include "game/garage/shops/PartShop.h"
#include "game/settings/EffectSounds.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/TempFolder.h"

namespace partshoptest {

using engine::GameObject;

/// A store file in a temporary folder, made before the world that uses it.
struct FileStore {
    // Declared before the store so that it is created first and destroyed last: the store's file
    // is closed before its folder goes.
    testsupport::TempFolder folder{"vornik-partshops"};
    std::unique_ptr<engine::PlayerPrefs> store = engine::PlayerPrefs::Open(folder.path() / "prefs.sqlite");
};

/// A headless engine over a store file in a temporary folder; a dealer (not started) holding four
/// hand-made cars, each dressed by a Customizeation_V3 with small variant groups (light bars with
/// flares); the wallet, the not-enough panel, the purchase question and notice, the effect sounds;
/// and the fifteen part-shop panels as the game builds them, with the game's prices.
struct PartShopWorld : FileStore, testsupport::HeadlessWorld {
    // Size of the dealer's list; SelectCar and Dress take an index from 0 to Cars - 1.
    static constexpr int Cars = 4;

    // FileStore is the first base, so the store is already open when its pointer is handed to the
    // engine here, and it outlives the engine on the way out.
    PartShopWorld() : HeadlessWorld(testsupport::WorldOptions{}.WithSharedStore(store.get())) {
        canvas = engine.CreateGameObject("Canvas");
        canvas->AddComponent<engine::Canvas>();

        GameObject* wallet = canvas->CreateChild("Dollar");
        dollar = wallet->AddComponent<game::Dollar>();
        dollar->MoneyText = wallet->AddComponent<engine::Text>();
        notEnough = canvas->CreateChild("NotEnough");
        notEnough->SetActive(false);

        GameObject* question = canvas->CreateChild("ConfirmPurchaseItem");
        purchase = question->AddComponent<game::ConfirmPurchaseItem>();
        purchase->Dialog = question->CreateChild("Dialog");
        purchase->Dialog->SetActive(false);
        GameObject* notice = canvas->CreateChild("Notices");
        auto* done = notice->AddComponent<game::PurchasedDialog>();
        done->Dialog = notice->CreateChild(game::PurchasedDialog::ObjectName);
        done->Dialog->SetActive(false);

        GameObject* sounds = engine.CreateGameObject("EffectSounds");
        effectSource = sounds->AddComponent<engine::AudioSource>();
        // Keeps the source quiet until a shop plays something, so a sound seen in a test comes
        // from that shop.
        effectSource->playOnAwake = false;
        effects = sounds->AddComponent<game::EffectSounds>();
        effects->audioSource = effectSource;
        // Distinct clip names let a test tell which effect was played.
        effects->ChangeRing = "gen:wrench";
        effects->Fixer = "gen:drill";
        effects->Decal = "gen:sticker";

        GameObject* dealerObject = engine.CreateGameObject("CarSelection");
        dealerObject->SetActive(false);  // the cars are made by hand, not spawned
        dealer = dealerObject->AddComponent<game::CarSelectionV3>();
        for (int c = 0; c < Cars; ++c) dealer->spawnedVehicles.push_back(MakeCar(c));

        auto loaded = content::LoadPartShopPrices(content::PartShopPricesFile());
        // A constructor cannot use the ASSERT macros, so an unreadable prices file is reported by
        // throwing, which fails the test that builds the world.
        if (!loaded) throw std::runtime_error(loaded.error());
        prices = *loaded;
        // Everything the shops refer to must exist by now, as the context passes plain pointers to
        // it.
        content::ShopContext context{dealer, dollar, notEnough, effects, purchase};
        panels = content::BuildPartShopPanels(*canvas, context, prices);
        // Makes the last car the chosen one, then runs a frame before the test begins.
        SelectCar(3);
        Frames(1);
    }

    game::DATA& data() { return game::GameData::Of(engine); }
    void Seconds(float s) { engine.RunFor(s); }

    /// Car c becomes the chosen car and the car on screen, as the garage does.
    void SelectCar(int c) {
        // Three records of the choice are kept in step: the stored key, the dealer's index and the
        // active flag of each car. Changing one alone would let a shop store for one car while
        // another is on screen.
        data().SetInt(game::CarSelectionV3::SelectedKey, c);
        dealer->selectedIndex = c;
        for (int i = 0; i < Cars; ++i) dealer->spawnedVehicles[static_cast<size_t>(i)]->SetActive(i == c);
    }
    game::Customizeation_V3& Dress(int c) {
        return *dealer->spawnedVehicles[static_cast<size_t>(c)]->GetComponent<game::Customizeation_V3>();
    }
    // Looks the car up on every call, so the reference follows a later SelectCar; one kept from
    // before it still means the old car.
    game::Customizeation_V3& ShownDress() { return Dress(dealer->selectedIndex); }

    const content::ShopPanel& Panel(std::string_view option) const {
        for (const auto& p : panels)
            if (p.option == option) return p;
        // A misspelt option stops the test here instead of passing a null panel on.
        throw std::runtime_error("no panel for option " + std::string(option));
    }
    game::PartShop& Shop(std::string_view option) const {
        return *dynamic_cast<game::PartShop*>(Panel(option).shop);
    }
    // Null when the panel has no such child, which some tests rely on; an unknown option still
    // throws.
    GameObject* Find(std::string_view option, std::string_view child) const {
        return Panel(option).panel->Find(child);
    }
    /// Opens the panel as the tuning screen does: the shop's CurrentItemChosed, then the panel shown.
    void Open(std::string_view option) {
        Panel(option).shop->CurrentItemChosed();
        Panel(option).panel->SetActive(true);
        // Lets the newly shown panel run a frame before the test clicks on it, since a shop binds
        // its buttons then.
        Frames(1);
    }
    /// Clicks a button of the panel as a player; fails the test when the click is refused.
    void Click(std::string_view option, std::string_view button) {
        GameObject* object = Find(option, button);
        // A failed ASSERT leaves only this function; the calling test goes on, with the failure
        // recorded.
        ASSERT_NE(object, nullptr) << button;
        const engine::UiResult result = engine::UI::Click(*object);
        ASSERT_TRUE(result.ok()) << result.error();
    }
    /// The buy button, then yes on the question.
    void Buy(std::string_view option) {
        Click(option, "BuyOption");
        // Answers yes by calling the question directly instead of clicking its button, so the
        // dialog in this world needs no buttons.
        purchase->AcceptPurchase();
        Frames(1);
    }

    // With a variant the key tells whether that variant is owned, without one it holds the number
    // of the variant worn: for rims on car 3, CAR_3_Ring1 against CAR_3_Ring.
    std::string Key(std::string_view option, std::optional<int> variant = std::nullopt) {
        return game::DATA::CarKey(dealer->selectedIndex, Shop(option).row().fragment, variant);
    }
    // Reads the store and not the shop, so it shows what was really saved for the selected car.
    bool Owned(std::string_view option, int variant) { return data().GetBool(Key(option, variant)); }
    int Worn(std::string_view option) { return data().GetInt(Key(option)); }
    // The button's own flag, so the answer does not depend on whether the panel is open.
    bool BuyShown(std::string_view option) { return Find(option, "BuyOption")->activeSelf(); }
    std::string PriceShown(std::string_view option) {
        return Find(option, "BuyOption/Label")->GetComponent<engine::Text>()->text;
    }
    int Bank() { return data().GetInt("Bank"); }

    /// The variant the car on screen shows for a shop's part; nullopt for the sound-only shops.
    std::optional<int> ShownVariant(std::string_view option);

    // Handles filled in by the constructor for tests to reach into the scene; nothing here deletes
    // them.
    GameObject* canvas = nullptr;
    game::Dollar* dollar = nullptr;
    GameObject* notEnough = nullptr;
    game::ConfirmPurchaseItem* purchase = nullptr;
    engine::AudioSource* effectSource = nullptr;
    game::EffectSounds* effects = nullptr;
    game::CarSelectionV3* dealer = nullptr;
    content::PartShopPrices prices;
    std::vector<content::ShopPanel> panels;

private:
    GameObject* MakeCar(int c);
};

// Names "prefix00", "prefix01", … for a content list.
inline std::vector<std::string> Names(const std::string& prefix, int count) {
    // Pads to two digits: a count of 11 runs from "emoji00" to "emoji10". The position in the list
    // equals the number in the name, which IndexOf turns back into a variant.
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back(prefix + (i < 10 ? "0" : "") + std::to_string(i));
    return names;
}

inline GameObject* PartShopWorld::MakeCar(int c) {
    GameObject* car = engine.CreateGameObject("Car" + std::to_string(c));
    auto* dress = car->AddComponent<game::Customizeation_V3>();
    // A disabled component does not dress the car by itself, so any change in its look comes from
    // a shop.
    dress->SetEnabled(false);  // dressed only by the shops here
    // Makes a parent with numbered children of which only child 0 is active, the stock look, and
    // stores the parent in the dress's field. The field is taken by reference so that the
    // assignment reaches the dress.
    auto group = [&](const char* name, int count, GameObject*& field) {
        field = car->CreateChild(name);
        for (int i = 0; i < count; ++i)
            field->CreateChild(std::string(name) + std::to_string(i))->SetActive(i == 0);
    };
    // Addresses of the dress's fields, not their values, so the loop below can fill four
    // differently named fields. The three lists share the order FL, FR, RL, RR.
    GameObject** stock[] = {&dress->Default_FL, &dress->Default_FR, &dress->Default_RL, &dress->Default_RR};
    GameObject** tyres[] = {&dress->FL_Tire, &dress->FR_Tire, &dress->RL_Tire, &dress->RR_Tire};
    const char* wheels[] = {"FL", "FR", "RL", "RR"};
    for (int w = 0; w < 4; ++w) {
        *stock[w] = car->CreateChild(std::string("Default_") + wheels[w]);
        *tyres[w] = car->CreateChild(std::string(wheels[w]) + "_Tire");
        GameObject* rings = (*tyres[w])->CreateChild("Rings");
        // Rims 0 to 32, the last matching the final entry of the rim price list. The tyre holding
        // them starts hidden, leaving the default wheel as the visible one.
        for (int i = 0; i < 33; ++i) rings->CreateChild("Ring" + std::to_string(i))->SetActive(i == 0);
        (*tyres[w])->SetActive(false);
    }
    // Each count has to cover the variants of its shop, as with the eleven spoilers; paging to a
    // variant with no child would leave nothing to show.
    group("Spoilers", 11, dress->Spoilers);
    group("Hoods", 26, dress->Hoods);
    group("Roofs", 13, dress->Roofs);
    group("Egzozs", 11, dress->Egzozs);
    dress->Default_Exhust = car->CreateChild("Default_Exhust");
    group("BokselBands", 9, dress->BokselBands);
    group("Covers", 7, dress->Covers);
    group("AvizAyneh", 16, dress->AvizAyneh);
    group("PolicyLightParent", 6, dress->PolicyLightParent);
    // Child 0 stands for no light bar, so it gets neither a light nor flares.
    for (int n = 1; n < 6; ++n) {
        GameObject* bar = dress->PolicyLightParent->GetChild(static_cast<size_t>(n));
        auto* light = bar->AddComponent<game::PolicyLight>();
        light->RedFlare = bar->CreateChild("Red");
        light->BlueFlare = bar->CreateChild("Blue");
        light->RedFlare->SetActive(false);
        light->BlueFlare->SetActive(false);
    }
    // Goes over the two plate fields by address; comparing that address picks the object's name.
    for (GameObject** plate : {&dress->PelakFront, &dress->PelakRear}) {
        *plate = car->CreateChild(plate == &dress->PelakFront ? "PelakFront" : "PelakRear");
        (*plate)->AddComponent<engine::MeshRenderer>();
    }
    // A texture is told by its name alone, so names stand in for the image files.
    dress->PelakTextures = Names("frame", 4);
    GameObject* body = car->CreateChild("Body");
    dress->BodyRendrers.push_back(body->AddComponent<engine::MeshRenderer>());
    dress->CarDecals = Names("decal", 24);
    dress->Emoji = car->CreateChild("Emoji");
    dress->Emoji->AddComponent<engine::MeshRenderer>();
    dress->EmojiTextures = Names("emoji", 11);
    dress->BehindWindowSprite = car->CreateChild("BehindWindow")->AddComponent<engine::SpriteRenderer>();
    dress->BehindWindowSprites = Names("sticker", 20);
    // Comes last because the arrays are gathered from the groups made above; ShownVariant reads
    // those arrays and would miss children added later.
    dress->BuildArrays();
    return car;
}

// The one active child of a group, or -1.
inline int ActiveChild(const std::vector<GameObject*>& group) {
    // Returns -1 both for no active child and for more than one, so a shop that forgets to hide
    // the previous part is caught as well.
    int shown = -1;
    for (size_t i = 0; i < group.size(); ++i)
        if (group[i]->activeSelf()) {
            if (shown >= 0) return -1;
            shown = static_cast<int>(i);
        }
    return shown;
}

// Gives the first match, or -1 for a name not in the list, such as the texture of an object that
// has not been dressed yet.
inline int IndexOf(const std::vector<std::string>& list, const std::string& name) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] == name) return static_cast<int>(i);
    return -1;
}

inline std::optional<int> PartShopWorld::ShownVariant(std::string_view option) {
    // Reads the car itself and not the stored choice, so a preview of an unowned variant is
    // reported too.
    game::Customizeation_V3& d = ShownDress();
    // Reads the texture from the object's material, where the dress is expected to have put the
    // chosen name.
    auto texture = [](GameObject* object) {
        return object->GetComponent<engine::MeshRenderer>()->material()->GetTexture("_DiffuseMap");
    };
    // Only the front-left wheel is looked at; the other three are not compared.
    if (option == "Ring") return ActiveChild(d.FL_RingsArray);
    if (option == "Spoiler") return ActiveChild(d.SpoilersArray);
    if (option == "Hood") return ActiveChild(d.HoodsArray);
    if (option == "Roof") return ActiveChild(d.RoofsArray);
    if (option == "Egzoz") return ActiveChild(d.EgzozsArray);
    if (option == "BokselBand") return ActiveChild(d.BokselBandArray);
    if (option == "FarmoonCover") return ActiveChild(d.CoversArray);
    if (option == "AvizAyneh") return ActiveChild(d.AvizAynehArray);
    // From here on the variant is a texture or sprite and not a child object, so its number is
    // found by looking its name up in the list.
    if (option == "GhabPelak") return IndexOf(d.PelakTextures, texture(d.PelakFront));
    if (option == "Decal") return IndexOf(d.CarDecals, texture(d.BodyRendrers[0]->gameObject()));
    if (option == "EmojiDashboard") return IndexOf(d.EmojiTextures, texture(d.Emoji));
    if (option == "BehindWindow") return IndexOf(d.BehindWindowSprites, d.BehindWindowSprite->sprite);
    if (option == "PolicyLight") {
        const auto& bars = d.PolicyLightParentArray;
        // Variant 5 shows bars 1, 2 and 3 together, which ActiveChild would report as -1, so it
        // has to be recognised before falling back to the single-bar search.
        if (bars[1]->activeSelf() && bars[2]->activeSelf() && bars[3]->activeSelf() && !bars[4]->activeSelf())
            return 5;
        return ActiveChild(bars);
    }
    // Reached by the horn and siren shops, which change nothing visible, and also by an option
    // name that is not listed above.
    return std::nullopt;
}

}  // namespace partshoptest
