/*
 * Gives the core tests a headless world with a chosen seed, and a component that writes its hooks
 * to a list owned by the test.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "tests/support/HeadlessWorld.h"

namespace vornik_test {

/// The test world with a chosen seed.
struct TestWorld : testsupport::HeadlessWorld {
    explicit TestWorld(uint32_t seed = 1) : HeadlessWorld(testsupport::WorldOptions{}.Seed(seed)) {}
    engine::Engine& e() { return engine; }
};

/// Records every hook as "<object>.<Hook>".
class Recorder : public engine::Component {
public:
    // The list is borrowed and must outlive the component, because OnDestroy still writes to it.
    explicit Recorder(std::vector<std::string>* events) : events_(events) {}
    void Awake() override { Add("Awake"); }
    void OnEnable() override { Add("OnEnable"); }
    void Start() override { Add("Start"); }
    // Fixed steps are counted but not listed, even when recordUpdates is set.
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
    // Off by default, so that exact comparisons of the list are not filled with entries from every
    // frame.
    bool recordUpdates = false;

private:
    void Add(const char* hook) { events_->push_back(gameObject()->name() + "." + hook); }
    std::vector<std::string>* events_;
};

}  // namespace vornik_test
