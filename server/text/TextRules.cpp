/*
 * Checks and converts the small text formats the server deals with: UTF-8, usernames, email
 * addresses, Base64, money amounts and UTC times. The functions keep no state and report bad input
 * through false or nullopt. The two that may scan large input, IsCleanUtf8 and IsBase64, take
 * blocks of bytes first and finish the remainder in smaller steps, with the same verdict either
 * way. Letter and digit tests are plain ASCII ranges, so the locale has no influence.
 */
#include "server/text/TextRules.h"

#include <array>
#include <charconv>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <cstdint>
#include <cstring>
#include <ctime>

namespace vornik::server {
namespace {

bool IsAsciiAlnum(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Decodes one code point at `i`; returns its length or 0 when the bytes are not valid UTF-8.
size_t DecodeOne(std::string_view text, size_t i, char32_t& cp) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char lead = byte(i);
    size_t length = 0;
    if (lead < 0x80) {
        cp = lead;
        return 1;
    }
    // The lead byte's high bits give the length and its low bits start the value; 0xD8 is 110
    // followed by 11000, so two bytes starting from 0x18. A stray continuation byte matches none
    // of the patterns and returns 0.
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        cp = lead & 0x07;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is invalid, and this test keeps the loop below
    // within bounds.
    if (i + length > text.size()) return 0;
    for (size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    // Indexed by length, the smallest value that needs that many bytes. The pair C0 AF decodes to
    // 0x2F, below 0x80, and is refused as overlong; surrogates and values above 0x10FFFF are
    // refused as well.
    static constexpr char32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMinimum[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return length;
}

}  // namespace

namespace {

// Whether 8 bytes are all printable ASCII (0x20..0x7E): no high bit, none below 0x20, no 0x7F.
inline bool AllPlainAscii(std::uint64_t word) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ull, kHigh = 0x8080808080808080ull;
    // Subtracting 0x20 from each byte sets the high bit where the byte was smaller: 0x1F becomes
    // 0xFF, while 0x20 becomes 0x00. A borrow can spill into the next byte only after such a byte,
    // when the word fails anyway.
    const std::uint64_t below20 = (word - kOnes * 0x20) & ~word & kHigh;  // a byte < 0x20 (or >= 0x80)
    // The XOR turns 0x7F into zero, and a zero byte is found by the high bit that subtracting 1
    // gives it.
    const std::uint64_t is7f = ((word ^ (kOnes * 0x7F)) - kOnes) & ~(word ^ (kOnes * 0x7F)) & kHigh;
    return ((word & kHigh) | below20 | is7f) == 0;
}

}  // namespace

bool TextRules::IsCleanUtf8(std::string_view text) {
    // Printable ASCII, which is nearly all of a form, eight bytes at a time; the rest code point by code
    // point.
    for (size_t i = 0; i < text.size();) {
        while (i + 8 <= text.size()) {
            std::uint64_t word;
            std::memcpy(&word, text.data() + i, 8);
            if (!AllPlainAscii(word)) break;
            i += 8;
        }
        if (i >= text.size()) break;
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // A block that failed may still begin with plain characters. They are stepped over singly
        // until the offending byte is reached or a whole block passes again.
        if (c >= 0x20 && c < 0x7F) {
            ++i;
            continue;
        }
        char32_t cp = 0;
        size_t length = DecodeOne(text, i, cp);
        if (length == 0) return false;
        // Tab and line breaks are the only control characters below 0x20 let through; 0x7F is
        // refused too.
        if ((cp < 0x20 && cp != '\t' && cp != '\n' && cp != '\r') || cp == 0x7F) return false;
        i += length;
    }
    return true;
}

// Counts the bytes that are not continuation bytes, which equals the number of code points only
// for valid UTF-8. Four Persian letters take eight bytes and count as 4.
size_t TextRules::CodePoints(std::string_view text) {
    size_t count = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

bool TextRules::IsValidUsername(std::string_view name) {
    // The size test comes first, so front() is not called on an empty name.
    if (name.size() < 3 || name.size() > 20 || !IsAsciiAlnum(name.front())) return false;
    for (char c : name)
        if (!IsAsciiAlnum(c) && c != '_' && c != '.' && c != '-') return false;
    return true;
}

// Lowers A-Z only, so "Ali" and "ALI" share the key "ali"; other bytes pass through unchanged.
std::string TextRules::UsernameKey(std::string_view name) {
    std::string key(name);
    for (char& c : key)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return key;
}

bool TextRules::IsValidEmail(std::string_view email) {
    if (email.size() > 254) return false;
    size_t at = email.find('@');
    // The index of '@' is also the length of the local part, so this requires 1 to 64 characters
    // before it and exactly one '@'.
    if (at == std::string_view::npos || at == 0 || at > 64 ||
        email.find('@', at + 1) != std::string_view::npos)
        return false;
    std::string_view local = email.substr(0, at);
    std::string_view domain = email.substr(at + 1);
    static constexpr std::string_view kLocalExtra = "!#$%&'*+/=?^_`{|}~.-";
    for (char c : local)
        if (!IsAsciiAlnum(c) && kLocalExtra.find(c) == std::string_view::npos) return false;
    if (local.front() == '.' || local.back() == '.' || local.find("..") != std::string_view::npos)
        return false;
    if (domain.find('.') == std::string_view::npos) return false;
    size_t start = 0;
    // The loop runs while start equals the size, so a trailing dot yields an empty last label and
    // is refused, just as two dots in a row are.
    while (start <= domain.size()) {
        size_t end = domain.find('.', start);
        if (end == std::string_view::npos) end = domain.size();
        std::string_view label = domain.substr(start, end - start);
        if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') return false;
        for (char c : label)
            if (!IsAsciiAlnum(c) && c != '-') return false;
        if (end == domain.size()) break;
        start = end + 1;
    }
    std::string_view tld = domain.substr(domain.rfind('.') + 1);
    return tld.size() >= 2;
}

bool TextRules::IsBase64(std::string_view text) {
    static constexpr auto kAlphabet = [] {
        std::array<std::uint8_t, 256> table{};
        for (int c = 'A'; c <= 'Z'; ++c) table[c] = 1;
        for (int c = 'a'; c <= 'z'; ++c) table[c] = 1;
        for (int c = '0'; c <= '9'; ++c) table[c] = 1;
        table['+'] = table['/'] = 1;
        return table;
    }();
    // A non-empty multiple of four has at least four characters, so reading the second-last one
    // below is within bounds.
    if (text.empty() || text.size() % 4 != 0) return false;
    size_t padding = 0;
    if (text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    // Only the final one or two '=' are left out of the scan. Any other '=' is checked like the
    // rest and fails, so "A===" is refused.
    const size_t end = text.size() - padding;
    size_t i = 0;
#if defined(__SSE2__)
    // Sixteen bytes at a time: each must fall in A-Z, a-z, 0-9 or be + or /. Bytes from 0x80 up compare as
    // negative and fall in none of the ranges.
    auto in = [](__m128i v, char low, char high) {
        return _mm_and_si128(_mm_cmpgt_epi8(v, _mm_set1_epi8(static_cast<char>(low - 1))),
                             _mm_cmplt_epi8(v, _mm_set1_epi8(static_cast<char>(high + 1))));
    };
    for (; i + 16 <= end; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i));
        __m128i good = _mm_or_si128(_mm_or_si128(in(v, 'A', 'Z'), in(v, 'a', 'z')), in(v, '0', '9'));
        good = _mm_or_si128(
            good, _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('+')), _mm_cmpeq_epi8(v, _mm_set1_epi8('/'))));
        if (_mm_movemask_epi8(good) != 0xFFFF) return false;
    }
#endif
    // Four lookups per step, combined without branches.
    unsigned ok = 1;
    for (; i + 4 <= end; i += 4)
        ok &=
            kAlphabet[bytes[i]] & kAlphabet[bytes[i + 1]] & kAlphabet[bytes[i + 2]] & kAlphabet[bytes[i + 3]];
    // Up to three characters remain here; "QUI=" leaves three before its padding.
    for (; i < end; ++i) ok &= kAlphabet[bytes[i]];
    return ok != 0;
}

std::optional<std::int64_t> TextRules::ParseMoney(std::string_view text) {
    // Eleven characters fit "-2147483648", the longest value in range written without extra zeros,
    // and cannot overflow the 64-bit parse.
    if (text.empty() || text.size() > 11) return std::nullopt;
    std::int64_t value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (*first == '+') return std::nullopt;
    auto [end, ec] = std::from_chars(first, last, value);
    // Parsing must reach the end of the text, so "12a" is refused although 12 was read.
    if (ec != std::errc() || end != last) return std::nullopt;
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return value;
}

std::string TextRules::GroupThousands(std::int64_t value) {
    bool negative = value < 0;
    // The sign is removed from the text rather than by negating the number, which would overflow
    // for the smallest int64.
    std::string digits = std::to_string(value);
    if (negative) digits.erase(0, 1);
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where a multiple of three digits remains: 1234567 gets one before index
        // 1 (6 left) and index 4 (3 left), giving 1,234,567.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return negative ? "-" + out : out;
}

std::string TextRules::FormatUtc(std::int64_t epochSeconds) {
    std::time_t t = static_cast<std::time_t>(epochSeconds);
    std::tm parts{};
    gmtime_r(&t, &parts);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%d %H:%M UTC", &parts);
    return buffer;
}

std::optional<std::int64_t> TextRules::ParseUtc(std::string_view text) {
    std::tm parts{};
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    std::string copy(text);
    if (!copy.empty() && copy.back() == 'Z') copy.pop_back();
    char separator = 0;
    char tail = 0;
    // The count of fields tells the forms apart: 3 for a date alone, 6 with hours and minutes, 7
    // with seconds. Text after the seconds fills tail, makes 8 and is refused.
    int fields = std::sscanf(copy.c_str(), "%4d-%2d-%2d%c%2d:%2d:%2d%c", &year, &month, &day, &separator,
                             &hour, &minute, &second, &tail);
    bool dateOnly = fields == 3;
    if (!dateOnly) {
        if (fields < 6 || fields > 7 || (separator != ' ' && separator != 'T')) return std::nullopt;
    }
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 60 ||
        year < 1970)
        return std::nullopt;
    parts.tm_year = year - 1900;
    parts.tm_mon = month - 1;
    parts.tm_mday = day;
    parts.tm_hour = hour;
    parts.tm_min = minute;
    parts.tm_sec = second;
    // timegm reads the parts as UTC and normalises them in place, so an impossible day changes
    // tm_mday and shows in the next test.
    std::int64_t at = timegm(&parts);
    if (parts.tm_mday != day) return std::nullopt;  // 31 February and the like
    // A date alone stands for the end of that day: 1970-01-01 gives 86400, the first second of 2
    // January.
    return dateOnly ? at + 86400 : at;
}

}  // namespace vornik::server
