/*
 * Runs the tuning menu from one table, kOptions, whose row number ties together an option's
 * button, panel, shop, camera preset and extra effect. Start binds the buttons; a click leads to
 * OpenOption, which turns the camera, readies the shop and swaps the button row for the panel.
 * Seat options branch off to OpenInterior. CloseOption undoes all of this for whichever option was
 * open, guided by isInterior and isHeadLightOn, and two coroutines hold buttons back while the
 * camera goes to or from the seat.
 */
#include "game/garage/TuningHandler.h"

#include <array>
#include <string>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/vehicle/CarController.h"
#include "game/boot/DATA.h"
#include "game/boot/GameData.h"
#include "game/garage/CameraSwitch.h"
#include "game/garage/CarSelectionV3.h"
#include "game/garage/Customizeation_V3.h"
#include "game/garage/RotateAroundCar.h"
#include "game/garage/TuningShop.h"

namespace game {
namespace {

using H = TuningHandler;
using enum OrbitPreset;
using enum OpeningExtra;

// The order is part of the contract: row i belongs to OptionButtons[i] and OptionPanels[i], so
// Ring uses entry 0 and DecalColor entry 19. A row added or moved here needs the same change in
// both lists, and a new row also needs a larger array size.
const std::array<TuningOption, 28> kOptions{{
    {"Ring", "RingPanel", &H::RingPurchaseScript, Side},
    {"Spoiler", "SpoilerPanel", &H::SpoilerPurchaseScript, Behind},
    {"Pelak", "PelakPanel", &H::PelakPurchaseScript, Front},
    {"GhabPelak", "GhabPelakPanel", &H::GhabPelakPurchaseScript, Front},
    {"FarmoonCover", "FarmoonCoverPanel", &H::FarmoonCoverPurchaseScript, Seat},
    {"Horn", "HornPanel", &H::HornPurchaseScript, Unchanged},
    {"PolicySiren", "PolicySirenPanel", &H::PolicySirenPurchaseScript, Unchanged},
    {"BodyColor", "BodyColorPanel", &H::BodyColorPurchaseScript, Side},
    {"RimColor", "RimColorPanel", &H::RimColorPurchaseScript, Side},
    {"SpoilerColor", "SpoilerColorPanel", &H::SpoilerColorPurchaseScript, Behind},
    {"InteriorColor", "InteriorColorPanel", &H::InteriorColorPurchaseScript, Seat},
    {"EmojiDashboard", "EmojiDashboardPanel", &H::EmojiPurchaseScript, Seat},
    {"AvizAyneh", "AvizAynehPanel", &H::AvizAynehPurchaseScript, Seat},
    {"WindowColor", "WindowColorPanel", &H::WindowColorPurchaseScript, Side},
    {"InstallDoodza", "InstallDoodzaPanel", &H::InstallDoodzaPurchaseScript, Side, PlaySmoke},
    {"DoodzaColor", "DoodzaColorPanel", &H::DoodzaColorPurchaseScript, Side, PlaySmoke},
    {"NeonLight", "NeonLightPanel", &H::NeonLightPurchaseScript, Side},
    {"Suspension", "SuspensionPanel", &H::SuspensionPurchaseScript, Side},
    {"Decal", "DecalPanel", &H::DecalPurchaseScript, Side},
    {"DecalColor", "DecalColorPanel", &H::DecalColorPurchaseScript, Side},
    {"Egzoz", "EgzozPanel", &H::EgzozPurchaseScript, Behind, StartEngine},
    {"PolicyLight", "PolicyLightPanel", &H::PolicyLightPurchaseScript, Front},
    {"BehindWindow", "BehindWindowPanel", &H::BehindWindowPurchaseScript, Behind},
    {"BokselBand", "BokselBandPanel", &H::BokselBandPurchaseScript, Front},
    {"Hood", "HoodPanel", &H::HoodPurchaseScript, SideFront},
    {"Roof", "RoofPanel", &H::RoofPurchaseScript, SideFront},
    {"HeadLightColor", "HeadLightColorPanel", &H::HeadLightColorPurchaseScript, Front, HeadLights},
    {"HeadLightTimer", "HeadLightTimerPanel", &H::HeadLightTimerPurchaseScript, Front, HeadLights},
}};

// Must match the button name in kOptions; otherwise OptionButton finds nothing and
// UpdateDecalColorButton returns without effect.
constexpr char kDecalColor[] = "DecalColor";

void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetShown(engine::Button* button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}

// Gives null for an index outside the list, so a list shorter than kOptions reads as entries not
// set. The sign is tested before the cast, because -1 as size_t would be a huge number.
template <class T>
T* At(const std::vector<T*>& list, int i) {
    return i >= 0 && static_cast<size_t>(i) < list.size() ? list[static_cast<size_t>(i)] : nullptr;
}

}  // namespace

std::span<const TuningOption> TuningHandler::Options() {
    return kOptions;
}

// Compares whole names, case included. The -1 for an unknown name can go straight into At, which
// turns it into null.
int TuningHandler::OptionIndex(std::string_view button) {
    for (size_t i = 0; i < kOptions.size(); ++i)
        if (button == kOptions[i].button) return static_cast<int>(i);
    return -1;
}

engine::Button* TuningHandler::OptionButton(std::string_view button) const {
    return At(OptionButtons, OptionIndex(button));
}

engine::GameObject* TuningHandler::OptionPanel(std::string_view button) const {
    return At(OptionPanels, OptionIndex(button));
}

void TuningHandler::Start() {
    engine::Ref<TuningHandler> self(this);
    // Skips buttons that are not set, and wraps each call so that it does nothing once the handler
    // is gone.
    auto bind = [&](engine::Button* button, auto call) {
        if (button)
            button->onClick.AddListener([self, call] {
                if (self) call(*self);
            });
    };
    bind(CustomizeButton, [](TuningHandler& h) { h.OpenCustomization(); });
    bind(BackToGarage, [](TuningHandler& h) { h.CloseCustomization(); });
    bind(BackToButtons, [](TuningHandler& h) { h.CloseOption(); });
    for (size_t i = 0; i < kOptions.size(); ++i) {
        engine::Button* button = At(OptionButtons, static_cast<int>(i));
        if (!button) continue;
        // Opening an option hides the main buttons, so one without a panel would leave nothing to
        // choose from. Its button is hidden and never bound.
        if (!At(OptionPanels, static_cast<int>(i))) {
            engine().log().Write(std::string("TuningHandler: option ") + kOptions[i].button +
                                 " has no panel; its button is hidden");
            SetShown(button, false);
            continue;
        }
        // Each listener captures its own copy of the row number, as the loop counter is gone by
        // the time of a click.
        const int index = static_cast<int>(i);
        bind(button, [index](TuningHandler& h) { h.OpenOption(index); });
    }
}

void TuningHandler::OpenCustomization() {
    if (CameraSwitch) {
        CameraSwitch->isCustomizeation = true;
        CameraSwitch->GoToAroundCarPos();
    }
    // Refreshed even without a camera switch, because the selected car may have changed since the
    // last visit.
    UpdateDecalColorButton();
}

void TuningHandler::CloseCustomization() {
    if (!CameraSwitch) return;
    CameraSwitch->isCustomizeation = false;
    CameraSwitch->GoToGaragePos();
}

void TuningHandler::OpenOption(int index) {
    // This is also a registered operation, so the index may come from a caller other than the
    // bound buttons.
    if (index < 0 || static_cast<size_t>(index) >= kOptions.size()) return;
    const TuningOption& option = kOptions[static_cast<size_t>(index)];
    engine::GameObject* panel = At(OptionPanels, index);
    // Seat options leave here, so the orbit presets and the extras below do not apply to them.
    if (option.orbit == Seat) {
        OpenInterior(option, panel);
        return;
    }
    // isHeadLightOn means that this handler switched the lights on. If the low beam was already
    // lit the flag stays false, and CloseOption leaves the lights alone.
    if (option.extra == HeadLights && !isHeadLightOn)
        if (engine::CarController* car = ShownController(); car && !car->lowBeamHeadLightsOn) {
            car->ToggleLowBeam();
            isHeadLightOn = true;
        }
    if (AroundCarCam) switch (option.orbit) {
            case Behind:
                AroundCarCam->GoToBehindCar();
                break;
            case Side:
                AroundCarCam->GoToSideCar();
                break;
            case Front:
                AroundCarCam->GoToFrontCar();
                break;
            case SideFront:
                AroundCarCam->GoToSideFrontCar();
                break;
            // Seat has already returned above; Unchanged keeps the angles the player last had.
            case Seat:
            case Unchanged:
                break;
        }
    // The shop is told before its panel is shown, so its handling of the current item comes first.
    ShowItemChosen(option);
    ShowPanel(panel);
    SetShown(BackToButtons, true);
    if (option.extra == PlaySmoke) SetSmoke(true);
    if (option.extra == StartEngine)
        if (engine::CarController* car = ShownController()) car->StartEngine();
}

void TuningHandler::OpenInterior(const TuningOption& option, engine::GameObject* panel) {
    // The way back stays hidden during the move to the seat, so the option is not closed through
    // that button halfway there.
    StartCoroutine(HideBackToButtonsAWhile());
    ShowItemChosen(option);
    // Stays set until HideWayBackAWhile finishes after closing; CloseOption reads it to choose the
    // longer way back.
    isInterior = true;
    if (CameraSwitch) CameraSwitch->GoToInteriorCarPos();
    ShowPanel(panel);
}

void TuningHandler::ShowItemChosen(const TuningOption& option) {
    // The table stores a pointer to a member, which picks this handler's own shop field for the
    // option. An unset field is skipped silently, while a component of the wrong kind is logged.
    engine::Component* shop = this->*option.shop;
    if (!shop) return;
    auto* seller = dynamic_cast<TuningShop*>(shop);
    if (!seller) {
        engine().log().Write("TuningHandler: " + shop->TypeName() + " is not a tuning shop");
        return;
    }
    seller->CurrentItemChosed();
}

void TuningHandler::ShowPanel(engine::GameObject* panel) {
    SetShown(panel, true);
    SetShown(CustomizeButtons, false);
    SetShown(BackToGarage, false);
}

// Resets every effect an option may have started, because the open option's index is not kept.
// That is why the engine, the smoke and all panels are handled whichever option it was.
void TuningHandler::CloseOption() {
    if (CarSelection)
        if (engine::GameObject* car = CarSelection->shownCar())
            if (auto* look = car->GetComponentInChildren<Customizeation_V3>(true))
                look->UpdateAll(CarSelection->selectedIndex);
    engine::CarController* car = ShownController();
    if (car) car->KillEngine();
    // A decal stored while the option was open can change whether the decal colour may be chosen.
    UpdateDecalColorButton();
    if (PolicyLightPurchaseScript)
        if (auto invoked = engine::InvokeOperation(*PolicyLightPurchaseScript, FlaresOperation); !invoked)
            engine().log().Write("TuningHandler: " + invoked.error());
    SetSmoke(false);
    if (isHeadLightOn) {
        // This call flips the lights, so it must run only when the flag says they were switched on
        // here; otherwise it would light them.
        if (car) car->ToggleLowBeam();
        isHeadLightOn = false;
    }
    if (isInterior && CameraSwitch) CameraSwitch->GoToAroundCarPos();
    for (engine::GameObject* panel : OptionPanels) SetShown(panel, false);
    SetShown(CustomizeButtons, true);
    SetShown(BackToButtons, false);
    // Overrides the two settings above for the trip back from the seat: both ways onward stay
    // hidden until the delay has passed.
    if (isInterior) {
        SetShown(BackToGarage, false);
        SetShown(CustomizeButtons, false);
        StartCoroutine(HideWayBackAWhile());
    } else {
        SetShown(BackToGarage, true);
    }
}

void TuningHandler::UpdateDecalColorButton() {
    engine::Button* button = OptionButton(kDecalColor);
    if (!button || !CarSelection) return;
    const int car = CarSelection->selectedIndex;
    // A stored value of 0 disables the button; any other number enables it. This reads the store,
    // not the look on show, so a decal that is only previewed does not count.
    button->interactable = GameData::Of(engine()).GetInt(DATA::CarKey(car, DATA::Option_Decals)) != 0;
}

engine::CarController* TuningHandler::ShownController() const {
    engine::GameObject* car = CarSelection ? CarSelection->shownCar() : nullptr;
    return car ? car->GetComponentInChildren<engine::CarController>(true) : nullptr;
}

void TuningHandler::SetSmoke(bool on) {
    engine::GameObject* car = CarSelection ? CarSelection->shownCar() : nullptr;
    auto* look = car ? car->GetComponentInChildren<Customizeation_V3>(true) : nullptr;
    // A car without a look component or without this particle system is left as it is, so callers
    // need no check of their own.
    if (!look || !look->Doodza) return;
    if (on)
        look->Doodza->Play();
    else
        look->Doodza->Stop();
}

engine::Routine TuningHandler::HideBackToButtonsAWhile() {
    SetShown(BackToButtons, false);
    // The wait is a fixed time and is not tied to the camera's arrival, so InteriorDelaySeconds
    // has to cover the move.
    co_await engine::WaitForSeconds(InteriorDelaySeconds);
    SetShown(BackToButtons, true);
}

engine::Routine TuningHandler::HideWayBackAWhile() {
    co_await engine::WaitForSeconds(InteriorDelaySeconds);
    SetShown(BackToGarage, true);
    SetShown(CustomizeButtons, true);
    // Cleared last, so the flag stays true through the whole wait.
    isInterior = false;
}

void TuningHandler::Reflect(engine::TypeBuilder<TuningHandler>& t) {
    VORNIK_FIELDS(t, CarSelection, AroundCarCam, CameraSwitch, RingPurchaseScript, SpoilerPurchaseScript,
                  FarmoonCoverPurchaseScript, PelakPurchaseScript, HornPurchaseScript,
                  BodyColorPurchaseScript, RimColorPurchaseScript, SpoilerColorPurchaseScript,
                  InteriorColorPurchaseScript, WindowColorPurchaseScript, SuspensionPurchaseScript,
                  HeadLightColorPurchaseScript, HeadLightTimerPurchaseScript, DecalPurchaseScript,
                  DecalColorPurchaseScript, EgzozPurchaseScript, BehindWindowPurchaseScript,
                  BokselBandPurchaseScript, HoodPurchaseScript, RoofPurchaseScript, PolicyLightPurchaseScript,
                  PolicySirenPurchaseScript, NeonLightPurchaseScript, GhabPelakPurchaseScript,
                  InstallDoodzaPurchaseScript, DoodzaColorPurchaseScript, EmojiPurchaseScript,
                  AvizAynehPurchaseScript, CustomizeButton, BackToGarage, BackToButtons, CustomizeButtons,
                  OptionButtons, OptionPanels, isInterior, isHeadLightOn);
    // Callers of OpenOption by name pass the row number in kOptions, so reordering the table
    // changes what their number opens.
    t.Op("OpenCustomization", &H::OpenCustomization)
        .Op("CloseCustomization", &H::CloseCustomization)
        .Op("OpenOption", &H::OpenOption)
        .Op("CloseOption", &H::CloseOption);
}

}  // namespace game
