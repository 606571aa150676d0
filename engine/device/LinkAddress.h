#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

/// The addresses the game may hand to the desktop's link handler.
///
/// Only four kinds pass: http://host..., https://host..., mailto:... and market://... (the store
/// page), at most 2048 characters of printable ASCII, with no blank and none of the characters a
/// shell or the handler's own scripts treat specially (` $ ; | < > \ " ' ( ) { }). The link is
/// never given to a shell, but the desktop's handler is itself a script; what it could misread is
/// refused here rather than trusted to its quoting. Percent-encoding (%24, %3B, ...) stays open.
class LinkAddress {
public:
    static constexpr std::size_t kMaxLength = 2048;

    static bool IsOpenable(std::string_view url);
    /// Whether `url` is a store address (market://...), which a desktop may have no handler for.
    static bool IsStoreAddress(std::string_view url);
    /// The first 64 characters with control characters as '?', for a log line about a refused link.
    static std::string Shown(std::string_view url);
};

}  // namespace engine
