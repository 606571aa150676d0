#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

#include "engine/core/Result.h"

namespace engine {

/// Writes 8-bit RGB pixels (rows top first, width × height × 3 bytes) as a PNG file, making its
/// folder when missing. An error names the file and the reason.
Result<void> WritePng(const std::filesystem::path& path, int width, int height,
                      std::span<const std::uint8_t> rgb);

}  // namespace engine
