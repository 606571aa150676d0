#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/reflect/Reflect.h"

namespace engine {
class Button;
class Slider;
class Text;
struct VehicleSettings;
}  // namespace engine

namespace game {

class EffectSounds;
class LoadingScript;

/// The garage's settings screen with six tabs (graphics, traffic, sound, controls, damage,
/// about). Every option button writes one value under one global store key and refreshes its
/// group: the button of the stored value is coloured selected, the others normal, and where
/// this screen is the reader the value takes effect at once (quality level, resolution, skid
/// marks, control method, gearbox, garage sun, menu volume). A stored value outside a group's
/// list colours nothing and applies nothing. The screen keeps no state beyond the open tab.
class Settings : public engine::Component {
    VORNIK_COMPONENT(Settings)
public:
    /// The garage's effect player (its volume follows the menu volume).
    EffectSounds* Effects = nullptr;
    /// The scene loader, found when the screen starts.
    ::game::LoadingScript* LoadingScript = nullptr;
    /// The open tab: "Graphic", "Traffic", "Sound", "Controller", "Damage" or "About".
    std::string tab;

    // Tab buttons.
    engine::Button* Graphic = nullptr;
    engine::Button* Traffic = nullptr;
    engine::Button* Sound = nullptr;
    engine::Button* Controller = nullptr;
    engine::Button* DamageSystem = nullptr;
    engine::Button* About = nullptr;

    engine::GameObject* GraphicPanel = nullptr;
    engine::Button* Low = nullptr;
    engine::Button* Medium = nullptr;
    engine::Button* High = nullptr;
    engine::Button* b2x = nullptr;
    engine::Button* b4x = nullptr;
    engine::Button* b6x = nullptr;
    engine::Button* b8x = nullptr;
    engine::Button* C100 = nullptr;
    engine::Button* C250 = nullptr;
    engine::Button* C500 = nullptr;
    engine::Button* ParticleEffect = nullptr;
    engine::Button* Skidmark = nullptr;
    engine::Button* RealOff = nullptr;
    engine::Button* RealOn = nullptr;

    engine::GameObject* TrafficPanel = nullptr;
    engine::Button* OnTraffic = nullptr;
    engine::Button* OffTraffic = nullptr;
    engine::Button* LowTraffic = nullptr;
    engine::Button* MediumTraffic = nullptr;
    engine::Button* HighTraffic = nullptr;
    engine::Button* Dis100 = nullptr;
    engine::Button* Dis200 = nullptr;
    engine::Button* Dis300 = nullptr;

    engine::GameObject* SoundPanel = nullptr;
    engine::Slider* MenuSound = nullptr;
    engine::Slider* EffectSound = nullptr;
    engine::Slider* MusicPlayer = nullptr;
    engine::Slider* AllSounds = nullptr;

    engine::GameObject* ControllerPanel = nullptr;
    engine::Button* Gyro = nullptr;
    engine::Button* Buttons = nullptr;
    engine::Button* Streeing = nullptr;
    engine::Button* Hands = nullptr;
    engine::Button* Auto = nullptr;
    engine::Button* GearHands = nullptr;
    engine::Button* GearAuto = nullptr;
    engine::Button* Drag = nullptr;
    engine::Button* Normal = nullptr;
    engine::Slider* Sensor = nullptr;
    /// Says that tilt steering is not available on this device (shown while no motion sensor is there).
    engine::GameObject* GyroUnavailable = nullptr;

    engine::GameObject* DamageSystemPanel = nullptr;
    engine::Button* OnDamage = nullptr;
    engine::Button* OffDamage = nullptr;
    engine::Button* LowPower = nullptr;
    engine::Button* MediumPower = nullptr;
    engine::Button* HighPower = nullptr;
    engine::Button* LowProxy = nullptr;
    engine::Button* MediumProxy = nullptr;
    engine::Button* HighProxy = nullptr;
    engine::Button* LowInterplate = nullptr;
    engine::Button* MediumInterplate = nullptr;
    engine::Button* HightInterplate = nullptr;

    engine::GameObject* AboutPanel = nullptr;
    engine::Text* VersionCode = nullptr;
    /// The garage's sun light object, shown when "LRealTime" is 1 (optional).
    engine::GameObject* GarageSun = nullptr;

    /// Colours of the tab and option buttons (HTML colour texts).
    static constexpr char SelectedColor[] = "#30C1C1D6";
    static constexpr char TabNormalColor[] = "#00FF7600";
    static constexpr char OptionNormalColor[] = "#808080D6";

    /// Finds the loader, refreshes every group (applying the stored settings), shows the version,
    /// opens the graphics tab and adds the handlers of the tab and option buttons.
    void Start() override;
    /// Tilt steering can be chosen only while a motion sensor is there (a gamepad can come and go).
    void Update() override;

    // Group refreshes: read the key, colour the group's buttons, apply where this screen reads it.
    void ChangeResolotion();  // "Graphic": the engine's quality level
    void ChangeScreenReso();  // "ScreenReso": the full-screen resolution
    void ChangeCameraFar();
    void UpdateParticleBool();
    void UpdateSkidMarkBool();   // also the vehicle package's skid marks
    void ChangeRealTimeState();  // also the garage sun
    void ChangeTrafficState();
    void ChangeTrafficMuch();
    void ChangeTrafficDis();
    /// Sets the menu, effect and music sliders from their keys (without writing them back).
    void UpdateSoundsVol();
    void ChangeControlWith();  // also the vehicle package's controller type
    void ChangeGear();
    void ChangeGearCar();  // also the vehicle package's automatic gearbox
    void ChangePedal();
    /// Sets the sensor slider from "Sensor" (without writing it back).
    void UpdateSensor();
    void ChangeDamageState();
    void ChangeDamagePower();
    void ChangeDamageProxy();
    void ChangeDamageInterplate();

    /// Flip the stored boolean.
    void ChangeParticleEffects();
    void ChangeSkidMark();

    // Slider handlers, each given the slider's object.
    /// "MenuVol" = value; the effects' volume and the loader's menu music follow.
    void ChangeMenuSound(engine::GameObject* slider);
    void ChangeEffectSound(engine::GameObject* slider);
    void ChangeMusicSound(engine::GameObject* slider);
    /// Moves the menu, effect and music sliders to the value and stores it under all three keys.
    void ChangeAllSound(engine::GameObject* slider);
    void ChangeSensor(engine::GameObject* slider);

    /// Shows the tab named by `tab` and colours the tab buttons; any other name changes nothing.
    void TabChange();

    // Colours of a button's image, and showing or hiding an object.
    void Btn_Selected(engine::GameObject* button);
    void Btn_Normal(engine::GameObject* button);
    void Setting_Selected(engine::GameObject* button);
    void Setting_Normal(engine::GameObject* button);
    void Active(engine::GameObject* object);
    void DeActive(engine::GameObject* object);

    /// The resolution a "ScreenReso" choice asks for on a native width × height screen (choice
    /// 1..3: 30, 50, 70 % truncated in single precision; 4: native); nullopt for other choices.
    static std::optional<std::pair<int, int>> ResolutionFor(int choice, int nativeWidth, int nativeHeight);

    static void Reflect(engine::TypeBuilder<Settings>& t);

    /// One group of option buttons under one key (the tables are in the source).
    struct Group;

private:
    void Refresh(const Group& group);
    void Choose(const Group& group, double value);
    void ApplyGroup(const Group& group, double value);
    float SliderValue(engine::GameObject* slider) const;
    void AddHandlers();
    engine::VehicleSettings& vehicleSettings();

    engine::VehicleSettings* vehicleSettings_ = nullptr;
};

}  // namespace game
