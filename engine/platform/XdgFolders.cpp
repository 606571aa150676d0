/*
 * Finds per-user folders from the environment, falling back to the password database and finally
 * the working directory.
 */
#include "engine/platform/XdgFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace engine {

std::filesystem::path HomeFolder() {
    const char* home = std::getenv("HOME");
    // An empty HOME counts as unset; otherwise the result would be a relative path.
    if (home != nullptr && home[0] != '\0') return home;
    if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr) {
        return entry->pw_dir;
    }
    return std::filesystem::current_path();
}

std::filesystem::path XdgBaseFolder(const char* variable, const std::filesystem::path& fallbackBelowHome) {
    const char* value = std::getenv(variable);
    // An empty value is not absolute either, so it also takes the fallback.
    if (value != nullptr && std::filesystem::path(value).is_absolute()) return value;
    return HomeFolder() / fallbackBelowHome;
}

}  // namespace engine
