#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"

namespace engine {

/// One named piece of a bundle (the scene description or an asset it names), held as bytes.
struct BundleEntry {
    std::string name;
    std::string data;
};

/// An engine asset bundle that carries one scene: the bundle's name (the scene's name) and its
/// entries. On disk (all integers little-endian):
///
///     "VRNKBNDL"  u32 format version  u32 name length  name
///     u32 entry count, then per entry: u32 name length, name, u64 offset, u64 size
///     the entries' bytes, one after another in table order (offsets from the first)
///     SHA-256 of every byte before it (32 bytes)
///
/// The reader checks every length and offset against what is there, and refuses a foreign,
/// truncated, corrupt or other-version file with a message that says which.
class BundleFile {
public:
    static constexpr char Magic[] = "VRNKBNDL";  // 8 bytes on disk, without the terminator
    static constexpr uint32_t FormatVersion = 1;
    /// The scene description every bundle carries.
    static constexpr std::string_view SceneEntry = "scene.json";
    /// Larger files are refused before they are read (a bundle is held in memory while open).
    static constexpr uint64_t MaxBytes = uint64_t{256} << 20;
    static constexpr size_t MaxEntries = 4096;
    static constexpr size_t MaxNameLength = 255;

    std::string name;
    std::vector<BundleEntry> entries;

    const BundleEntry* Find(std::string_view entryName) const;
    /// The whole file, checksum included.
    std::string Serialize() const;
    /// Writes Serialize() to a temporary file beside `file` and renames it into place.
    std::optional<std::string> WriteFile(const std::filesystem::path& file) const;

    /// Reads a whole file image; the error says what is wrong with it.
    static Result<BundleFile> Parse(std::string_view bytes);
    /// Reads and parses a file; `progress` (when given) rises from 0 to 1 while reading.
    static Result<BundleFile> ReadFile(const std::filesystem::path& file,
                                       std::atomic<float>* progress = nullptr);
    /// The checksum stored in a parsed image's trailer, as hex (the image must be long enough).
    static std::string StoredChecksum(std::string_view bytes);
};

}  // namespace engine
