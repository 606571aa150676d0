#include "engine/platform/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace engine {

namespace {

// The home folder: $HOME, else the password database entry of the user.
std::filesystem::path HomeFolder() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') return home;
    if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr) {
        return entry->pw_dir;
    }
    return std::filesystem::current_path();
}

}  // namespace

std::filesystem::path DataFolder::PrefsFile() const {
    return root / "prefs.db";
}

std::filesystem::path DataFolder::PersistentDataPath() const {
    return root / "persistent";
}

std::filesystem::path DataFolder::LogFile() const {
    return root / "log.txt";
}

std::filesystem::path DataFolder::Default() {
    // The XDG rules say a relative value is invalid and must be ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && std::filesystem::path(xdg).is_absolute()) {
        return std::filesystem::path(xdg) / "vornik";
    }
    return HomeFolder() / ".local" / "share" / "vornik";
}

void DataFolder::Create() const {
    std::filesystem::create_directories(root);
    std::filesystem::create_directories(PersistentDataPath());
}

}  // namespace engine
