#pragma once

#include <memory>

#include "engine/core/Engine.h"
#include "engine/device/HeadlessDeviceServices.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/boot/DATA.h"
#include "game/boot/GameData.h"

namespace boottest {

/// A headless engine over an in-memory store, its log kept quiet and readable.
struct BootWorld {
    /// Over its own in-memory store, or over `shared` (a later run of the same installation).
    explicit BootWorld(engine::PlayerPrefs* shared = nullptr)
        : ownPrefs(shared ? nullptr : engine::PlayerPrefs::OpenInMemory()),
          prefs(shared ? shared : ownPrefs.get()),
          engine(Options(*this)) {}

    static engine::EngineOptions Options(BootWorld& w) {
        w.log.SetEchoToStderr(false);
        engine::EngineOptions o;
        o.log = &w.log;
        o.prefs = w.prefs;
        auto device = std::make_unique<engine::HeadlessDeviceServices>("test-device");
        w.device = device.get();
        o.device = std::move(device);
        o.version = "1.2.3";
        return o;
    }

    game::DATA& data() { return game::GameData::Of(engine); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Tick(1.0f / 60.0f);
    }
    bool Logged(std::string_view fragment) const {
        for (const auto& line : log.History())
            if (line.find(fragment) != std::string::npos) return true;
        return false;
    }

    engine::Log log;
    std::unique_ptr<engine::PlayerPrefs> ownPrefs;
    engine::PlayerPrefs* prefs;
    engine::HeadlessDeviceServices* device = nullptr;
    engine::Engine engine;
};

}  // namespace boottest
