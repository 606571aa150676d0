#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace game {

/// The map's version file: "MIN_BUILD,BUNDLE_VERSION[,...]" — the lowest app build code that may use
/// the current bundle, and the current bundle's version (decimal integers; further fields ignored).
struct VersionFile {
    int32_t minimumBuild = 0;
    int32_t bundleVersion = 0;

    /// Nullopt for fewer than two fields or a field that is not a decimal integer (blanks and line
    /// ends around a field are allowed).
    static std::optional<VersionFile> Parse(std::string_view text);
    /// A decimal integer in int32 range, blanks around it allowed.
    static std::optional<int32_t> ParseInt(std::string_view text);
};

}  // namespace game
