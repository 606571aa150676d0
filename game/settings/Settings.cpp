/*
 * Connects the settings screen's buttons and sliders to the stored game data. Each option group is
 * a table entry naming its key, its value type, its buttons with their values and an immediate
 * effect; a click goes through Choose, which writes the store, then Refresh, which reads it back,
 * colours the buttons and calls ApplyGroup. Start runs the same refreshes on the stored values
 * before AddHandlers binds the clicks. Sliders bypass the tables and write their keys directly,
 * while the tabs follow the tab field through TabChange.
 */
#include "game/settings/Settings.h"

#include <array>
#include <cassert>
#include <cmath>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Need.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/vehicle/VehicleSettings.h"
#include "game/boot/DATA.h"
#include "game/boot/GameData.h"
#include "game/boot/LoadingScript.h"
#include "game/boot/StoreKeys.h"
#include "game/settings/EffectSounds.h"

namespace game {

// Selects which typed accessor of DATA reads and writes a group's key; Bool also changes the click
// from storing a value to flipping one.
enum class KeyKind { Int, Float, Bool };
/// What a group's value does at once, besides colouring its buttons.
enum class GroupEffect { None, QualityLevel, Resolution, SkidMarks, Sun, ControlMethod, Gearbox };

// Buttons are pointers to members, so one constant table serves whichever Settings instance
// applies it with this->*field. Values are doubles to hold Int and Float choices alike; the listed
// whole numbers convert exactly, which Refresh needs for its equality test.
struct Settings::Group {
    std::string_view key;
    KeyKind kind;
    /// Button field and the value it stores (a boolean group has one button, value 1).
    std::vector<std::pair<engine::Button * Settings::*, double>> options;
    // Groups left at None are just stored and coloured here.
    GroupEffect effect = GroupEffect::None;
};

namespace {

constexpr char kOwner[] = "Settings";

using S = Settings;
using Group = Settings::Group;

// The stored number is itself the quality level passed to the engine, so 0, 2 and 5 are levels,
// not positions in a list.
const Group kGraphic{StoreKeys::Graphic,
                     KeyKind::Int,
                     {{&S::Low, 0}, {&S::Medium, 2}, {&S::High, 5}},
                     GroupEffect::QualityLevel};
// Choices 1 to 3 pick a scale in ResolutionFor (0.3, 0.5, 0.7) and 4 is the native size; the field
// names do not tell the factor.
const Group kScreenReso{StoreKeys::ScreenReso,
                        KeyKind::Int,
                        {{&S::b2x, 1}, {&S::b4x, 2}, {&S::b6x, 3}, {&S::b8x, 4}},
                        GroupEffect::Resolution};
// The distances are whole numbers that a float holds exactly, so a stored 250 compares equal to
// the listed 250.
const Group kCameraFar{
    StoreKeys::CameraFar, KeyKind::Float, {{&S::C100, 150}, {&S::C250, 250}, {&S::C500, 500}}};
const Group kParticles{StoreKeys::ParticleEffects, KeyKind::Bool, {{&S::ParticleEffect, 1}}};
const Group kSkidMark{StoreKeys::SkidMark, KeyKind::Bool, {{&S::Skidmark, 1}}, GroupEffect::SkidMarks};
const Group kRealTime{
    StoreKeys::LRealTime, KeyKind::Int, {{&S::RealOn, 1}, {&S::RealOff, 0}}, GroupEffect::Sun};
const Group kTrafficState{StoreKeys::TrafficState, KeyKind::Int, {{&S::OnTraffic, 1}, {&S::OffTraffic, 0}}};
const Group kTrafficMuch{StoreKeys::TrafficMuch,
                         KeyKind::Int,
                         {{&S::LowTraffic, 5}, {&S::MediumTraffic, 15}, {&S::HighTraffic, 25}}};
const Group kTrafficDis{
    StoreKeys::TrafficDis, KeyKind::Int, {{&S::Dis100, 100}, {&S::Dis200, 200}, {&S::Dis300, 300}}};
// The values index kModes in ApplyGroup after subtracting 1, so a new control method needs an
// entry there and a wider assert.
const Group kControlWith{StoreKeys::ControlWith,
                         KeyKind::Int,
                         {{&S::Gyro, 1}, {&S::Buttons, 2}, {&S::Streeing, 3}},
                         GroupEffect::ControlMethod};
const Group kGear{StoreKeys::Gear, KeyKind::Int, {{&S::Hands, 1}, {&S::Auto, 2}}};
// 0 means automatic here, and ApplyGroup tests for exactly that. kGear uses a separate key with 1
// and 2, so the two sets of numbers must not be mixed.
const Group kGearCar{
    StoreKeys::GearCar, KeyKind::Int, {{&S::GearHands, 1}, {&S::GearAuto, 0}}, GroupEffect::Gearbox};
const Group kPedal{StoreKeys::Pedal, KeyKind::Int, {{&S::Drag, 1}, {&S::Normal, 2}}};
// Here 0 belongs to the on button and 1 to the off button, the reverse of kTrafficState and
// kRealTime.
const Group kDamageState{StoreKeys::DamageState, KeyKind::Int, {{&S::OnDamage, 0}, {&S::OffDamage, 1}}};
const Group kDamagePower{
    StoreKeys::DamagePower, KeyKind::Int, {{&S::LowPower, 0}, {&S::MediumPower, 1}, {&S::HighPower, 2}}};
const Group kDamageProxy{
    StoreKeys::DamageProxy, KeyKind::Int, {{&S::LowProxy, 0}, {&S::MediumProxy, 1}, {&S::HighProxy, 2}}};
const Group kDamageInterplate{StoreKeys::DamageInterplate,
                              KeyKind::Int,
                              {{&S::LowInterplate, 0}, {&S::MediumInterplate, 1}, {&S::HightInterplate, 2}}};

/// Every group whose buttons get a handler at start.
const std::array<const Group*, 17> kGroups = {
    &kGraphic,     &kScreenReso,  &kCameraFar,        &kParticles, &kSkidMark, &kRealTime, &kTrafficState,
    &kTrafficMuch, &kTrafficDis,  &kControlWith,      &kGear,      &kGearCar,  &kPedal,    &kDamageState,
    &kDamagePower, &kDamageProxy, &kDamageInterplate,
};

// Ties a tab's name, the text compared with the tab field, to its button and panel. For the damage
// tab the name is "Damage" though the fields are called DamageSystem.
struct TabInfo {
    std::string_view name;
    engine::Button* Settings::*button;
    engine::GameObject* Settings::*panel;
};
const std::array<TabInfo, 6> kTabs = {{
    {"Graphic", &S::Graphic, &S::GraphicPanel},
    {"Traffic", &S::Traffic, &S::TrafficPanel},
    {"Sound", &S::Sound, &S::SoundPanel},
    {"Controller", &S::Controller, &S::ControllerPanel},
    {"Damage", &S::DamageSystem, &S::DamageSystemPanel},
    {"About", &S::About, &S::AboutPanel},
}};

void Paint(engine::GameObject* button, const char* html) {
    // Throws when the button has no Image, which during Start ends just the current refresh
    // because Guarded wraps each one.
    engine::Image* image = engine::Need(button, kOwner, "button").GetComponent<engine::Image>();
    if (!image) throw std::runtime_error("Settings: button " + button->path() + " has no Image to colour");
    auto color = engine::Color::ParseHtml(html);
    assert(color && "the screen's colours are valid HTML colours");
    image->color = *color;
}

engine::GameObject* ObjectOf(engine::Button* button, std::string_view what) {
    return engine::Need(button, kOwner, what).gameObject();
}

}  // namespace

void Settings::Reflect(engine::TypeBuilder<Settings>& t) {
    VORNIK_FIELDS(t, Effects, LoadingScript, tab, Graphic, Traffic, Sound, Controller, DamageSystem, About,
                  GraphicPanel, Low, Medium, High, b2x, b4x, b6x, b8x, C100, C250, C500, ParticleEffect,
                  Skidmark, RealOff, RealOn, TrafficPanel, OnTraffic, OffTraffic, LowTraffic, MediumTraffic,
                  HighTraffic, Dis100, Dis200, Dis300, SoundPanel, MenuSound, EffectSound, MusicPlayer,
                  AllSounds, ControllerPanel, Gyro, Buttons, Streeing, Hands, Auto, GearHands, GearAuto, Drag,
                  Normal, Sensor, DamageSystemPanel, OnDamage, OffDamage, LowPower, MediumPower, HighPower,
                  LowProxy, MediumProxy, HighProxy, LowInterplate, MediumInterplate, HightInterplate,
                  AboutPanel, VersionCode, GarageSun, GyroUnavailable);
    t.Op("ChangeResolotion", &Settings::ChangeResolotion);
    t.Op("ChangeScreenReso", &Settings::ChangeScreenReso);
    t.Op("ChangeCameraFar", &Settings::ChangeCameraFar);
    t.Op("UpdateParticleBool", &Settings::UpdateParticleBool);
    t.Op("UpdateSkidMarkBool", &Settings::UpdateSkidMarkBool);
    t.Op("ChangeRealTimeState", &Settings::ChangeRealTimeState);
    t.Op("ChangeTrafficState", &Settings::ChangeTrafficState);
    t.Op("ChangeTrafficMuch", &Settings::ChangeTrafficMuch);
    t.Op("ChangeTrafficDis", &Settings::ChangeTrafficDis);
    t.Op("UpdateSoundsVol", &Settings::UpdateSoundsVol);
    t.Op("ChangeControlWith", &Settings::ChangeControlWith);
    t.Op("ChangeGear", &Settings::ChangeGear);
    t.Op("ChangeGearCar", &Settings::ChangeGearCar);
    t.Op("ChangePedal", &Settings::ChangePedal);
    t.Op("UpdateSensor", &Settings::UpdateSensor);
    t.Op("ChangeDamageState", &Settings::ChangeDamageState);
    t.Op("ChangeDamagePower", &Settings::ChangeDamagePower);
    t.Op("ChangeDamageProxy", &Settings::ChangeDamageProxy);
    t.Op("ChangeDamageInterplate", &Settings::ChangeDamageInterplate);
    t.Op("ChangeParticleEffects", &Settings::ChangeParticleEffects);
    t.Op("ChangeSkidMark", &Settings::ChangeSkidMark);
    t.Op("ChangeMenuSound", &Settings::ChangeMenuSound);
    t.Op("ChangeEffectSound", &Settings::ChangeEffectSound);
    t.Op("ChangeMusicSound", &Settings::ChangeMusicSound);
    t.Op("ChangeAllSound", &Settings::ChangeAllSound);
    t.Op("ChangeSensor", &Settings::ChangeSensor);
    t.Op("TabChange", &Settings::TabChange);
    t.Op("Btn_Selected", &Settings::Btn_Selected);
    t.Op("Btn_Normal", &Settings::Btn_Normal);
    t.Op("Setting_Selected", &Settings::Setting_Selected);
    t.Op("Setting_Normal", &Settings::Setting_Normal);
    t.Op("Active", &Settings::Active);
    t.Op("DeActive", &Settings::DeActive);
}

// ---- Start ----

void Settings::Start() {
    // The field LoadingScript hides the class of the same name inside Settings, hence the
    // qualified type.
    LoadingScript = FindObjectOfType<::game::LoadingScript>(true);
    // Each refresh on its own: a group whose scene references are missing is logged and
    // skipped, and the rest of the screen still works.
    using Refresh = void (Settings::*)();
    // Seventeen option groups plus the two slider refreshes. A new group needs an entry here to
    // show its stored value at start and one in kGroups to react to clicks.
    static constexpr std::array<std::pair<const char*, Refresh>, 19> kStart = {{
        {"ChangeResolotion", &Settings::ChangeResolotion},
        {"ChangeCameraFar", &Settings::ChangeCameraFar},
        {"UpdateParticleBool", &Settings::UpdateParticleBool},
        {"UpdateSkidMarkBool", &Settings::UpdateSkidMarkBool},
        {"UpdateSoundsVol", &Settings::UpdateSoundsVol},
        {"ChangeControlWith", &Settings::ChangeControlWith},
        {"ChangeGear", &Settings::ChangeGear},
        {"ChangeGearCar", &Settings::ChangeGearCar},
        {"ChangePedal", &Settings::ChangePedal},
        {"UpdateSensor", &Settings::UpdateSensor},
        {"ChangeTrafficState", &Settings::ChangeTrafficState},
        {"ChangeTrafficMuch", &Settings::ChangeTrafficMuch},
        {"ChangeTrafficDis", &Settings::ChangeTrafficDis},
        {"ChangeScreenReso", &Settings::ChangeScreenReso},
        {"ChangeDamageState", &Settings::ChangeDamageState},
        {"ChangeDamagePower", &Settings::ChangeDamagePower},
        {"ChangeDamageProxy", &Settings::ChangeDamageProxy},
        {"ChangeDamageInterplate", &Settings::ChangeDamageInterplate},
        {"ChangeRealTimeState", &Settings::ChangeRealTimeState},
    }};
    for (const auto& [name, refresh] : kStart) engine().Guarded(this, name, [&] { (this->*refresh)(); });
    if (VersionCode) VersionCode->text = "v" + engine().version();
    // Set before TabChange, which reads it; a tab value from the scene is overwritten, so the
    // screen opens on Graphic.
    tab = "Graphic";
    engine().Guarded(this, "TabChange", [&] { TabChange(); });
    AddHandlers();
}

void Settings::Update() {
    const bool tilt = engine::Input::Of(engine()).accelerometerSupported;
    if (Gyro) Gyro->interactable = tilt;
    // The notice is to be visible exactly when tilt is missing, so equal flags mean it is in the
    // wrong state: no sensor and a hidden notice gives false == false, and it is switched on.
    // SetActive is thus called on a change instead of every frame.
    if (GyroUnavailable && GyroUnavailable->activeSelf() == tilt) GyroUnavailable->SetActive(!tilt);
}

void Settings::AddHandlers() {
    // The handlers test a Ref, so a click after this screen is gone is ignored. The group pointers
    // they keep stay valid because the tables have static storage. Buttons not set in the scene
    // are skipped, and the others still get their handlers.
    engine::Ref<Settings> self(this);
    for (const TabInfo& t : kTabs) {
        engine::Button* button = this->*t.button;
        if (!button) continue;
        button->onClick.AddListener([self, name = std::string(t.name)] {
            if (!self) return;
            self->tab = name;
            self->TabChange();
        });
    }
    for (const Group* group : kGroups) {
        for (const auto& [field, value] : group->options) {
            engine::Button* button = this->*field;
            if (!button) continue;
            button->onClick.AddListener([self, group, value = value] {
                if (self) self->Choose(*group, value);
            });
        }
    }
}

// ---- Groups ----

void Settings::Choose(const Group& group, double value) {
    // The value is stored first and Refresh reads it back, so a click and a refresh at start
    // follow the same path to colours and effects. For Bool the listed value is ignored.
    DATA& data = GameData::Of(engine());
    switch (group.kind) {
        case KeyKind::Int:
            data.SetInt(group.key, static_cast<int32_t>(value));
            break;
        case KeyKind::Float:
            data.SetFloat(group.key, static_cast<float>(value));
            break;
        case KeyKind::Bool:
            data.SetBool(group.key, !data.GetBool(group.key));  // the button flips the option
            break;
    }
    Refresh(group);
}

void Settings::Refresh(const Group& group) {
    DATA& data = GameData::Of(engine());
    // A Bool group has one button, so its colour shows on or off, and both states are applied.
    if (group.kind == KeyKind::Bool) {
        const bool on = data.GetBool(group.key);
        engine::GameObject* button = ObjectOf(this->*group.options.front().first, group.key);
        on ? Setting_Selected(button) : Setting_Normal(button);
        ApplyGroup(group, on ? 1.0 : 0.0);
        return;
    }
    const double stored =
        group.kind == KeyKind::Int ? static_cast<double>(data.GetInt(group.key)) : data.GetFloat(group.key);
    bool known = false;
    // The check runs before any painting, so an unlisted number leaves the earlier colours whole:
    // a stored graphic level of 3 matches none of 0, 2 and 5.
    for (const auto& option : group.options) known = known || option.second == stored;
    if (!known) return;  // a value outside the group's list: nothing is coloured or applied
    for (const auto& [field, value] : group.options) {
        engine::GameObject* button = ObjectOf(this->*field, group.key);
        value == stored ? Setting_Selected(button) : Setting_Normal(button);
    }
    // Reached after the buttons are painted; if Paint throws on one, the effect is not applied.
    ApplyGroup(group, stored);
}

void Settings::ApplyGroup(const Group& group, double value) {
    // Listed values of the groups with an effect are whole, so the cast loses nothing; a Bool
    // group arrives as 1 or 0.
    const int choice = static_cast<int>(value);
    switch (group.effect) {
        case GroupEffect::None:
            break;
        case GroupEffect::QualityLevel:
            engine::QualitySettings::Of(engine()).SetQualityLevel(choice, true);
            break;
        case GroupEffect::Resolution: {
            // Scaling starts from the stored native size so that repeating a choice gives the same
            // result: 1920x1080 at choice 2 stays 960x540, while scaling the current screen would
            // halve it each time.
            engine::PlayerPrefs& prefs = GameData::Of(engine()).prefs();
            int width = prefs.GetInt(StoreKeys::OriginalX);
            int height = prefs.GetInt(StoreKeys::OriginalY);
            if (width <= 0 || height <= 0) {
                // The native size was never captured: the current screen stands in for it.
                width = engine::Screen::Of(engine()).width;
                height = engine::Screen::Of(engine()).height;
            }
            if (auto size = ResolutionFor(choice, width, height))
                engine::Screen::Of(engine()).SetResolution(size->first, size->second, true);
            break;
        }
        case GroupEffect::SkidMarks:
            vehicleSettings().useSkidmarks = value != 0.0;
            break;
        case GroupEffect::Sun:
            if (GarageSun) GarageSun->SetActive(choice == 1);
            break;
        case GroupEffect::ControlMethod: {
            using engine::ControllerType;
            static constexpr std::array<ControllerType, 3> kModes = {
                ControllerType::Tilt, ControllerType::TouchButtons, ControllerType::SteeringWheel};
            assert(choice >= 1 && choice <= 3 && "only listed values are applied");
            vehicleSettings().controllerType = kModes[static_cast<size_t>(choice - 1)];
            break;
        }
        case GroupEffect::Gearbox:
            vehicleSettings().useAutomaticGear = choice == 0;
            break;
    }
}

// Maps a choice to a size, rounding each side down: choice 3 on 1366x768 gives 956.2 by 537.6,
// hence 956x537. Choice 4 returns the native size untouched, and other numbers give nothing, so
// ApplyGroup leaves the screen alone.
std::optional<std::pair<int, int>> Settings::ResolutionFor(int choice, int nativeWidth, int nativeHeight) {
    static constexpr std::array<float, 3> kScale = {0.3f, 0.5f, 0.7f};
    if (choice == 4) return std::pair{nativeWidth, nativeHeight};
    if (choice < 1 || choice > 3) return std::nullopt;
    const float f = kScale[static_cast<size_t>(choice - 1)];
    const float w = static_cast<float>(nativeWidth) * f;
    const float h = static_cast<float>(nativeHeight) * f;
    return std::pair{static_cast<int>(w), static_cast<int>(h)};
}

engine::VehicleSettings& Settings::vehicleSettings() {
    // Looked up on first use and kept, so the engine's settings object must outlive this screen.
    if (!vehicleSettings_) vehicleSettings_ = &engine::VehicleSettings::Of(engine());
    return *vehicleSettings_;
}

void Settings::ChangeResolotion() {
    // This wrapper and the similar ones below write nothing to the store: they read the stored
    // value of one group, colour its buttons and apply its effect, so they can be run again
    // whenever the store has changed.
    Refresh(kGraphic);
}
void Settings::ChangeScreenReso() {
    Refresh(kScreenReso);
}
void Settings::ChangeCameraFar() {
    Refresh(kCameraFar);
}
void Settings::UpdateParticleBool() {
    Refresh(kParticles);
}
void Settings::UpdateSkidMarkBool() {
    Refresh(kSkidMark);
}
void Settings::ChangeRealTimeState() {
    Refresh(kRealTime);
}
void Settings::ChangeTrafficState() {
    Refresh(kTrafficState);
}
void Settings::ChangeTrafficMuch() {
    Refresh(kTrafficMuch);
}
void Settings::ChangeTrafficDis() {
    Refresh(kTrafficDis);
}
void Settings::ChangeControlWith() {
    Refresh(kControlWith);
}
void Settings::ChangeGear() {
    Refresh(kGear);
}
void Settings::ChangeGearCar() {
    Refresh(kGearCar);
}
void Settings::ChangePedal() {
    Refresh(kPedal);
}
void Settings::ChangeDamageState() {
    Refresh(kDamageState);
}
void Settings::ChangeDamagePower() {
    Refresh(kDamagePower);
}
void Settings::ChangeDamageProxy() {
    Refresh(kDamageProxy);
}
void Settings::ChangeDamageInterplate() {
    Refresh(kDamageInterplate);
}

void Settings::ChangeParticleEffects() {
    // Flips the stored option without colouring; UpdateParticleBool shows the result. Choose flips
    // the same key, so one click reaching both would leave the option as it was.
    DATA& data = GameData::Of(engine());
    data.SetBool(kParticles.key, !data.GetBool(kParticles.key));
}

void Settings::ChangeSkidMark() {
    // Stores the flip alone: useSkidmarks follows when UpdateSkidMarkBool next runs.
    DATA& data = GameData::Of(engine());
    data.SetBool(kSkidMark.key, !data.GetBool(kSkidMark.key));
}

// ---- Sliders ----

void Settings::UpdateSoundsVol() {
    DATA& data = GameData::Of(engine());
    // The sliders are set without notifying, so that showing the stored volumes does not run the
    // handlers that write them back.
    engine::Need(MenuSound, kOwner, "MenuSound").SetValueWithoutNotify(data.GetFloat(StoreKeys::MenuVol));
    engine::Need(EffectSound, kOwner, "EffectSound")
        .SetValueWithoutNotify(data.GetFloat(StoreKeys::EffectVol));
    // MusicPlayer is here the music volume slider, not the player component.
    engine::Need(MusicPlayer, kOwner, "MusicPlayer")
        .SetValueWithoutNotify(data.GetFloat(StoreKeys::MusicVol));
}

void Settings::UpdateSensor() {
    engine::Need(Sensor, kOwner, "Sensor")
        .SetValueWithoutNotify(GameData::Of(engine()).GetFloat(StoreKeys::Sensor));
}

float Settings::SliderValue(engine::GameObject* slider) const {
    // The object passed in must carry a Slider component; one without it throws before the caller
    // stores anything.
    engine::Slider* s = engine::Need(slider, kOwner, "slider").GetComponent<engine::Slider>();
    if (!s) throw std::runtime_error("Settings: " + slider->path() + " has no Slider");
    return s->value();
}

void Settings::ChangeMenuSound(engine::GameObject* slider) {
    const float value = SliderValue(slider);
    // Stored before the loader is told, because its UpdateVol is passed no value, unlike the one
    // of Effects.
    GameData::Of(engine()).SetFloat(StoreKeys::MenuVol, value);
    if (Effects) Effects->UpdateVol(value);
    if (LoadingScript) LoadingScript->UpdateVol();
}

void Settings::ChangeEffectSound(engine::GameObject* slider) {
    GameData::Of(engine()).SetFloat(StoreKeys::EffectVol, SliderValue(slider));
}

void Settings::ChangeMusicSound(engine::GameObject* slider) {
    // MusicVol is the key that MusicPlayer::Run reads when it starts; a running player's volume
    // changes through its own Volome.
    GameData::Of(engine()).SetFloat(StoreKeys::MusicVol, SliderValue(slider));
}

void Settings::ChangeSensor(engine::GameObject* slider) {
    GameData::Of(engine()).SetFloat(StoreKeys::Sensor, SliderValue(slider));
}

void Settings::ChangeAllSound(engine::GameObject* slider) {
    const float value = SliderValue(slider);
    // Moving the three sliders runs their own handlers (the menu music follows at once).
    engine::Need(MenuSound, kOwner, "MenuSound").SetValue(value);
    engine::Need(EffectSound, kOwner, "EffectSound").SetValue(value);
    engine::Need(MusicPlayer, kOwner, "MusicPlayer").SetValue(value);
    DATA& data = GameData::Of(engine());
    // Written directly as well, so the three keys end up with this same value whatever the
    // handlers stored.
    data.SetFloat(StoreKeys::MenuVol, value);
    data.SetFloat(StoreKeys::EffectVol, value);
    data.SetFloat(StoreKeys::MusicVol, value);
}

// ---- Tabs and colours ----

void Settings::TabChange() {
    const TabInfo* open = nullptr;
    for (const TabInfo& t : kTabs)
        if (t.name == tab) open = &t;
    // The name must match exactly; an unknown one leaves colours and panels as they were.
    if (!open) return;
    for (const TabInfo& t : kTabs) {
        engine::GameObject* button = ObjectOf(this->*t.button, t.name);
        &t == open ? Btn_Selected(button) : Btn_Normal(button);
        engine::GameObject& panel = engine::Need(this->*t.panel, kOwner, std::string(t.name) + " panel");
        // Closed panels are switched off in the same pass, so the open tab's panel alone stays
        // active.
        panel.SetActive(&t == open);
    }
}

void Settings::Btn_Selected(engine::GameObject* button) {
    Paint(button, SelectedColor);
}
void Settings::Btn_Normal(engine::GameObject* button) {
    Paint(button, TabNormalColor);
}
void Settings::Setting_Selected(engine::GameObject* button) {
    Paint(button, SelectedColor);
}
void Settings::Setting_Normal(engine::GameObject* button) {
    Paint(button, OptionNormalColor);
}
void Settings::Active(engine::GameObject* object) {
    engine::Need(object, kOwner, "object").SetActive(true);
}
void Settings::DeActive(engine::GameObject* object) {
    engine::Need(object, kOwner, "object").SetActive(false);
}

}  // namespace game
