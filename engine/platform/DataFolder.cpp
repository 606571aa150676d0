/*
 * Joins fixed names onto root without looking at the disk, so the folders exist only once Create()
 * or an earlier run has made them.
 */
#include "engine/platform/DataFolder.h"

#include "engine/platform/XdgFolders.h"

namespace engine {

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
    return XdgBaseFolder("XDG_DATA_HOME", std::filesystem::path(".local") / "share") / "vornik";
}

void DataFolder::Create() const {
    // A folder that already exists is not an error, so repeated calls are harmless.
    std::filesystem::create_directories(root);
    std::filesystem::create_directories(PersistentDataPath());
}

}  // namespace engine
