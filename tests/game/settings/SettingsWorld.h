#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "content/settings/SettingsScreen.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Light.h"
#include "engine/ui/Canvas.h"
#include "game/boot/BuildSettings.h"
#include "game/boot/DATA.h"
#include "game/boot/GameData.h"
#include "game/boot/LoadingScript.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/TempFolder.h"

namespace settingstest {

/// A fresh folder under the temporary folder, removed with the object.
class TempFolder : public testsupport::TempFolder {
public:
    TempFolder() : testsupport::TempFolder("vornik-settings") {}
};

inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary);
    out << bytes;
}

/// `frames` MPEG-1 layer III frames at 128 kbit/s, 44.1 kHz (417 bytes, 1152 samples each).
inline std::string Mp3Frames(int frames) {
    std::string frame(417, '\0');
    frame[0] = static_cast<char>(0xFF);
    frame[1] = static_cast<char>(0xFB);
    frame[2] = static_cast<char>(0x90);
    frame[3] = static_cast<char>(0x00);
    std::string out;
    for (int i = 0; i < frames; ++i) out += frame;
    return out;
}
inline constexpr float kFrameSeconds = 1152.0f / 44100.0f;

/// Sets (or, with nullopt, removes) an environment variable for the object's lifetime.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

/// The test world over an in-memory store with the game's build settings, at version "1.2.3". The
/// store starts with the first-run values and a native 1080 × 2340 screen, as after boot.
struct World : testsupport::HeadlessWorld {
    World() : HeadlessWorld(testsupport::WorldOptions{}.WithStore().WithSettings().Version("1.2.3")) {
        game::RegisterBuildSettings(buildSettings);
        game::LoadingScript::WriteFirstRunDefaults(data());
        prefs->SetInt("OriginalX", 1080);
        prefs->SetInt("OriginalY", 2340);
        prefs->SetInt("ScreenFirstRun", 1);
    }

    game::DATA& data() { return game::GameData::Of(engine); }
};

/// The settings screen in a scene of its own: a canvas with the screen, the garage sun and a
/// scene loader with its menu music (disabled, so that it does not boot the game).
struct ScreenWorld : World {
    /// Builds the scene; the screen starts at the next Frames().
    void Open() {
        engine::Input::Of(engine).accelerometerSupported = motionSensor;
        if (auto set = buildSettings.Set("music_dir", music.path().string()); !set)
            throw std::invalid_argument(set.error());
        engine.sceneManager().Register("SettingsFixture", [this](engine::Scene& scene) {
            engine::GameObject* sunObject = scene.CreateGameObject("GarageSun");
            sunObject->AddComponent<engine::Light>()->type = engine::LightType::Directional;
            engine::GameObject* loaderObject = scene.CreateGameObject("LoadingScript");
            auto* music = loaderObject->AddComponent<engine::AudioSource>();
            music->playOnAwake = false;
            loader = loaderObject->AddComponent<game::LoadingScript>();
            loader->Audio = music;
            loader->SetEnabled(false);
            engine::GameObject* canvas = scene.CreateGameObject("Canvas");
            canvas->AddComponent<engine::Canvas>();
            screen = content::BuildSettingsScreen(*canvas);
            sun = sunObject;
        });
        engine.sceneManager().LoadScene("SettingsFixture");
        engine.Tick(1.0f / 60.0f);  // the scene is built at the end of this frame
    }

    /// An object of the screen by path below "Canvas/Settings" (inactive ones too).
    engine::GameObject& Object(std::string_view path) {
        engine::GameObject* o = screen.root->Find(path);
        if (!o) throw std::runtime_error("no object " + std::string(path) + " on the screen");
        return *o;
    }

    TempFolder music;  // an empty music folder of its own
    /// Whether the device has a motion sensor for tilt steering (a phone has).
    bool motionSensor = true;
    content::SettingsScreen screen;
    game::LoadingScript* loader = nullptr;
    engine::GameObject* sun = nullptr;
};

}  // namespace settingstest
