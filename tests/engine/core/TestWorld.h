#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"

namespace vornik_test {

/// A quiet headless engine and its log.
struct TestWorld {
    engine::Log log;
    std::unique_ptr<engine::Engine> engine;

    explicit TestWorld(uint32_t seed = 1) {
        log.SetEchoToStderr(false);
        engine::EngineOptions options;
        options.log = &log;
        options.seed = seed;
        engine = std::make_unique<engine::Engine>(std::move(options));
    }
    engine::Engine& e() { return *engine; }
    void Frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) engine->Tick(dt);
    }
    /// Log lines containing the text.
    int LogCount(const std::string& text) const {
        int n = 0;
        for (const auto& line : log.History())
            if (line.find(text) != std::string::npos) ++n;
        return n;
    }
};

/// Records every hook as "<object>.<Hook>".
class Recorder : public engine::Component {
public:
    explicit Recorder(std::vector<std::string>* events) : events_(events) {}
    void Awake() override { Add("Awake"); }
    void OnEnable() override { Add("OnEnable"); }
    void Start() override { Add("Start"); }
    void FixedUpdate() override { ++fixedCount; }
    void Update() override {
        ++updateCount;
        if (recordUpdates) Add("Update");
    }
    void LateUpdate() override {
        if (recordUpdates) Add("LateUpdate");
    }
    void OnDisable() override { Add("OnDisable"); }
    void OnDestroy() override { Add("OnDestroy"); }

    int fixedCount = 0;
    int updateCount = 0;
    bool recordUpdates = false;

private:
    void Add(const char* hook) { events_->push_back(gameObject()->name() + "." + hook); }
    std::vector<std::string>* events_;
};

}  // namespace vornik_test
