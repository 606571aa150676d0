/*
 * Finds the engine's device services or adds the headless ones, and turns each frame's start into
 * a guarded Update, which delivers pending answers.
 */
#include "engine/device/DeviceServices.h"

#include "engine/core/Engine.h"
#include "engine/device/HeadlessDeviceServices.h"

namespace engine {

DeviceServices& DeviceServices::Of(Engine& engine) {
    if (auto* device = engine.GetSystem<DeviceServices>()) return *device;
    return engine.AddSystem<HeadlessDeviceServices>();
}

void DeviceServices::OnFrameBegin(Engine& engine) {
    engine.Guarded(nullptr, "device services", [this] { Update(); });
}

}  // namespace engine
