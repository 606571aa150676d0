/*
 * Changes scenes through coroutines that show the loading panel frame by frame until the load is
 * done. PrepareLoad sets the shared state first, then the plain scene routine or the bundle
 * routine takes over. Both record their scene load in sceneLoad, which marks the owner of the
 * panel: a routine that finds another load there ends and leaves the panel alone. Start also seeds
 * the first-run settings, records the screen size and sets the music volume.
 */
#include "game/boot/LoadingScript.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/device/DeviceServices.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/vehicle/VehicleSettings.h"
#include "game/boot/DATA.h"
#include "game/boot/GameData.h"
#include "game/boot/MapBundleLoader.h"
#include "game/boot/Price.h"
#include "game/boot/SceneNames.h"
#include "game/boot/StoreKeys.h"
#include "game/boot/Wallet.h"
#include "game/content/BundlePaths.h"

namespace game {
namespace {

// Has to stay above kFirstRun: objects in one source file are initialised from top to bottom, and
// the table copies this value for Bank.
const int32_t kStartingMoney = *ParsePrice("15,000");

// The type of each value picks the setter, so it has to match the getter that reads the key:
// Sensor's 2.0f goes through SetFloat, Gear's int32_t{2} through SetInt.
const std::array<FirstRunValue, 20> kFirstRun = {{
    {StoreKeys::Graphic, int32_t{2}},      {StoreKeys::CameraFar, 250.0f},
    {StoreKeys::ScreenReso, int32_t{3}},   {StoreKeys::ParticleEffects, true},
    {StoreKeys::SkidMark, false},          {StoreKeys::MenuVol, 1.0f},
    {StoreKeys::EffectVol, 1.0f},          {StoreKeys::MusicVol, 1.0f},
    {StoreKeys::ControlWith, int32_t{2}},  {StoreKeys::Gear, int32_t{2}},
    {StoreKeys::Pedal, int32_t{2}},        {StoreKeys::Sensor, 2.0f},
    {StoreKeys::TrafficMuch, int32_t{5}},  {StoreKeys::TrafficState, int32_t{1}},
    {StoreKeys::TrafficDis, int32_t{100}}, {StoreKeys::RaceMode, int32_t{1}},
    {StoreKeys::Bank, kStartingMoney},     {"CAR_0", true},
    {StoreKeys::PenoCharge, 1.0f},         {StoreKeys::NosCharge, 1.0f},
}};

}  // namespace

std::span<const FirstRunValue> LoadingScript::FirstRunDefaults() {
    return kFirstRun;
}

void LoadingScript::WriteFirstRunDefaults(DATA& data) {
    if (data.GetBool(StoreKeys::FirstInit)) return;
    for (const FirstRunValue& v : kFirstRun) {
        std::visit(
            [&](auto value) {
                using V = decltype(value);
                // The lambda is instantiated once per alternative of the variant, and each
                // instance keeps only the setter for its own type.
                if constexpr (std::is_same_v<V, int32_t>)
                    data.SetInt(v.key, value);
                else if constexpr (std::is_same_v<V, float>)
                    data.SetFloat(v.key, value);
                else
                    data.SetBool(v.key, value);
            },
            v.value);
    }
    // Written last, so a first run that stops part way writes the whole table again at the next
    // start.
    data.SetBool(StoreKeys::FirstInit, true);
}

float LoadingScript::BarValue(float progress) {
    if (!(progress > 0.0f)) return 0.0f;  // also NaN
    // For example, 0.45 gives 0.5, while 0.9 and above give a full bar.
    return std::min(progress / 0.9f, 1.0f);
}

void LoadingScript::Start() {
    engine::Log& log = engine().log();
    // The answer is only logged and nothing below waits for it. The callback holds the log, not
    // this component.
    engine::DeviceServices::Of(engine()).RequestStoragePermission([&log](bool granted) {
        log.Write(granted ? "We have permission to access external storage!" : "Permission state: Denied");
    });
    // Comes before the load, since this object runs the coroutine that has to outlast the scene
    // change.
    DontDestroyOnLoad(gameObject());
    if (VersionCode) VersionCode->text = "v" + engine().version();
    // Starting this before the defaults are written does not affect the particle switch, as
    // PrepareLoad does not read ParticleEffects for the Garage.
    LoadLevel(std::string(SceneNames::Garage));
    WriteFirstRunDefaults(GameData::Of(engine()));
    CaptureScreenSize();
    // Has to follow the defaults: on a first run MenuVol would otherwise be missing, read as 0 and
    // mute the music, instead of 1.0 giving a volume of 0.5.
    UpdateVol();
}

// These entries go straight to the preference store as plain integers under plain keys, so they
// must be read through prefs() and not through DATA's getters. The flag is set after both sizes,
// so its presence means they were written.
void LoadingScript::CaptureScreenSize() {
    engine::PlayerPrefs& prefs = GameData::Of(engine()).prefs();
    if (prefs.GetInt(StoreKeys::ScreenFirstRun) == 1) return;
    prefs.SetInt(StoreKeys::OriginalX, engine::Screen::Of(engine()).width);
    prefs.SetInt(StoreKeys::OriginalY, engine::Screen::Of(engine()).height);
    prefs.SetInt(StoreKeys::ScreenFirstRun, 1);
}

void LoadingScript::UpdateVol() {
    if (!Audio) throw std::runtime_error("LoadingScript: Audio is not set");
    float menu = GameData::Of(engine()).GetFloat(StoreKeys::MenuVol);
    // Clamping lets NaN through, because every comparison with it is false, so it is turned into
    // silence first.
    if (std::isnan(menu)) menu = 0.0f;
    Audio->volume = 0.5f * std::clamp(menu, 0.0f, 1.0f);
}

// Looked up once and kept as a bare pointer, so the settings object must outlive this component's
// use of it.
engine::VehicleSettings& LoadingScript::vehicleSettings() {
    if (!vehicleSettings_) vehicleSettings_ = &engine::VehicleSettings::Of(engine());
    return *vehicleSettings_;
}

void LoadingScript::ShowPanel(bool shown) {
    if (LoadingPanel) LoadingPanel->SetActive(shown);
}

void LoadingScript::PrepareLoad(const std::string& levelName) {
    engine().time().SetTimeScale(1.0f);
    if (TextDisplay && !Texts.empty())
        TextDisplay->text = Texts[engine().random().Range(0, static_cast<int>(Texts.size()))];
    if (!Imgs.empty()) {
        const std::string& picture = Imgs[engine().random().Range(0, static_cast<int>(Imgs.size()))];
        if (engine::Image* image = LoadingPanel ? LoadingPanel->GetComponent<engine::Image>() : nullptr)
            image->sprite = picture;
    }
    // The stored setting says to use particles and the field says not to, hence the negation:
    // ParticleEffects true gives false here. The Garage gives false whatever is stored.
    vehicleSettings().dontUseAnyParticleEffects =
        levelName == SceneNames::Garage ? false : !GameData::Of(engine()).GetBool(StoreKeys::ParticleEffects);
}

void LoadingScript::LoadLevel(std::string levelName) {
    PrepareLoad(levelName);
    // The level name alone picks the route. The bundle route gets no callbacks here, so a refusal
    // shows only in the log.
    if (levelName == MountainMapBundleName(engine()))
        StartCoroutine(LoadMapBundle(std::move(levelName), nullptr, nullptr));
    else
        StartCoroutine(LoadSceneWithProgress(std::move(levelName)));
}

void LoadingScript::LoadBundleLevel(std::string bundleName, std::function<void()> opened,
                                    std::function<void(const std::string&)> refused) {
    PrepareLoad(bundleName);
    StartCoroutine(LoadMapBundle(std::move(bundleName), std::move(opened), std::move(refused)));
}

// Takes the name by value because the coroutine goes on after LoadLevel has returned, when a
// reference to its argument would dangle.
engine::Routine LoadingScript::LoadSceneWithProgress(std::string levelName) {
    auto load = engine().sceneManager().LoadSceneAsync(levelName);
    sceneLoad = load;
    while (!load->isDone()) {
        if (sceneLoad != load) co_return;  // a later LoadLevel took over the panel
        ShowPanel(true);
        if (loadingBar) loadingBar->SetValue(BarValue(load->progress()));
        co_await engine::NextFrame{};
    }
    // The loop can also end because this load finished after another had replaced it; only the
    // current owner may hide the panel.
    if (sceneLoad != load) co_return;
    ShowPanel(false);
}

engine::Routine LoadingScript::LoadMapBundle(std::string bundleName, std::function<void()> opened,
                                             std::function<void(const std::string&)> refused) {
    // Nothing of the current scene changes before the bundle has opened: a missing or bad file
    // leaves the player where they were, with their interface.
    auto refuse = [&](const std::string& why) {
        engine().log().Write("LoadLevel: map bundle " + bundleName + " could not be loaded: " + why +
                             "; staying in " + engine().sceneManager().activeSceneName());
        ShowPanel(false);
        if (refused) refused(why);
    };
    auto* loader = engine().GetSystem<MapBundleLoader>();
    if (!loader) {
        refuse("no map bundle loader is installed");
        co_return;
    }
    auto request = loader->LoadFromFileAsync(AssetDataFolder(engine()) / bundleName);
    while (!request->IsDone()) {
        ShowPanel(true);
        if (loadingBar) loadingBar->SetValue(BarValue(request->progress()));
        co_await engine::NextFrame{};
    }
    if (request->failed()) {
        refuse(request->error());
        co_return;
    }
    auto load = engine().sceneManager().LoadSceneAsync(request->bundleName());
    // Checked before the opened callback, so a caller does not switch off its old screen for a
    // scene that cannot load.
    if (load->failed()) {
        // Nothing will use this bundle, and it is not kept in loadedBundle, so it is released
        // before the refusal is reported.
        request->Unload(false);
        refuse("it carries no scene named " + request->bundleName());
        co_return;
    }
    // From here on the refused callback is no longer called, so a caller hears of one outcome at
    // most.
    if (opened) opened();
    // Claims the panel: a scene routine still waiting on an earlier load sees the difference on
    // its next turn and ends.
    sceneLoad = load;
    while (!load->isDone()) {
        if (sceneLoad != load) co_return;
        ShowPanel(true);
        co_await engine::NextFrame{};
    }
    if (sceneLoad != load) co_return;
    // Reached only once the scene has finished loading, so the bundle stays open for as long as
    // the load may read from it.
    loadedBundle = request;
    request->Unload(false);
    ShowPanel(false);
}

// The strings are the names under which the fields and operations are registered, so renaming a
// member here does not rename what refers to it by string. LoadBundleLevel is not registered and
// is called from code, with its callbacks.
void LoadingScript::Reflect(engine::TypeBuilder<LoadingScript>& t) {
    t.Field("loadingBar", &LoadingScript::loadingBar)
        .Field("LoadingPanel", &LoadingScript::LoadingPanel)
        .Field("Audio", &LoadingScript::Audio)
        .Field("TextDisplay", &LoadingScript::TextDisplay)
        .Field("Texts", &LoadingScript::Texts)
        .Field("Imgs", &LoadingScript::Imgs)
        .Field("VersionCode", &LoadingScript::VersionCode)
        .Op("LoadLevel", &LoadingScript::LoadLevel)
        .Op("UpdateVol", &LoadingScript::UpdateVol);
}

}  // namespace game
