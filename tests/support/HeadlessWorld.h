#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/config/Settings.h"
#include "engine/core/Engine.h"
#include "engine/device/HeadlessDeviceServices.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"

namespace testsupport {

/// What a test world is made of beyond a quiet headless engine with the headless device services.
struct WorldOptions {
    /// An in-memory preference store of the world's own.
    bool store = false;
    /// Or this store, shared with another world (a later run of the same installation).
    engine::PlayerPrefs* sharedStore = nullptr;
    /// Hand `settings` to the engine (the engine's rows; a game fixture registers the game's).
    bool settings = false;
    /// What the headless device reports as its id.
    std::string deviceId = "test-device";
    std::optional<engine::RuntimePlatform> platform;
    std::optional<std::string> version;
    std::filesystem::path persistentDataPath;
    uint32_t seed = 1;

    WorldOptions& WithStore() {
        store = true;
        return *this;
    }
    WorldOptions& WithSharedStore(engine::PlayerPrefs* shared) {
        if (shared) sharedStore = shared;
        store = shared == nullptr;
        return *this;
    }
    WorldOptions& WithSettings() {
        settings = true;
        return *this;
    }
    WorldOptions& OnDesktop() {
        platform = engine::RuntimePlatform::LinuxPlayer;
        return *this;
    }
    WorldOptions& Version(std::string v) {
        version = std::move(v);
        return *this;
    }
    WorldOptions& Device(std::string id) {
        deviceId = std::move(id);
        return *this;
    }
    WorldOptions& Seed(uint32_t s) {
        seed = s;
        return *this;
    }
    WorldOptions& DataPath(std::filesystem::path path) {
        persistentDataPath = std::move(path);
        return *this;
    }
};

/// The one test world every fixture builds on: a headless engine whose log is kept quiet and
/// readable, the headless device services and, when asked, a store and build settings of its
/// own. Fixtures add their scenes and objects in their own constructors.
struct HeadlessWorld {
    explicit HeadlessWorld(WorldOptions options = {})
        : ownPrefs(options.store && !options.sharedStore ? engine::PlayerPrefs::OpenInMemory() : nullptr),
          prefs(options.sharedStore ? options.sharedStore : ownPrefs.get()),
          engine(MakeOptions(*this, std::move(options))) {}

    HeadlessWorld(const HeadlessWorld&) = delete;
    HeadlessWorld& operator=(const HeadlessWorld&) = delete;

    /// Runs n frames of 1/60 s (or `dt`).
    void Frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) engine.Tick(dt);
    }
    /// Whether a log line contains the fragment.
    bool Logged(std::string_view fragment) const { return LogCount(fragment) > 0; }
    /// How many log lines contain the fragment.
    int LogCount(std::string_view fragment) const {
        int n = 0;
        for (const auto& line : log.History())
            if (line.find(fragment) != std::string::npos) ++n;
        return n;
    }
    /// Whether one log line contains every one of the parts.
    bool LogHas(std::initializer_list<std::string_view> parts) const {
        for (const std::string& line : log.History()) {
            bool all = true;
            for (std::string_view p : parts) all = all && line.find(p) != std::string::npos;
            if (all) return true;
        }
        return false;
    }

    engine::Log log;
    engine::Settings buildSettings;
    std::unique_ptr<engine::PlayerPrefs> ownPrefs;
    engine::PlayerPrefs* prefs = nullptr;
    engine::HeadlessDeviceServices* device = nullptr;
    engine::Engine engine;
    /// The same engine through a pointer, as the engine's own tests reach it.
    engine::Engine* const e = &engine;

private:
    static engine::EngineOptions MakeOptions(HeadlessWorld& w, WorldOptions options) {
        w.log.SetEchoToStderr(false);
        engine::EngineOptions o;
        o.log = &w.log;
        o.prefs = w.prefs;
        if (options.settings) o.settings = &w.buildSettings;
        auto device = std::make_unique<engine::HeadlessDeviceServices>(options.deviceId);
        w.device = device.get();
        o.device = std::move(device);
        if (options.platform) o.platform = *options.platform;
        if (options.version) o.version = *options.version;
        o.seed = options.seed;
        o.persistentDataPath = std::move(options.persistentDataPath);
        return o;
    }
};

}  // namespace testsupport
