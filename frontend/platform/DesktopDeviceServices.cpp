/*
 * Provides toasts, outside links and gallery saves for the game on a Linux desktop, all by polling
 * on the caller's thread. OpenURL never runs its callback itself: it stores it with the started
 * process or in a queue, and Update delivers the answer and reaps finished handlers. Without
 * regular Update calls, callbacks stay pending and ended children remain zombies. Toasts wait in a
 * queue that advances only when CurrentToast is asked, so their time starts when they are first
 * fetched, not when they are requested.
 */
#include "frontend/platform/DesktopDeviceServices.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/device/GalleryFolder.h"
#include "engine/device/LinkAddress.h"
#include "engine/log/Log.h"

// POSIX leaves this declaration to the program; posix_spawnp gets it so that the handler inherits
// the game's environment.
extern char** environ;

namespace frontend {
namespace {

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::string ProcessEnvironment(const char* name) {
    // getenv returns null for an unset variable, and building a std::string from null is
    // undefined.
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

}  // namespace

DesktopDeviceServices::DesktopDeviceServices(Options options)
    : log_(options.log),
      headless_(std::move(options.deviceId)),
      spawner_(std::move(options.spawner)),
      clock_(std::move(options.clock)),
      picturesFolder_(std::move(options.picturesFolder)) {
    // The default spawner captures this, so it would point at the wrong object in a copy; the
    // class is not copyable.
    if (!spawner_) spawner_ = [this](const std::vector<std::string>& argv) { return SpawnDetached(argv); };
    if (!clock_) clock_ = SteadySeconds;
}

// Callbacks still pending here are dropped without being called.
DesktopDeviceServices::~DesktopDeviceServices() {
    // Children still running when the game ends are adopted by init; the finished ones are reaped.
    for (const auto& child : children_) waitpid(child.first, nullptr, WNOHANG);
}

void DesktopDeviceServices::Write(const std::string& line) const {
    if (log_) log_->Write(line);
}

void DesktopDeviceServices::RequestStoragePermission(std::function<void(bool granted)> done) {
    headless_.RequestStoragePermission(std::move(done));
}

void DesktopDeviceServices::Update() {
    headless_.Update();
    std::vector<LinkDone> refused;
    // Swapped out first because a callback may call OpenURL and add to refusedLinks_ during the
    // loop. Such new entries wait for the next Update.
    refused.swap(refusedLinks_);
    for (LinkDone& done : refused)
        if (done) done(false);
    // Results are collected first and reported after the erase, since a callback that opens
    // another link would change children_ while it is being walked.
    std::vector<std::pair<LinkDone, bool>> ended;
    std::erase_if(children_, [&](std::pair<pid_t, LinkDone>& child) {
        int status = 0;
        if (waitpid(child.first, &status, WNOHANG) == 0) return false;
        // A handler killed by a signal counts as failed, just like one with a non-zero exit code.
        const bool opened = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        // This is the raw wait status, not the exit code: on Linux exit code 3 shows as 768.
        if (!opened) Write("device: the link handler failed (status " + std::to_string(status) + ")");
        ended.emplace_back(std::move(child.second), opened);
        return true;
    });
    for (auto& [done, opened] : ended)
        if (done) done(opened);
}

// The front toast is exempt from the limit only once it has been shown. With one on screen and
// nine waiting, 10 - 1 exceeds 8, so the entry at index 1 is dropped.
void DesktopDeviceServices::ShowToast(std::string_view text) {
    toasts_.push_back(Toast{std::string(text), std::nullopt});
    // The one on screen stays; the oldest waiting ones make room.
    std::size_t first = toasts_.front().expiresAt ? 1 : 0;
    while (toasts_.size() - first > kMaxWaitingToasts) toasts_.erase(toasts_.begin() + first);
}

const Toast* DesktopDeviceServices::CurrentToast() {
    const double now = clock_();
    while (!toasts_.empty() && toasts_.front().expiresAt && now >= *toasts_.front().expiresAt)
        toasts_.pop_front();
    if (toasts_.empty()) return nullptr;
    // A toast first fetched at 10.0 expires at 12.0; if the next one is fetched at 12.1, it lasts
    // until 14.1. The returned pointer refers into the queue, so it should not be kept across
    // later toast calls.
    if (!toasts_.front().expiresAt) toasts_.front().expiresAt = now + kToastSeconds;
    return &toasts_.front();
}

bool DesktopDeviceServices::IsOpenableUrl(std::string_view url) {
    return engine::LinkAddress::IsOpenable(url);
}

void DesktopDeviceServices::OpenURL(std::string_view url, LinkDone done) {
    if (!IsOpenableUrl(url)) {
        // The link is not echoed whole: it may be long or hold control characters.
        Write(
            "device: refused to open a link that is not http, https, mailto or market, or holds characters "
            "a shell reads: " +
            engine::LinkAddress::Shown(url));
        refusedLinks_.push_back(std::move(done));
        return;
    }
    // Comparing the count around the call shows whether the spawner registered a process. If not,
    // the callback is queued in a wrapper that turns Update's false into true.
    const std::size_t childrenBefore = children_.size();
    // The link is a single argument and no shell parses it.
    if (std::string error = spawner_({"xdg-open", std::string(url)}); !error.empty()) {
        Write("device: could not start xdg-open: " + error);
        refusedLinks_.push_back(std::move(done));
        return;
    }
    // SpawnDetached keeps the started handler as the last child; a spawner that starts nothing the
    // service can wait for (a test's) counts as opened.
    if (children_.size() > childrenBefore)
        children_.back().second = std::move(done);
    else if (done)
        refusedLinks_.push_back([done = std::move(done)](bool) { done(true); });
}

std::string DesktopDeviceServices::SpawnDetached(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    // These pointers borrow from argv, which outlives the spawn call. The list must end with null,
    // and argv must not be empty because args[0] names the program.
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // No input from the game's terminal, and none of the game's files (store, log, sockets).
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // Standard output and error stay shared with the game; descriptors from 3 up are closed in the
    // child.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t pid = 0;
    int result = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns the error number instead of setting errno.
    if (result != 0) return std::strerror(result);
    // Added with an empty callback, which OpenURL fills in through children_.back().
    children_.emplace_back(pid, LinkDone{});
    return {};
}

std::string DesktopDeviceServices::GalleryFileName(std::string_view imagePath) {
    return engine::GalleryFolder::FileName(imagePath);
}

std::optional<std::filesystem::path> DesktopDeviceServices::ParseUserDirs(std::string_view text,
                                                                          const std::filesystem::path& home) {
    // Later valid lines replace earlier ones, so the last usable assignment wins.
    std::optional<std::filesystem::path> found;
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) {
        constexpr std::string_view key = "XDG_PICTURES_DIR=\"";
        // The key must come first after any indentation, so commented-out lines do not match.
        std::size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line.compare(start, key.size(), key) != 0) continue;
        std::size_t end = line.find('"', start + key.size());
        if (end == std::string::npos) continue;
        std::string value = line.substr(start + key.size(), end - start - key.size());
        if (value.rfind("$HOME", 0) == 0) {
            std::string rest = value.substr(5);
            // "$HOME" alone means the folder is turned off; "$HOMEX" is not a home path.
            if (home.empty() || rest.find_first_not_of('/') == std::string::npos || rest[0] != '/') continue;
            // The leading slash has to go, because appending an absolute path would replace home
            // entirely. With home /home/user, "$HOME/Bilder" gives /home/user/Bilder.
            found = home / std::filesystem::path(rest).relative_path();
        } else if (!value.empty() && value[0] == '/') {
            found = std::filesystem::path(value);
        }
    }
    return found;
}

std::filesystem::path DesktopDeviceServices::PicturesFolder(const DeviceEnvironment& environment) {
    std::string direct = environment("XDG_PICTURES_DIR");
    if (!direct.empty() && direct[0] == '/') return direct;
    std::filesystem::path home = environment("HOME");
    // A relative HOME is treated as unset, otherwise the result would depend on the working
    // directory.
    if (!home.is_absolute()) home.clear();
    std::filesystem::path config = environment("XDG_CONFIG_HOME");
    if (!config.is_absolute()) config = home.empty() ? std::filesystem::path() : home / ".config";
    if (!config.empty()) {
        // A missing file simply yields empty text, which names no folder, and the fallback below
        // applies.
        std::ifstream file(config / "user-dirs.dirs");
        std::stringstream text;
        text << file.rdbuf();
        if (auto folder = ParseUserDirs(text.str(), home)) return *folder;
    }
    return home.empty() ? std::filesystem::path() : home / "Pictures";
}

engine::Result<std::filesystem::path> DesktopDeviceServices::SaveToGallery(std::string_view imagePath) {
    std::filesystem::path folder = picturesFolder_;
    // A configured folder is used exactly as given; the sub-folder is added only to a discovered
    // Pictures folder.
    if (folder.empty()) {
        std::filesystem::path pictures = PicturesFolder(ProcessEnvironment);
        if (!pictures.empty()) folder = pictures / "Vornik";
    }
    if (folder.empty()) {
        Write("device: gallery: no Pictures folder (HOME is not set)");
        return engine::Result<std::filesystem::path>::Fail("no Pictures folder (HOME is not set)");
    }
    engine::Result<std::filesystem::path> saved =
        engine::GalleryFolder::Copy(std::filesystem::path(imagePath), folder);
    Write(saved ? "device: picture saved to " + saved->string() : "device: gallery: " + saved.error());
    return saved;
}

}  // namespace frontend
