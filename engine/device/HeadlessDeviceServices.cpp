#include "engine/device/HeadlessDeviceServices.h"

#include <filesystem>
#include <fstream>

namespace engine {

HeadlessDeviceServices::HeadlessDeviceServices(std::string deviceId) : deviceId_(std::move(deviceId)) {
    if (deviceId_.empty()) {
        std::ifstream file("/etc/machine-id");
        std::getline(file, deviceId_);
        if (deviceId_.empty()) deviceId_ = "headless-device";
    }
}

void HeadlessDeviceServices::RequestStoragePermission(std::function<void(bool granted)> done) {
    ++permissionRequests;
    pending_.push_back(std::move(done));
}

void HeadlessDeviceServices::Update() {
    if (pending_.empty()) return;
    std::vector<std::function<void(bool)>> answering;
    answering.swap(pending_);
    permissionGranted_ = answer_;
    for (auto& done : answering)
        if (done) done(answer_);
}

bool HeadlessDeviceServices::SaveToGallery(std::string_view imagePath) {
    std::error_code ec;
    if (galleryFails_ || !std::filesystem::is_regular_file(std::filesystem::path(imagePath), ec))
        return false;
    gallerySaves.emplace_back(imagePath);
    return true;
}

}  // namespace engine
