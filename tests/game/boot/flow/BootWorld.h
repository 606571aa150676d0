#pragma once

#include <memory>

#include "engine/core/Engine.h"
#include "engine/device/HeadlessDeviceServices.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/boot/DATA.h"
#include "game/boot/GameData.h"
#include "tests/support/HeadlessWorld.h"

namespace boottest {

/// The test world over an in-memory store, at version "1.2.3".
struct BootWorld : testsupport::HeadlessWorld {
    /// Over its own in-memory store, or over `shared` (a later run of the same installation).
    explicit BootWorld(engine::PlayerPrefs* shared = nullptr)
        : HeadlessWorld(testsupport::WorldOptions{}.WithSharedStore(shared).Version("1.2.3")) {}

    game::DATA& data() { return game::GameData::Of(engine); }
};

}  // namespace boottest
