#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/reflect/Reflect.h"

namespace engine {
class Button;
class CarController;
}  // namespace engine

namespace game {

class CameraSwitch;
class CarSelectionV3;
class RotateAroundCar;
struct TuningOption;

/// The customisation screen: a row of option buttons, one panel per option (each sold by one shop),
/// and the two back buttons. Opening an option turns the orbit camera to where the option sits on
/// the car (or moves into the seat for the interior options), asks its shop to show what the car
/// wears now and shows the panel; closing a panel puts the car back into its stored look, so that
/// a preview that was not bought goes away again.
class TuningHandler : public engine::Component {
    VORNIK_COMPONENT(TuningHandler)
public:
    /// Interior options keep the way back hidden this long after opening and closing.
    static constexpr float InteriorDelaySeconds = 2.0f;
    static constexpr char FlaresOperation[] = "DeactiveAllFlaresWhenInGarageBackToCustomization";

    CarSelectionV3* CarSelection = nullptr;
    RotateAroundCar* AroundCarCam = nullptr;
    game::CameraSwitch* CameraSwitch = nullptr;

    // The shops (each a TuningShop), one per option as the table below names them.
    engine::Component* RingPurchaseScript = nullptr;
    engine::Component* SpoilerPurchaseScript = nullptr;
    engine::Component* FarmoonCoverPurchaseScript = nullptr;
    engine::Component* PelakPurchaseScript = nullptr;
    engine::Component* HornPurchaseScript = nullptr;
    engine::Component* BodyColorPurchaseScript = nullptr;
    engine::Component* RimColorPurchaseScript = nullptr;
    engine::Component* SpoilerColorPurchaseScript = nullptr;
    engine::Component* InteriorColorPurchaseScript = nullptr;
    engine::Component* WindowColorPurchaseScript = nullptr;
    engine::Component* SuspensionPurchaseScript = nullptr;
    engine::Component* HeadLightColorPurchaseScript = nullptr;
    engine::Component* HeadLightTimerPurchaseScript = nullptr;
    engine::Component* DecalPurchaseScript = nullptr;
    engine::Component* DecalColorPurchaseScript = nullptr;
    engine::Component* EgzozPurchaseScript = nullptr;
    engine::Component* BehindWindowPurchaseScript = nullptr;
    engine::Component* BokselBandPurchaseScript = nullptr;
    engine::Component* HoodPurchaseScript = nullptr;
    engine::Component* RoofPurchaseScript = nullptr;
    engine::Component* PolicyLightPurchaseScript = nullptr;
    engine::Component* PolicySirenPurchaseScript = nullptr;
    engine::Component* NeonLightPurchaseScript = nullptr;
    engine::Component* GhabPelakPurchaseScript = nullptr;
    engine::Component* InstallDoodzaPurchaseScript = nullptr;
    engine::Component* DoodzaColorPurchaseScript = nullptr;
    engine::Component* EmojiPurchaseScript = nullptr;
    engine::Component* AvizAynehPurchaseScript = nullptr;

    engine::Button* CustomizeButton = nullptr;
    engine::Button* BackToGarage = nullptr;
    engine::Button* BackToButtons = nullptr;
    /// The option row.
    engine::GameObject* CustomizeButtons = nullptr;
    /// One button and one panel per option, in the order of Options(); a null panel hides its option.
    std::vector<engine::Button*> OptionButtons;
    std::vector<engine::GameObject*> OptionPanels;

    bool isInterior = false;
    bool isHeadLightOn = false;

    /// Binds every button.
    void Start() override;

    /// The customise button: the screen opens with the camera on its way to the orbit.
    void OpenCustomization();
    /// Back to the garage overview.
    void CloseCustomization();
    /// Opens option `index` of Options().
    void OpenOption(int index);
    /// BackToButtons: closes the open panel and restores the stored look.
    void CloseOption();
    /// The decal-colour button is pressable only while the car on screen wears a decal.
    void UpdateDecalColorButton();

    /// The option table.
    static std::span<const TuningOption> Options();
    /// The index of an option by its button name, or -1.
    static int OptionIndex(std::string_view button);
    engine::Button* OptionButton(std::string_view button) const;
    engine::GameObject* OptionPanel(std::string_view button) const;

    static void Reflect(engine::TypeBuilder<TuningHandler>& t);

private:
    void OpenInterior(const TuningOption& option, engine::GameObject* panel);
    void ShowItemChosen(const TuningOption& option);
    void ShowPanel(engine::GameObject* panel);
    engine::CarController* ShownController() const;
    void SetSmoke(bool on);
    engine::Routine HideBackToButtonsAWhile();
    engine::Routine HideWayBackAWhile();
};

/// Where the orbit camera turns when an option opens.
enum class OrbitPreset { Behind, Side, Front, SideFront, Seat, Unchanged };
/// What else happens when an option opens.
enum class OpeningExtra { None, PlaySmoke, StartEngine, HeadLights };

/// One row of the tuning screen: its button and panel names, its shop and its camera.
struct TuningOption {
    const char* button;
    const char* panel;
    engine::Component* TuningHandler::*shop;
    OrbitPreset orbit;
    OpeningExtra extra = OpeningExtra::None;
};

}  // namespace game
