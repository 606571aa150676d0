#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"

namespace game {

/// The device storage as the game's rules see it: whether a folder is there, making one, and
/// listing the files of one folder by extension. Nothing here throws; failures come back as text.

/// Whether `folder` names an existing folder (a file of that name is not one).
bool FolderExists(const std::filesystem::path& folder);
/// Makes the folder and its missing parents.
engine::Result<void> CreateFolder(const std::filesystem::path& folder);
/// The regular files directly inside `folder` whose extension is `extension` (".mp3"), compared
/// without regard to case, sorted by file name so that every run lists them alike.
engine::Result<std::vector<std::filesystem::path>> ListFiles(const std::filesystem::path& folder,
                                                             std::string_view extension);

}  // namespace game
