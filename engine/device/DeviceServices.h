#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/EngineSystem.h"
#include "engine/core/Result.h"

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
    /// How an attempt to open a link ended: false when it was refused (LinkAddress) or the
    /// desktop could not open it (no handler for a store address, for one).
    using LinkDone = std::function<void(bool opened)>;
    /// Opens a link (web page, mail, store page) outside the game; `done` (may be empty) hears
    /// later, on the main thread, whether that worked.
    virtual void OpenURL(std::string_view url, LinkDone done) = 0;
    void OpenURL(std::string_view url) { OpenURL(url, {}); }
    /// A stable identifier of this device (machine id text).
    virtual std::string DeviceUniqueIdentifier() const = 0;
    /// Adds a saved image file to the device's gallery (GalleryFolder's rules: never over another
    /// picture); where it was stored, or why it was not.
    virtual Result<std::filesystem::path> SaveToGallery(std::string_view imagePath) = 0;
    /// Delivers pending answers; called at the start of every frame (OnFrameBegin).
    virtual void Update() {}
    /// Runs Update in the engine's guard: a failing answer is logged and the frame goes on.
    void OnFrameBegin(Engine& engine) override;
};

}  // namespace engine
