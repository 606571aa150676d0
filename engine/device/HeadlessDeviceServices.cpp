/*
 * Queues the answers to permission and link requests and hands them out in Update, so a callback
 * never runs inside the call that asked. Links and successful gallery saves are also kept in
 * public lists.
 */
#include "engine/device/HeadlessDeviceServices.h"

#include <filesystem>
#include <fstream>

#include "engine/device/GalleryFolder.h"
#include "engine/device/LinkAddress.h"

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

void HeadlessDeviceServices::OpenURL(std::string_view url, LinkDone done) {
    const bool passes = LinkAddress::IsOpenable(url);
    (passes ? openedUrls : refusedUrls).emplace_back(url);
    // The result is fixed here, when the link is asked for; a link that passes the rule stays in
    // openedUrls even when linksOpen_ makes the answer false.
    linkAnswers_.emplace_back(std::move(done), passes && linksOpen_);
}

void HeadlessDeviceServices::Update() {
    std::vector<std::pair<LinkDone, bool>> links;
    // Taking the list first means that a link opened from one of these callbacks is answered by
    // the next Update.
    links.swap(linkAnswers_);
    for (auto& [done, opened] : links)
        if (done) done(opened);
    if (pending_.empty()) return;
    std::vector<std::function<void(bool)>> answering;
    answering.swap(pending_);
    // Set before the callbacks run, so HasStoragePermission agrees with what they are told. The
    // answer is read now, not at the request, and a denial takes back an earlier grant.
    permissionGranted_ = answer_;
    for (auto& done : answering)
        if (done) done(answer_);
}

Result<std::filesystem::path> HeadlessDeviceServices::SaveToGallery(std::string_view imagePath) {
    const std::filesystem::path picture{std::string(imagePath)};
    std::error_code ec;
    if (galleryFails_) return Result<std::filesystem::path>::Fail("the gallery refused the picture");
    if (galleryFolder_.empty()) {
        if (!std::filesystem::is_regular_file(picture, ec))
            return Result<std::filesystem::path>::Fail("no picture file at " + picture.string());
        gallerySaves.emplace_back(imagePath);
        return picture;
    }
    Result<std::filesystem::path> saved = GalleryFolder::Copy(picture, galleryFolder_);
    if (saved) gallerySaves.push_back(saved->string());
    return saved;
}

}  // namespace engine
