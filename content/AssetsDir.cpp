#include "content/AssetsDir.h"

#include <cstdlib>

namespace content {

std::filesystem::path AssetsDir() {
    // VORNIK_ASSETS_DIR in the environment points the game at another copy of the data files (a
    // designer trying an edit, a test with a broken file).
    if (const char* dir = std::getenv("VORNIK_ASSETS_DIR"); dir != nullptr && *dir != '\0') return dir;
    return VORNIK_ASSETS_DIR;
}

}  // namespace content
