#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/EngineSystem.h"

namespace engine {

/// Services of the host device: runtime permission, toast, links, device id, gallery.
/// The game reaches them through DeviceServices::Of(engine); tests and the headless game use
/// HeadlessDeviceServices, the desktop build a variant that opens links for real.
class DeviceServices : public EngineSystem {
public:
    /// The engine's device services: the ones it was made with, or headless ones made on first use.
    static DeviceServices& Of(Engine& engine);

    /// Whether external-storage access has been granted.
    virtual bool HasStoragePermission() const = 0;
    /// Asks for external-storage access; the answer arrives later, on the main thread,
    /// through `done(granted)` (from Update(), called by the engine once per frame).
    virtual void RequestStoragePermission(std::function<void(bool granted)> done) = 0;
    /// Shows a short text message.
    virtual void ShowToast(std::string_view text) = 0;
    /// Opens a link (web page, mail, store page) outside the game.
    virtual void OpenURL(std::string_view url) = 0;
    /// A stable identifier of this device (machine id text).
    virtual std::string DeviceUniqueIdentifier() const = 0;
    /// Adds a saved image file to the device's gallery; false when that failed.
    virtual bool SaveToGallery(std::string_view imagePath) = 0;
    /// Delivers pending answers; called at the start of every frame (OnFrameBegin).
    virtual void Update() {}
    /// Runs Update in the engine's guard: a failing answer is logged and the frame goes on.
    void OnFrameBegin(Engine& engine) override;
};

}  // namespace engine
