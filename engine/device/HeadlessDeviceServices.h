#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/device/DeviceServices.h"

namespace engine {

/// Device services without a device: grants the permission (unless told to deny), and records
/// toasts, opened links and gallery saves so that tests and scripts can check them. Links pass the
/// same rule as on the desktop (LinkAddress); gallery saves copy into the gallery folder when one is
/// set (the headless game's is the data folder's persistent/gallery) and are only recorded otherwise.
class HeadlessDeviceServices : public DeviceServices {
public:
    /// deviceId empty: read /etc/machine-id (falling back to "headless-device").
    explicit HeadlessDeviceServices(std::string deviceId = {});

    bool HasStoragePermission() const override { return permissionGranted_; }
    void RequestStoragePermission(std::function<void(bool granted)> done) override;
    void ShowToast(std::string_view text) override { toasts.emplace_back(text); }
    using DeviceServices::OpenURL;
    void OpenURL(std::string_view url, LinkDone done) override;
    std::string DeviceUniqueIdentifier() const override { return deviceId_; }
    Result<std::filesystem::path> SaveToGallery(std::string_view imagePath) override;
    void Update() override;

    /// What the next permission request answers (default: grant).
    void SetPermissionAnswer(bool grant) { answer_ = grant; }
    /// Whether gallery saves succeed (default: when the file exists).
    void SetGalleryFails(bool fails) { galleryFails_ = fails; }
    /// Where gallery saves are copied to (empty: nowhere, they are only recorded).
    void SetGalleryFolder(std::filesystem::path folder) { galleryFolder_ = std::move(folder); }
    /// Whether a link that passes the rule opens (default: yes); false plays a desktop without a
    /// handler for it.
    void SetLinksOpen(bool open) { linksOpen_ = open; }

    std::vector<std::string> toasts;
    /// Links handed to the handler, and links refused by the rule.
    std::vector<std::string> openedUrls;
    std::vector<std::string> refusedUrls;
    std::vector<std::string> gallerySaves;
    int permissionRequests = 0;

private:
    std::string deviceId_;
    bool permissionGranted_ = false;
    bool answer_ = true;
    bool galleryFails_ = false;
    bool linksOpen_ = true;
    std::filesystem::path galleryFolder_;
    std::vector<std::function<void(bool)>> pending_;
    std::vector<std::pair<LinkDone, bool>> linkAnswers_;
};

}  // namespace engine
