#pragma once

#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "engine/reflect/Reflect.h"
#include "game/boot/Seller.h"
#include "game/boot/StoreKeys.h"

namespace engine {
class Button;
class CarController;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace game {

class Dollar;
class EffectSounds;
class ScrollRectEnsureVisible;

/// The garage's car dealer and chooser. At start it puts one instance of every catalogue car on
/// the turntable (all hidden but the chosen one, "CAR_Selected"), then lets the player browse them
/// (next, previous, the car list), shows the shown car's name, logo, grip and price, sells it
/// through the purchase question ("Buy_Car") and makes every owned car that is shown the chosen
/// car. The shops reach the car on screen as `spawnedVehicles[selectedIndex]`.
class CarSelectionV3 : public engine::Component, public Seller {
    VORNIK_COMPONENT(CarSelectionV3)
public:
    static constexpr auto& SelectedKey = StoreKeys::CAR_Selected;
    static constexpr auto& BarKey = StoreKeys::NissanBar;
    static constexpr char PurchaseKey[] = "Buy_Car";
    /// The car with the switchable accessory bar.
    static constexpr int BarCar = 13;
    /// Frozen body axes of the cars on the turntable: position along Z and rotation about Z.
    static constexpr int TurntableConstraints = 8 + 64;
    static constexpr float BrowseHeight = 0.2f;
    static constexpr float BlurSeconds = 0.6f;
    static constexpr float DressDelaySeconds = 0.5f;
    static constexpr float ListScrollDelaySeconds = 0.3f;
    static constexpr float GreyedAlpha = 0.3f;

    // ---- Catalogue (set by the scene; all lists indexed by catalogue index) ----
    std::vector<const engine::Template*> spawnableVehicles;
    std::vector<std::string> CarNames;
    std::vector<std::string> CompanyLogos;
    std::vector<std::string> CarPrices;
    std::vector<float> Grips;
    /// Shown on the card instead of the price for a car the player owns (the car list's owned mark);
    /// empty shows the price for every car.
    std::string CarOwnedText;

    // ---- Runtime state ----
    std::vector<engine::GameObject*> spawnedVehicles;
    int selectedIndex = 0;
    bool Taq = false;
    std::vector<engine::Button*> CarButtons;

    // ---- Scene references ----
    engine::GameObject* spawnPosition = nullptr;
    /// The garage camera controller; its `InteriorPos` is pointed at the shown car's hood camera.
    engine::Component* CameraSwitch = nullptr;
    /// The performance bars; their `SetValues` runs whenever the shown car changes.
    engine::Component* UpgradePross = nullptr;
    EffectSounds* Effects = nullptr;
    Dollar* Dollars = nullptr;
    engine::GameObject* NotEnough = nullptr;
    engine::GameObject* DownPanel = nullptr;
    engine::GameObject* VornikCloudAndMore = nullptr;
    engine::GameObject* CarBuyHandlingPanel = nullptr;
    engine::GameObject* CarListContiner = nullptr;
    engine::GameObject* ChangeCarBlur = nullptr;
    engine::Image* ImageBlurIcon = nullptr;
    engine::Text* TextBlur = nullptr;
    engine::Button* BuyVehicle = nullptr;
    engine::Button* CustomizeVehicle = nullptr;
    engine::Button* StartGame = nullptr;
    engine::Button* CarUpgrade = nullptr;
    engine::Button* CarShop = nullptr;
    engine::Button* BackToMainMenu = nullptr;
    engine::Button* OnOrOffTaq = nullptr;
    engine::Button* SpoilerBtn = nullptr;
    engine::Button* SpoilerColorBtn = nullptr;
    engine::Button* RoofBtn = nullptr;
    engine::Button* EgzozBtn = nullptr;
    engine::Image* CompanyLogoIcon = nullptr;
    engine::Text* CompanyName = nullptr;
    engine::Text* CarPriseText = nullptr;
    engine::Slider* GripPerformance = nullptr;
    /// The performance bars: top speed and handling, as the upgrade levels leave them.
    engine::Slider* SpeedPerformance = nullptr;
    engine::Slider* HandlingPerformance = nullptr;
    engine::Image* SpoilerImage = nullptr;
    engine::Text* SpoilerText = nullptr;
    engine::Image* SpoilerColorImage = nullptr;
    engine::Image* SpoilerColorBrush = nullptr;
    engine::Text* SpoilerColorText = nullptr;
    engine::Image* RoofImage = nullptr;
    engine::Text* RoofText = nullptr;
    engine::Image* EgzozImage = nullptr;
    engine::Text* EgzozText = nullptr;
    ScrollRectEnsureVisible* ScrolRect = nullptr;

    void Start() override;

    /// Browsing: the next car (after the last: car 0), the previous one (before car 0: the last),
    /// car i of the list (beyond the last: car 0). Each shows the car, refreshes the screen, shows
    /// the blur for 0.6 s, dresses the car 0.5 s later and clicks.
    void NextVehicle();
    void PreviousVehicle();
    void SelectCarFromList(int i);
    /// Shows car `index` (0 beyond the last) at once, dressed, without blur or sound.
    void LastActive(int index);
    /// Refreshes everything shown for `selectedIndex`; an owned car becomes the chosen car.
    void UpdateUiProperty();
    /// The car list: open hides the main bars and brings the chosen car's button into view;
    /// close brings the bars back and the chosen car with them.
    void OpenCarList();
    void CloseCarList();
    /// The accessory bar of car 13 on or off ("NissanBar").
    void ToggleTaq();
    /// Garage test drive: the car on screen becomes the player's car, engine on, controllable;
    /// DeSelectVehicle puts it back on the turntable, still.
    void SelectVehicle();
    void DeSelectVehicle();
    /// Buys the shown car for its price ("Buy_Car"): the not-enough panel when "Bank" is short.
    void ConfirmBuy() override;

    /// The car on screen, or null before start.
    engine::GameObject* shownCar() const;
    /// The hood-camera object inside the car on screen (the interior camera's target), or null.
    engine::GameObject* HoodCameraOfShownCar() const;

    static void Reflect(engine::TypeBuilder<CarSelectionV3>& t);

private:
    // Hides every car, shows car `index` at `height` above the turntable and points the interior
    // camera at it.
    void ShowCar(int index, float height);
    void Browse(int index);
    void UpdateCarButtons();
    void ScrollToChosen();
    void SetOptionAvailable(engine::Button* button, std::initializer_list<engine::Component*> graphics,
                            bool available);
    // Applies the stored customisation of car `index` to its instance (when it carries one).
    void Dress(int index);
    engine::CarController* ShownController() const;
    engine::Routine ShowBlur();
    engine::Routine DressLater();
    engine::Routine ScrollListLater();
};

}  // namespace game
