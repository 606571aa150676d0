#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Result.h"

namespace engine {

/// The one way a picture enters a gallery folder, for every device: under a safe file name, in a
/// folder made when missing, and never over another picture (a taken name gets a number:
/// "shot.png", "shot-1.png", "shot-2.png", ...).
class GalleryFolder {
public:
    /// The file name a picture is saved under: its stem with every character outside
    /// [A-Za-z0-9_-] made '_' (at most 64 of them, "picture" when none), and its extension in lower
    /// case; empty when the extension is not .png, .jpg or .jpeg.
    static std::string FileName(std::string_view imagePath);
    /// Copies the picture file into `folder`; the path it was saved at, or why not.
    static Result<std::filesystem::path> Copy(const std::filesystem::path& picture,
                                              const std::filesystem::path& folder);
};

}  // namespace engine
