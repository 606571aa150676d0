/*
 * Reads the server's version text, a comma-separated pair of minimum build and bundle version, and
 * gives no value when either number is unusable.
 */
#include "game/content/VersionFile.h"

#include <charconv>

namespace game {

std::optional<int32_t> VersionFile::ParseInt(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    // from_chars does not accept a leading plus sign.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    int32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Text left over after the number is refused, as in "12x", and so is a value too large for
    // int32_t.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<VersionFile> VersionFile::Parse(std::string_view text) {
    const size_t first = text.find(',');
    if (first == std::string_view::npos) return std::nullopt;
    std::string_view rest = text.substr(first + 1);
    const size_t second = rest.find(',');
    auto minimum = ParseInt(text.substr(0, first));
    // Anything after a second comma is ignored: "12, 7,notes" gives minimum 12 and version 7.
    auto version = ParseInt(second == std::string_view::npos ? rest : rest.substr(0, second));
    if (!minimum || !version) return std::nullopt;
    return VersionFile{*minimum, *version};
}

}  // namespace game
