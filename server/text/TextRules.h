#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vornik::server {

// The server's checks and formats for what players type and what it shows them.
class TextRules {
public:
    // Valid UTF-8 with no control characters other than tab, CR and LF (no NUL).
    static bool IsCleanUtf8(std::string_view text);
    // Number of code points of valid UTF-8.
    static size_t CodePoints(std::string_view text);
    // 3 to 20 characters of A-Z a-z 0-9 _ . -, starting with a letter or digit.
    static bool IsValidUsername(std::string_view name);
    // The form a user name is compared in (ASCII lower case).
    static std::string UsernameKey(std::string_view name);
    // local@domain.tld with ordinary address characters, at most 254 characters.
    static bool IsValidEmail(std::string_view email);
    // Standard Base64 (A-Z a-z 0-9 + /, "=" padding only at the end, length a multiple of 4).
    static bool IsBase64(std::string_view text);
    // A decimal integer (optional leading "-") within the range of a 32-bit signed integer.
    static std::optional<std::int64_t> ParseMoney(std::string_view text);
    // 15000 -> "15,000"; -1234567 -> "-1,234,567".
    static std::string GroupThousands(std::int64_t value);
    // "2026-12-30 02:16 UTC".
    static std::string FormatUtc(std::int64_t epochSeconds);
    // "YYYY-MM-DD" (end of that day, UTC) or "YYYY-MM-DD HH:MM[:SS]" / "YYYY-MM-DDTHH:MM[:SS][Z]" (UTC).
    static std::optional<std::int64_t> ParseUtc(std::string_view text);
};

}  // namespace vornik::server
