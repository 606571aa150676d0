#pragma once

#include <sys/types.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/DeviceServices.h"
#include "engine/device/HeadlessDeviceServices.h"

namespace engine {
class Log;
}  // namespace engine

namespace frontend {

/// A short message on screen: its text and, once shown, the clock time it goes away.
struct Toast {
    std::string text;
    std::optional<double> expiresAt;
};

/// Starts argv[0] (looked up in PATH) with these arguments and does not wait for it; returns an
/// error text, empty when it started.
using DeviceSpawner = std::function<std::string(const std::vector<std::string>& argv)>;
/// Seconds on a monotonic clock.
using DeviceClock = std::function<double()>;
/// An environment variable's value, empty when unset.
using DeviceEnvironment = std::function<std::string(const char* name)>;

/// How DesktopDeviceServices is made; every member may be left empty.
struct DesktopDeviceOptions {
    engine::Log* log = nullptr;
    /// Empty: /etc/machine-id, as HeadlessDeviceServices reads it.
    std::string deviceId;
    /// Empty: posix_spawnp; the children are reaped in Update().
    DeviceSpawner spawner;
    /// Empty: std::chrono::steady_clock.
    DeviceClock clock;
    /// Where gallery saves go; empty: PicturesFolder() of the process environment.
    std::filesystem::path picturesFolder;
};

/// Device services of the windowed game on a Linux desktop: links open in the desktop's handler
/// (xdg-open, started directly, never through a shell; only the links engine::LinkAddress lets
/// through), toasts are kept for the frontend to draw one after the other, gallery saves copy the
/// picture into the user's Pictures folder, sub-folder "Vornik". The storage permission is granted (the
/// desktop has none to ask for) and the device id is the one the headless game reports, so one data folder
/// gives the same id either way.
class DesktopDeviceServices : public engine::DeviceServices {
public:
    using Options = DesktopDeviceOptions;

    /// How long each toast stays on screen.
    static constexpr double kToastSeconds = 2.0;
    /// Toasts waiting beyond this many are dropped, the oldest waiting first.
    static constexpr std::size_t kMaxWaitingToasts = 8;

    explicit DesktopDeviceServices(Options options = {});
    ~DesktopDeviceServices() override;
    DesktopDeviceServices(const DesktopDeviceServices&) = delete;
    DesktopDeviceServices& operator=(const DesktopDeviceServices&) = delete;

    bool HasStoragePermission() const override { return headless_.HasStoragePermission(); }
    void RequestStoragePermission(std::function<void(bool granted)> done) override;
    void ShowToast(std::string_view text) override;
    using DeviceServices::OpenURL;
    /// `done` hears false at once for a refused link or a handler that did not start, else when
    /// the handler has ended (false when it failed: no handler for a store address, say).
    void OpenURL(std::string_view url, LinkDone done) override;
    std::string DeviceUniqueIdentifier() const override { return headless_.DeviceUniqueIdentifier(); }
    engine::Result<std::filesystem::path> SaveToGallery(std::string_view imagePath) override;
    void Update() override;

    /// The toast to show now, or null; expired toasts give way to the next one, which starts its time.
    const Toast* CurrentToast();

    /// Whether OpenURL passes this link on (engine::LinkAddress::IsOpenable).
    static bool IsOpenableUrl(std::string_view url);
    /// The file name a picture is saved under (engine::GalleryFolder::FileName).
    static std::string GalleryFileName(std::string_view imagePath);
    /// The user's Pictures folder: $XDG_PICTURES_DIR, else XDG_PICTURES_DIR of user-dirs.dirs in
    /// $XDG_CONFIG_HOME (or ~/.config), else ~/Pictures; empty without a home folder.
    static std::filesystem::path PicturesFolder(const DeviceEnvironment& environment);
    /// XDG_PICTURES_DIR of a user-dirs.dirs text ("$HOME/..." or an absolute path), if it names one.
    static std::optional<std::filesystem::path> ParseUserDirs(std::string_view text,
                                                              const std::filesystem::path& home);

private:
    std::string SpawnDetached(const std::vector<std::string>& argv);
    void Write(const std::string& line) const;

    engine::Log* log_;
    engine::HeadlessDeviceServices headless_;
    DeviceSpawner spawner_;
    DeviceClock clock_;
    std::filesystem::path picturesFolder_;
    std::deque<Toast> toasts_;
    // Started handlers, each with who waits for its end.
    std::vector<std::pair<pid_t, LinkDone>> children_;
    std::vector<LinkDone> refusedLinks_;
};

}  // namespace frontend
