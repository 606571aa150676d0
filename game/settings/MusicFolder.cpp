/*
 * Works out which folder holds the player's music files. UserFolder picks the user's folder from a
 * build setting, the XDG environment variable, user-dirs.dirs or a default, DeviceFoldersUnder
 * maps fixed device paths below a storage root, and Candidates joins the two with the user's
 * first. Find tests these in order, on Android alone, and answers the None text when nothing
 * exists. The outcome of a search is not cached.
 */
#include "game/settings/MusicFolder.h"

#include <cstdlib>
#include <fstream>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/platform/XdgFolders.h"
#include "game/boot/BuildSettings.h"
#include "game/settings/DeviceStorage.h"

namespace game {
namespace {

// An XDG folder entry as a usable absolute folder: "$HOME/..." expanded; relative ones and the
// home folder itself (the XDG way of switching a folder off) give nothing.
std::optional<std::filesystem::path> UsableXdgFolder(std::string value, const std::filesystem::path& home) {
    // With home /home/me, "$HOME/Music" loses its first five characters and becomes
    // /home/me/Music.
    if (value.starts_with("$HOME")) value = home.string() + value.substr(5);
    std::filesystem::path folder(value);
    if (value.empty() || !folder.is_absolute()) return std::nullopt;
    // lexically_normal keeps a trailing slash, so /home/me and /home/me/ differ as paths and the
    // home folder is compared in both forms.
    if (folder.lexically_normal() == home.lexically_normal() ||
        folder.lexically_normal() == (home / "").lexically_normal())
        return std::nullopt;
    return folder;
}

// XDG_MUSIC_DIR="..." from user-dirs.dirs (shell-style lines; the last entry wins).
std::optional<std::string> MusicEntryOf(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::optional<std::string> found;
    std::string line;
    constexpr std::string_view kKey = "XDG_MUSIC_DIR=";
    while (std::getline(in, line)) {
        size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line.compare(start, kKey.size(), kKey) != 0) continue;
        std::string value = line.substr(start + kKey.size());
        // Trailing blanks and a carriage return go first, since the quotes are stripped just when
        // the last character is a quote.
        while (!value.empty() && (value.back() == '\r' || value.back() == ' ' || value.back() == '\t'))
            value.pop_back();
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        found = value;
    }
    return found;
}

}  // namespace

const std::vector<std::string>& MusicFolder::DeviceFolders() {
    static const std::vector<std::string> folders = {
        "/storage/Music",    "/sdcard/Music",          "/storage/emulated/0/Music",
        "/mnt/sdcard/Music", "/storage/sdcard0/Music", "/storage/sdcard1/Music",
    };
    return folders;
}

std::filesystem::path MusicFolder::UserFolder(std::string_view musicDir) {
    if (!musicDir.empty()) return std::filesystem::path(musicDir);
    const std::filesystem::path home = engine::HomeFolder();
    // An unusable value here does not end the search: the file is tried next, then ~/Music.
    if (const char* env = std::getenv("XDG_MUSIC_DIR"); env && *env)
        if (auto folder = UsableXdgFolder(env, home)) return *folder;
    const auto dirsFile = engine::XdgBaseFolder("XDG_CONFIG_HOME", ".config") / "user-dirs.dirs";
    if (auto entry = MusicEntryOf(dirsFile))
        if (auto folder = UsableXdgFolder(*entry, home)) return *folder;
    return home / "Music";
}

std::vector<std::string> MusicFolder::DeviceFoldersUnder(std::string_view storageRoot) {
    std::vector<std::string> folders;
    if (storageRoot.empty()) return folders;
    const std::filesystem::path root(storageRoot);
    // Joining an absolute path would replace the root, so its leading slash is dropped:
    // /sdcard/Music under /tmp/dev gives /tmp/dev/sdcard/Music.
    for (const std::string& f : DeviceFolders())
        folders.push_back((root / std::filesystem::path(f).relative_path()).string());
    return folders;
}

std::vector<std::string> MusicFolder::Candidates(engine::Engine& engine) {
    std::vector<std::string> folders{UserFolder(BuildSetting(engine, "music_dir")).string()};
    for (std::string& f : DeviceFoldersUnder(BuildSetting(engine, "device_storage")))
        folders.push_back(std::move(f));
    return folders;
}

std::string MusicFolder::Find(engine::Engine& engine) {
    if (engine.platform() != engine::RuntimePlatform::Android) return std::string(None);
    return FirstExisting(Candidates(engine));
}

std::string MusicFolder::FirstExisting(const std::vector<std::string>& folders) {
    // List order is priority: the first hit ends the search.
    for (const std::string& folder : folders)
        if (FolderExists(folder)) return folder;
    return std::string(None);
}

}  // namespace game
