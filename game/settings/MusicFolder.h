#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
}

namespace game {

/// Where the music player looks for the player's own MP3 files.
struct MusicFolder {
    /// What the search answers when no folder is found (and off the device platform).
    static constexpr std::string_view None = "NULL";

    /// The device's fixed music folders, searched in this order after the user's own.
    static const std::vector<std::string>& DeviceFolders();
    /// The device folders as found on this machine: each under `storageRoot` (the
    /// "device_storage" build setting); none when it is empty, as on a plain desktop.
    static std::vector<std::string> DeviceFoldersUnder(std::string_view storageRoot);

    /// The user's music folder on this desktop: `musicDir` (the "music_dir" build setting) when
    /// not empty; else XDG_MUSIC_DIR from the environment, else from user-dirs.dirs in the XDG
    /// config folder; else ~/Music. An XDG entry that names the home folder itself means "no
    /// music folder" in the XDG rules and is passed over, as is a relative one.
    static std::filesystem::path UserFolder(std::string_view musicDir);

    /// Every folder searched on this machine, in order: the user's, then the device's (under
    /// "device_storage"). What the music player lists when it finds none.
    static std::vector<std::string> Candidates(engine::Engine& engine);

    /// The first candidate that exists; None when there is none or the platform is not the device.
    static std::string Find(engine::Engine& engine);
    /// The first of these folders that exists, else None.
    static std::string FirstExisting(const std::vector<std::string>& folders);
};

}  // namespace game
