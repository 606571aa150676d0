#pragma once

#include <memory>

#include "engine/core/Engine.h"
#include "engine/device/HeadlessDeviceServices.h"
#include "engine/log/Log.h"

namespace testsupport {

/// An engine with a quiet log and the headless device services, kept reachable for the test.
struct HeadlessWorld {
    engine::Log log;
    std::unique_ptr<engine::Engine> e;
    engine::HeadlessDeviceServices* device = nullptr;

    HeadlessWorld() {
        log.SetEchoToStderr(false);
        engine::EngineOptions o;
        o.log = &log;
        auto d = std::make_unique<engine::HeadlessDeviceServices>("test-device");
        device = d.get();
        o.device = std::move(d);
        e = std::make_unique<engine::Engine>(std::move(o));
    }
};

}  // namespace testsupport
