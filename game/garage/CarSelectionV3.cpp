/*
 * Spawns one instance of each catalogue car, shows at most one of them and ties the garage screen
 * to it. selectedIndex links the parts: the catalogue lists, the list buttons and spawnedVehicles
 * share its numbering. Browse has ShowCar set the index, then UpdateUiProperty redraw the screen
 * and store an owned car as chosen, and a delayed routine dress the car; a purchase ends in the
 * same refresh. Start has to run first, since it fills spawnedVehicles and CarButtons, on which
 * the other methods work. The camera, the upgrade bars and the accessory bar are reached by name
 * through reflection.
 */
#include "game/garage/CarSelectionV3.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/PlayerVehicleManager.h"
#include "game/boot/ConfirmPurchaseItem.h"
#include "game/boot/DATA.h"
#include "game/boot/Dollar.h"
#include "game/boot/GameData.h"
#include "game/boot/Purchase.h"
#include "game/garage/Customizeation_V3.h"
#include "game/garage/ScrollRectEnsureVisible.h"
#include "game/settings/EffectSounds.h"

namespace game {
namespace {

constexpr char kBarType[] = "TaqController";
constexpr char kHoodCamera[] = "HoodCamera";
constexpr char kInteriorView[] = "InteriorView";

// Cars 13, 21 and 24 take no spoiler, spoiler colour or roof rack; car 23 no exhaust tip.
bool TakesSpoilerAndRoof(int car) {
    return car != 13 && car != 21 && car != 24;
}
bool TakesExhaustTip(int car) {
    return car != 23;
}

// Bounds-checked read by value. The catalogue lists are independent and may differ in length, so
// car 5 with only four names gives the fallback, an empty string, rather than reading past the
// end.
template <class T>
T EntryOr(const std::vector<T>& list, int i, T fallback = {}) {
    return i >= 0 && static_cast<size_t>(i) < list.size() ? list[static_cast<size_t>(i)] : fallback;
}

void SetShown(engine::Button* button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}

void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// The first component of a registered type name on the object or below it, inactive ones included.
engine::Component* FindInSubtree(engine::GameObject& object, std::string_view typeName) {
    // The object itself is tested before its children, and each child's whole branch before the
    // next child, so the first match in hierarchy order wins.
    if (engine::Component* c = object.GetComponent(typeName)) return c;
    for (size_t i = 0; i < object.childCount(); ++i)
        if (engine::Component* c = FindInSubtree(*object.GetChild(i), typeName)) return c;
    return nullptr;
}

}  // namespace

void CarSelectionV3::Start() {
    DATA& data = GameData::Of(engine());
    Taq = data.GetBool(BarKey);

    if (!spawnPosition) throw std::runtime_error("CarSelectionV3: spawnPosition is not set");
    const glm::vec3 position = spawnPosition->transform()->position();
    const glm::quat rotation = spawnPosition->transform()->rotation();
    engine::PlayerVehicleManager& vehicles = engine::PlayerVehicleManager::Of(engine());
    spawnedVehicles.clear();
    for (const engine::Template* templ : spawnableVehicles) {
        engine::CarController* car =
            templ ? vehicles.SpawnVehicle(*templ, position, rotation, false, false, false) : nullptr;
        if (!car) {
            // Keep the indices aligned with the catalogue: an empty slot is never shown.
            engine().log().Write("CarSelectionV3: no car for catalogue index " +
                                 std::to_string(spawnedVehicles.size()));
            spawnedVehicles.push_back(nullptr);
            continue;
        }
        engine::GameObject* object = car->gameObject();
        object->SetActive(false);
        if (auto* body = object->GetComponent<engine::Rigidbody>()) body->constraints = TurntableConstraints;
        spawnedVehicles.push_back(object);
    }

    // A stored index outside the catalogue falls back to 0. The store itself is left alone here;
    // UpdateUiProperty overwrites it further down only if car 0 is owned.
    selectedIndex = data.GetInt(SelectedKey);
    if (selectedIndex < 0 || static_cast<size_t>(selectedIndex) >= spawnedVehicles.size()) {
        if (!spawnedVehicles.empty())
            engine().log().Write("CarSelectionV3: CAR_Selected " + std::to_string(selectedIndex) +
                                 " is not a catalogue car; showing car 0");
        selectedIndex = 0;
    }
    ShowCar(selectedIndex, 0.0f);

    CarButtons.clear();
    if (CarListContiner) {
        for (engine::Button* button : CarListContiner->GetComponentsInChildren<engine::Button>(true)) {
            // The button's place among the children becomes its catalogue index, so the buttons
            // must be laid out in catalogue order. The listener captures i by value because it
            // differs for each button.
            const int i = static_cast<int>(CarButtons.size());
            CarButtons.push_back(button);
            engine::Ref<CarSelectionV3> self(this);
            button->onClick.AddListener([self, i] {
                if (self) self->SelectCarFromList(i);
            });
        }
        // Labels are paired with names by their position in the whole container, which matches the
        // buttons only if each carries a single Text.
        std::vector<engine::Text*> labels = CarListContiner->GetComponentsInChildren<engine::Text>(true);
        for (size_t i = 0; i < labels.size() && i < CarNames.size(); ++i) labels[i]->text = CarNames[i];
    }

    // Has to follow the collection of CarButtons, or the chosen car's button would start without
    // its highlight.
    UpdateUiProperty();

    engine::Ref<CarSelectionV3> self(this);
    if (BuyVehicle)
        BuyVehicle->onClick.AddListener([] {
            if (!ConfirmPurchaseItem::Instance)
                throw std::runtime_error("CarSelectionV3: no purchase question");
            ConfirmPurchaseItem::Instance->Show(PurchaseKey);
        });
    if (CarShop)
        CarShop->onClick.AddListener([self] {
            if (self) self->OpenCarList();
        });
    if (BackToMainMenu)
        BackToMainMenu->onClick.AddListener([self] {
            if (self) self->CloseCarList();
        });
    if (OnOrOffTaq)
        OnOrOffTaq->onClick.AddListener([self] {
            if (self) self->ToggleTaq();
        });
}

void CarSelectionV3::NextVehicle() {
    if (spawnedVehicles.empty()) return;
    const int last = static_cast<int>(spawnedVehicles.size()) - 1;
    // With 30 cars last is 29: from 29 the next is 0, and PreviousVehicle goes from 0 back to 29.
    Browse(selectedIndex >= last ? 0 : selectedIndex + 1);
}

void CarSelectionV3::PreviousVehicle() {
    if (spawnedVehicles.empty()) return;
    const int last = static_cast<int>(spawnedVehicles.size()) - 1;
    Browse(selectedIndex <= 0 ? last : selectedIndex - 1);
}

void CarSelectionV3::SelectCarFromList(int i) {
    if (spawnedVehicles.empty()) return;
    Browse(i < 0 || static_cast<size_t>(i) >= spawnedVehicles.size() ? 0 : i);
}

void CarSelectionV3::Browse(int index) {
    // ShowCar goes first because it sets selectedIndex, which the refresh and the dressing read.
    // The dressing at 0.5 s falls inside the 0.6 s blur, so the look changes while the blur is
    // still up.
    ShowCar(index, BrowseHeight);
    UpdateUiProperty();
    StartCoroutine(ShowBlur());
    StartCoroutine(DressLater());
    if (Effects) Effects->ButtonClickPlay();
}

void CarSelectionV3::LastActive(int index) {
    if (spawnedVehicles.empty()) return;
    ShowCar(index < 0 || static_cast<size_t>(index) >= spawnedVehicles.size() ? 0 : index, 0.0f);
    UpdateUiProperty();
    Dress(selectedIndex);
}

void CarSelectionV3::ShowCar(int index, float height) {
    selectedIndex = index;
    for (engine::GameObject* car : spawnedVehicles)
        if (car) car->SetActive(false);
    engine::GameObject* car = shownCar();
    if (!car) return;
    car->SetActive(true);
    glm::vec3 at = car->transform()->position();
    // Measured from the spawn point and not from the car's present height, so repeated browsing
    // does not lift it further: with the point at 1.0, browsing gives 1.2 each time.
    at.y = (spawnPosition ? spawnPosition->transform()->position().y : 0.0f) + height;
    car->transform()->SetPosition(at);
    if (auto* body = car->GetComponent<engine::Rigidbody>()) body->MovePosition(at);
    // The field is set by name, so this code needs no knowledge of the camera's class; a failure
    // is logged and the car stays shown.
    if (CameraSwitch)
        if (auto set = engine::SetField(*CameraSwitch, "InteriorPos", engine::Value(HoodCameraOfShownCar()));
            !set)
            engine().log().Write("CarSelectionV3: " + set.error());
}

void CarSelectionV3::UpdateUiProperty() {
    const int i = selectedIndex;
    if (CarBuyHandlingPanel && CarBuyHandlingPanel->activeInHierarchy()) ScrollToChosen();
    UpdateCarButtons();

    SetShown(OnOrOffTaq, i == BarCar);
    SetOptionAvailable(SpoilerBtn, {SpoilerImage, SpoilerText}, TakesSpoilerAndRoof(i));
    SetOptionAvailable(SpoilerColorBtn, {SpoilerColorImage, SpoilerColorBrush, SpoilerColorText},
                       TakesSpoilerAndRoof(i));
    SetOptionAvailable(RoofBtn, {RoofImage, RoofText}, TakesSpoilerAndRoof(i));
    SetOptionAvailable(EgzozBtn, {EgzozImage, EgzozText}, TakesExhaustTip(i));

    const std::string logo = EntryOr(CompanyLogos, i);
    const std::string name = EntryOr(CarNames, i);
    if (CompanyLogoIcon) CompanyLogoIcon->sprite = logo;
    if (ImageBlurIcon) ImageBlurIcon->sprite = logo;
    if (CompanyName) CompanyName->text = name;
    if (TextBlur) TextBlur->text = name;
    if (GripPerformance) GripPerformance->SetValueWithoutNotify(EntryOr(Grips, i, 0.0f));

    DATA& data = GameData::Of(engine());
    const bool owned = data.GetBool(DATA::CarKey(i));
    // An owned car has nothing left to pay: the free first car would read "0".
    if (CarPriseText)
        CarPriseText->text = owned && !CarOwnedText.empty() ? CarOwnedText : EntryOr(CarPrices, i);
    // The buy button and the three owner buttons exclude each other, so a car not owned offers no
    // way here to customise, start or upgrade it.
    SetShown(BuyVehicle, !owned);
    SetShown(CustomizeVehicle, owned);
    SetShown(StartGame, owned);
    SetShown(CarUpgrade, owned);
    // Merely viewing an owned car makes it the chosen one, while a car still for sale leaves the
    // stored index alone. CloseCarList depends on that to return to the last owned car viewed.
    if (owned) data.SetInt(SelectedKey, i);

    if (UpgradePross)
        if (auto invoked = engine::InvokeOperation(*UpgradePross, "SetValues"); !invoked)
            engine().log().Write("CarSelectionV3: " + invoked.error());
}

void CarSelectionV3::UpdateCarButtons() {
    for (size_t b = 0; b < CarButtons.size(); ++b) {
        if (!CarButtons[b]) continue;
        // Button b stands for car b. The chosen one turns cyan and the rest black on each call, so
        // no memory of the previous choice is needed.
        if (auto* image = CarButtons[b]->GetComponent<engine::Image>())
            image->color = static_cast<int>(b) == selectedIndex ? engine::Color(0.0f, 1.0f, 1.0f, 1.0f)
                                                                : engine::Color(0.0f, 0.0f, 0.0f, 1.0f);
    }
}

void CarSelectionV3::SetOptionAvailable(engine::Button* button,
                                        std::initializer_list<engine::Component*> graphics, bool available) {
    if (button) button->interactable = available;
    // The tint replaces the graphic's whole colour with white, at full alpha or 0.3. A null entry
    // in graphics fails the cast below and is skipped.
    const engine::Color tint(1.0f, 1.0f, 1.0f, available ? 1.0f : GreyedAlpha);
    for (engine::Component* c : graphics)
        if (auto* graphic = dynamic_cast<engine::Graphic*>(c)) graphic->color = tint;
}

void CarSelectionV3::ScrollToChosen() {
    if (!ScrolRect) return;
    engine::Button* button = EntryOr<engine::Button*>(CarButtons, selectedIndex, nullptr);
    ScrolRect->CenterToItem(button ? button->gameObject() : nullptr);
}

void CarSelectionV3::OpenCarList() {
    SetShown(DownPanel, false);
    SetShown(VornikCloudAndMore, false);
    SetShown(CarBuyHandlingPanel, true);
    // The scroll waits 0.3 s after the panel is activated. UpdateUiProperty does not cover this
    // case, as opening the list does not refresh the screen.
    StartCoroutine(ScrollListLater());
}

void CarSelectionV3::CloseCarList() {
    SetShown(DownPanel, true);
    SetShown(VornikCloudAndMore, true);
    SetShown(CarBuyHandlingPanel, false);
    // Reads the stored car, not the one on screen: with car 2 chosen and car 5 viewed but not
    // owned, closing brings car 2 back. The panel is already hidden, so the refresh does not
    // scroll the list.
    LastActive(GameData::Of(engine()).GetInt(SelectedKey));
}

void CarSelectionV3::ToggleTaq() {
    // The setting is stored and flipped even when car 13 has no instance, and Start reads it back.
    // Taq changes before Bar is invoked, which therefore receives the new state.
    GameData::Of(engine()).SetBool(BarKey, !Taq);
    Taq = !Taq;
    engine::GameObject* car = EntryOr<engine::GameObject*>(spawnedVehicles, BarCar, nullptr);
    if (!car) return;
    if (engine::Component* bar = FindInSubtree(*car, kBarType))
        if (auto invoked = engine::InvokeOperation(*bar, "Bar", engine::Value(Taq)); !invoked)
            engine().log().Write("CarSelectionV3: " + invoked.error());
}

void CarSelectionV3::ConfirmBuy() {
    const int i = selectedIndex;
    DATA& data = GameData::Of(engine());
    // The buy button is hidden for owned cars; a late answer to the question charges nothing. A
    // car without a price ("") ends the purchase before anything is charged.
    Purchase::Charge(EntryOr(CarPrices, i))
        .By("CarSelectionV3: car " + std::to_string(i))
        .OwnedWhen(data.GetBool(DATA::CarKey(i)))
        .Label(Dollars)
        .NotEnoughPanel(NotEnough)
        .OnApply([&] {
            // The key is set before the refresh, which reads it back to swap the buy button for
            // the owner buttons and to store the car as chosen. The handler captures locals by
            // reference, so it may run only before ConfirmBuy returns.
            data.SetBool(DATA::CarKey(i), true);
            UpdateUiProperty();
            if (Effects) Effects->NewCarPlay();
        })
        .Run(engine());
}

void CarSelectionV3::SelectVehicle() {
    engine::CarController* car = ShownController();
    if (!car) return;
    engine::PlayerVehicleManager::Of(engine()).RegisterPlayerVehicle(*car, true, true);
    engine::PlayerVehicleManager::SetEngine(*car, true);
    engine::PlayerVehicleManager::SetControl(*car, true);
}

void CarSelectionV3::DeSelectVehicle() {
    // Acts on the car now on screen, so it must be called while selectedIndex still names the car
    // that was driven.
    engine::CarController* car = ShownController();
    if (!car) return;
    engine::PlayerVehicleManager::Of(engine()).DeRegisterPlayerVehicle();
    engine::GameObject* object = car->gameObject();
    // The car goes back to the spawn height itself, without BrowseHeight. With no spawn point it
    // stays where it is, but is still switched off and stopped below.
    if (spawnPosition) {
        const glm::vec3 at = spawnPosition->transform()->position();
        const glm::quat turn = spawnPosition->transform()->rotation();
        object->transform()->SetPosition(at);
        object->transform()->SetRotation(turn);
        if (auto* body = object->GetComponent<engine::Rigidbody>()) {
            body->MovePosition(at);
            body->MoveRotation(turn);
        }
    }
    engine::PlayerVehicleManager::SetEngine(*car, false);
    engine::PlayerVehicleManager::SetControl(*car, false);
    if (auto* body = object->GetComponent<engine::Rigidbody>()) {
        body->ResetInertiaTensor();
        // Speed left from the drive would otherwise carry the car off the pose just set.
        body->SetVelocity(glm::vec3(0.0f));
        body->SetAngularVelocity(glm::vec3(0.0f));
    }
}

engine::GameObject* CarSelectionV3::shownCar() const {
    return EntryOr<engine::GameObject*>(spawnedVehicles, selectedIndex, nullptr);
}

engine::GameObject* CarSelectionV3::HoodCameraOfShownCar() const {
    engine::GameObject* car = shownCar();
    if (!car) return nullptr;
    // A car with a cabin has a seat view of it; the hood camera serves the others.
    engine::GameObject* seat = car->Find(kInteriorView);
    return seat ? seat : car->Find(kHoodCamera);
}

engine::CarController* CarSelectionV3::ShownController() const {
    engine::GameObject* car = shownCar();
    return car ? car->GetComponent<engine::CarController>() : nullptr;
}

void CarSelectionV3::Dress(int index) {
    engine::GameObject* car = EntryOr<engine::GameObject*>(spawnedVehicles, index, nullptr);
    if (!car) return;
    if (auto* look = car->GetComponentInChildren<Customizeation_V3>(true)) look->UpdateAll(index);
}

engine::Routine CarSelectionV3::ShowBlur() {
    if (!ChangeCarBlur) co_return;
    ChangeCarBlur->SetActive(true);
    co_await engine::WaitForSeconds(BlurSeconds);
    if (ChangeCarBlur) ChangeCarBlur->SetActive(false);
}

// Each browse step starts its own delay and none is cancelled. With steps at 0 and 0.3 s the
// delays end at 0.5 and 0.8 s and both dress the second car, so a car passed over quickly is not
// dressed.
engine::Routine CarSelectionV3::DressLater() {
    co_await engine::WaitForSeconds(DressDelaySeconds);
    Dress(selectedIndex);  // the car on screen when the delay ends
}

engine::Routine CarSelectionV3::ScrollListLater() {
    co_await engine::WaitForSeconds(ListScrollDelaySeconds);
    ScrollToChosen();
}

void CarSelectionV3::Reflect(engine::TypeBuilder<CarSelectionV3>& t) {
    VORNIK_FIELDS(t, CarNames, CompanyLogos, CarPrices, Grips, CarOwnedText, spawnedVehicles, selectedIndex,
                  Taq, CarButtons, spawnPosition, CameraSwitch, UpgradePross, Effects, Dollars, NotEnough,
                  DownPanel, VornikCloudAndMore, CarBuyHandlingPanel, CarListContiner, ChangeCarBlur,
                  BuyVehicle, CustomizeVehicle, StartGame, CarUpgrade, CarShop, BackToMainMenu, OnOrOffTaq,
                  SpoilerBtn, SpoilerColorBtn, RoofBtn, EgzozBtn, CompanyName, CarPriseText, GripPerformance,
                  SpeedPerformance, HandlingPerformance);
    t.Op("NextVehicle", &CarSelectionV3::NextVehicle)
        .Op("PreviousVehicle", &CarSelectionV3::PreviousVehicle)
        .Op("SelectCarFromList", &CarSelectionV3::SelectCarFromList)
        .Op("LastActive", &CarSelectionV3::LastActive)
        .Op("UpdateUiProperty", &CarSelectionV3::UpdateUiProperty)
        .Op("OpenCarList", &CarSelectionV3::OpenCarList)
        .Op("CloseCarList", &CarSelectionV3::CloseCarList)
        .Op("ToggleTaq", &CarSelectionV3::ToggleTaq)
        .Op("SelectVehicle", &CarSelectionV3::SelectVehicle)
        .Op("DeSelectVehicle", &CarSelectionV3::DeSelectVehicle)
        .Op("ConfirmBuy", &CarSelectionV3::ConfirmBuy);
}

}  // namespace game
