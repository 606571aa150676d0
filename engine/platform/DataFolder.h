#pragma once

#include <filesystem>

namespace engine {

/// The game's data folder and the files it keeps there (preference store, log, downloaded
/// bundles and screenshots). Chosen once at start (`--data-dir`, else Default()).
struct DataFolder {
    std::filesystem::path root;

    /// root/"prefs.db": the preference store.
    std::filesystem::path PrefsFile() const;
    /// root/"persistent": downloaded bundles and screenshots.
    std::filesystem::path PersistentDataPath() const;
    /// root/"log.txt": the debug log.
    std::filesystem::path LogFile() const;

    /// $XDG_DATA_HOME/vornik, else ~/.local/share/vornik.
    static std::filesystem::path Default();
    /// Makes root and the persistent folder when missing; throws std::filesystem::filesystem_error
    /// when they cannot be made.
    void Create() const;
};

}  // namespace engine
