#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Routine.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace engine {
struct VehicleSettings;
}

namespace game {

class BundleRequest;
class DATA;

/// One value the first run writes, in the order written.
struct FirstRunValue {
    std::string_view key;
    std::variant<int32_t, float, bool> value;
};

/// The scene loader and menu-music owner of the whole run. Starts in "Loading": asks for the
/// storage permission, survives every later scene change, writes the first-run defaults and
/// captures the native screen size once, then loads "Garage". Every later change of scene goes
/// through LoadLevel, which shows the loading panel with a random tip and picture.
class LoadingScript : public engine::Component {
    VORNIK_COMPONENT(LoadingScript)
public:
    static constexpr char StoragePermission[] = "android.permission.WRITE_EXTERNAL_STORAGE";

    engine::Slider* loadingBar = nullptr;
    /// Shown while a load runs; carries the full-screen picture (an Image).
    engine::GameObject* LoadingPanel = nullptr;
    /// The menu music loop.
    engine::AudioSource* Audio = nullptr;
    engine::Text* TextDisplay = nullptr;
    std::vector<std::string> Texts;
    /// Sprite names of the panel's pictures.
    std::vector<std::string> Imgs;
    engine::Text* VersionCode = nullptr;

    /// The map bundle loaded last (kept only as a reference).
    std::shared_ptr<BundleRequest> loadedBundle;
    /// The scene load in progress (null before the first), for the loading screen's observers.
    std::shared_ptr<engine::AsyncOperation> sceneLoad;

    void Start() override;

    /// Changes scene: time scale back to 1, a random tip and picture, the vehicle package's
    /// particle switch ("Garage" always re-enables particles), then the scene or, for the
    /// mountain map, its downloaded bundle, loaded over the next frames with the panel shown.
    void LoadLevel(std::string levelName);
    /// LoadLevel for the mountain map's bundle, telling the caller how the bundle opened: `opened`
    /// runs once it has opened, just before its scene load starts (the moment to switch the old
    /// screen off); `refused` with the reason when it could not be opened, and nothing changes.
    void LoadBundleLevel(std::string bundleName, std::function<void()> opened,
                         std::function<void(const std::string&)> refused);
    /// Menu music volume = 0.5 x "MenuVol" (clamped to 0..1 first).
    void UpdateVol();

    /// The global first-run values, in the order the first run writes them ("FirstInit" follows).
    static std::span<const FirstRunValue> FirstRunDefaults();
    /// Writes them and "FirstInit" = true unless "FirstInit" is set already.
    static void WriteFirstRunDefaults(DATA& data);
    /// The loading bar's value for a load progress: progress / 0.9 clamped to 0..1.
    static float BarValue(float progress);

    static void Reflect(engine::TypeBuilder<LoadingScript>& t);

private:
    engine::Routine LoadSceneWithProgress(std::string levelName);
    engine::Routine LoadMapBundle(std::string bundleName, std::function<void()> opened,
                                  std::function<void(const std::string&)> refused);
    void PrepareLoad(const std::string& levelName);
    void CaptureScreenSize();
    void ShowPanel(bool shown);
    engine::VehicleSettings& vehicleSettings();

    engine::VehicleSettings* vehicleSettings_ = nullptr;
};

}  // namespace game
