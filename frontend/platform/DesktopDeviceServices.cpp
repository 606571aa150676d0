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

#include "engine/log/Log.h"

extern char** environ;

namespace frontend {
namespace {

constexpr std::size_t kMaxUrlLength = 2048;
constexpr std::size_t kMaxStemLength = 64;

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether `text` starts with `prefix`, ignoring ASCII case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (Lower(text[i]) != prefix[i]) return false;
    return true;
}

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::string ProcessEnvironment(const char* name) {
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
    if (!spawner_) spawner_ = [this](const std::vector<std::string>& argv) { return SpawnDetached(argv); };
    if (!clock_) clock_ = SteadySeconds;
}

DesktopDeviceServices::~DesktopDeviceServices() {
    // Children still running when the game ends are adopted by init; the finished ones are reaped.
    for (pid_t pid : children_) waitpid(pid, nullptr, WNOHANG);
}

void DesktopDeviceServices::Write(const std::string& line) const {
    if (log_) log_->Write(line);
}

void DesktopDeviceServices::RequestStoragePermission(std::function<void(bool granted)> done) {
    headless_.RequestStoragePermission(std::move(done));
}

void DesktopDeviceServices::Update() {
    headless_.Update();
    std::erase_if(children_, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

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
    if (!toasts_.front().expiresAt) toasts_.front().expiresAt = now + kToastSeconds;
    return &toasts_.front();
}

bool DesktopDeviceServices::IsOpenableUrl(std::string_view url) {
    if (url.empty() || url.size() > kMaxUrlLength) return false;
    for (char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || static_cast<unsigned char>(c) >= 0x7F) return false;
    for (std::string_view web : {"http://", "https://"})
        if (StartsWithNoCase(url, web)) return url.size() > web.size() && url[web.size()] != '/';
    return StartsWithNoCase(url, "mailto:") && url.size() > 7;
}

void DesktopDeviceServices::OpenURL(std::string_view url) {
    if (!IsOpenableUrl(url)) {
        // The link is not echoed whole: it may be long or hold control characters.
        std::string shown(url.substr(0, std::min<std::size_t>(url.size(), 64)));
        std::replace_if(
            shown.begin(), shown.end(),
            [](char c) {
                return static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) == 0x7F;
            },
            '?');
        Write("device: refused to open a link that is not http, https or mailto: " + shown);
        return;
    }
    if (std::string error = spawner_({"xdg-open", std::string(url)}); !error.empty())
        Write("device: could not start xdg-open: " + error);
}

std::string DesktopDeviceServices::SpawnDetached(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // No input from the game's terminal, and none of the game's files (store, log, sockets).
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t pid = 0;
    int result = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (result != 0) return std::strerror(result);
    children_.push_back(pid);
    return {};
}

std::string DesktopDeviceServices::GalleryFileName(std::string_view imagePath) {
    const std::filesystem::path path{std::string(imagePath)};
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(), Lower);
    if (extension != ".png" && extension != ".jpg" && extension != ".jpeg") return {};
    std::string stem = path.stem().string().substr(0, kMaxStemLength);
    for (char& c : stem) {
        bool safe = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
                    c == '-';
        if (!safe) c = '_';
    }
    if (stem.empty()) stem = "picture";
    return stem + extension;
}

std::optional<std::filesystem::path> DesktopDeviceServices::ParseUserDirs(std::string_view text,
                                                                          const std::filesystem::path& home) {
    std::optional<std::filesystem::path> found;
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) {
        constexpr std::string_view key = "XDG_PICTURES_DIR=\"";
        std::size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line.compare(start, key.size(), key) != 0) continue;
        std::size_t end = line.find('"', start + key.size());
        if (end == std::string::npos) continue;
        std::string value = line.substr(start + key.size(), end - start - key.size());
        if (value.rfind("$HOME", 0) == 0) {
            std::string rest = value.substr(5);
            // "$HOME" alone means the folder is turned off; "$HOMEX" is not a home path.
            if (home.empty() || rest.find_first_not_of('/') == std::string::npos || rest[0] != '/') continue;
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
    if (!home.is_absolute()) home.clear();
    std::filesystem::path config = environment("XDG_CONFIG_HOME");
    if (!config.is_absolute()) config = home.empty() ? std::filesystem::path() : home / ".config";
    if (!config.empty()) {
        std::ifstream file(config / "user-dirs.dirs");
        std::stringstream text;
        text << file.rdbuf();
        if (auto folder = ParseUserDirs(text.str(), home)) return *folder;
    }
    return home.empty() ? std::filesystem::path() : home / "Pictures";
}

bool DesktopDeviceServices::SaveToGallery(std::string_view imagePath) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path source{std::string(imagePath)};
    if (!fs::is_regular_file(source, ec)) {
        Write("device: gallery: no picture file at " + source.string());
        return false;
    }
    const std::string name = GalleryFileName(imagePath);
    if (name.empty()) {
        Write("device: gallery: not a PNG or JPEG file name: " + source.filename().string());
        return false;
    }
    const fs::path folder = picturesFolder_.empty() ? PicturesFolder(ProcessEnvironment) : picturesFolder_;
    if (folder.empty()) {
        Write("device: gallery: no Pictures folder (HOME is not set)");
        return false;
    }
    fs::create_directories(folder, ec);
    if (ec) {
        Write("device: gallery: cannot make " + folder.string() + ": " + ec.message());
        return false;
    }
    // Never overwrite: a picture with the same name gets a number ("shot-1.png", "shot-2.png", ...).
    const fs::path stem = fs::path(name).stem(), extension = fs::path(name).extension();
    for (int n = 0; n < 1000; ++n) {
        fs::path target =
            folder / (n == 0 ? name : stem.string() + "-" + std::to_string(n) + extension.string());
        ec.clear();
        if (fs::copy_file(source, target, fs::copy_options::none, ec)) {
            Write("device: picture saved to " + target.string());
            return true;
        }
        if (ec != std::errc::file_exists) {
            Write("device: gallery: cannot copy to " + target.string() + ": " + ec.message());
            return false;
        }
    }
    Write("device: gallery: too many pictures named " + name + " in " + folder.string());
    return false;
}

}  // namespace frontend
