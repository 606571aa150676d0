/*
 * Checks an address by its characters first and its scheme second, and makes a shortened copy for
 * logs. Scheme comparison folds ASCII letters only, whatever the locale.
 */
#include "engine/device/LinkAddress.h"

#include <algorithm>

namespace engine {
namespace {

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Only `text` is folded, so `prefix` must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (Lower(text[i]) != prefix[i]) return false;
    return true;
}

constexpr std::string_view kRefused = "`$;|<>\\\"'(){}";

}  // namespace

bool LinkAddress::IsOpenable(std::string_view url) {
    if (url.empty() || url.size() > kMaxLength) return false;
    for (char c : url) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte >= 0x7F || kRefused.find(c) != std::string_view::npos) return false;
    }
    for (std::string_view hosted : {"http://", "https://", "market://"})
        if (StartsWithNoCase(url, hosted)) return url.size() > hosted.size() && url[hosted.size()] != '/';
    return StartsWithNoCase(url, "mailto:") && url.size() > 7;
}

bool LinkAddress::IsStoreAddress(std::string_view url) {
    return StartsWithNoCase(url, "market://");
}

std::string LinkAddress::Shown(std::string_view url) {
    std::string shown(url.substr(0, std::min<std::size_t>(url.size(), 64)));
    // The casts matter where char is signed: without them a byte such as 0xC3 would be negative
    // and turn into '?'.
    std::replace_if(
        shown.begin(), shown.end(),
        [](char c) { return static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) == 0x7F; },
        '?');
    return shown;
}

}  // namespace engine
