#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/device/DeviceServices.h"

namespace engine {

/// Device services without a device: grants the permission (unless told to deny), and records
/// toasts, opened links and gallery saves so that tests and scripts can check them.
class HeadlessDeviceServices : public DeviceServices {
public:
    /// deviceId empty: read /etc/machine-id (falling back to "headless-device").
    explicit HeadlessDeviceServices(std::string deviceId = {});

    bool HasStoragePermission() const override { return permissionGranted_; }
    void RequestStoragePermission(std::function<void(bool granted)> done) override;
    void ShowToast(std::string_view text) override { toasts.emplace_back(text); }
    void OpenURL(std::string_view url) override { openedUrls.emplace_back(url); }
    std::string DeviceUniqueIdentifier() const override { return deviceId_; }
    bool SaveToGallery(std::string_view imagePath) override;
    void Update() override;

    /// What the next permission request answers (default: grant).
    void SetPermissionAnswer(bool grant) { answer_ = grant; }
    /// Whether gallery saves succeed (default: when the file exists).
    void SetGalleryFails(bool fails) { galleryFails_ = fails; }

    std::vector<std::string> toasts;
    std::vector<std::string> openedUrls;
    std::vector<std::string> gallerySaves;
    int permissionRequests = 0;

private:
    std::string deviceId_;
    bool permissionGranted_ = false;
    bool answer_ = true;
    bool galleryFails_ = false;
    std::vector<std::function<void(bool)>> pending_;
};

}  // namespace engine
