/*
 * Splits a form body at each '&', decodes name and value separately under their own size limits,
 * and stores the pair once its text has passed the UTF-8 check. Parsing stops at the first error,
 * which is kept in the returned object along with the fields read before it, so callers check ok()
 * before using them. Decode skips from escape to escape with NextEscape, which keeps long plain
 * values cheap.
 */
#include "server/text/FormData.h"

#include <array>
#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "server/text/TextRules.h"

namespace vornik::server {
namespace {

// Maps a byte to its hex digit value, or -1 for other bytes. It must be indexed with an unsigned
// char, as a negative char would fall outside the table.
constexpr auto kHex = [] {
    std::array<std::int8_t, 256> table{};
    table.fill(-1);
    for (int c = '0'; c <= '9'; ++c) table[c] = static_cast<std::int8_t>(c - '0');
    for (int c = 'a'; c <= 'f'; ++c) table[c] = static_cast<std::int8_t>(c - 'a' + 10);
    for (int c = 'A'; c <= 'F'; ++c) table[c] = static_cast<std::int8_t>(c - 'A' + 10);
    return table;
}();

// The first '%' or '+' at or after `at`, or `end`.
const char* NextEscape(const char* at, const char* end) {
#if defined(__SSE2__)
    const __m128i percent = _mm_set1_epi8('%'), plus = _mm_set1_epi8('+');
    for (; at + 16 <= end; at += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        // Bit n of the mask stands for byte n, so the lowest set bit is the first escape. The zero
        // test comes first because __builtin_ctz(0) is undefined.
        const int hits = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, percent), _mm_cmpeq_epi8(v, plus)));
        if (hits != 0) return at + __builtin_ctz(static_cast<unsigned>(hits));
    }
#endif
    while (at < end && *at != '%' && *at != '+') ++at;
    return at;
}

// Percent-decodes one name or value; nullopt on a broken escape or when the result passes `limit`.
// Runs of plain characters (all of a Base64 save but its few escapes) are copied whole.
std::optional<std::string> Decode(std::string_view text, size_t limit, bool& tooLong) {
    std::string out;
    out.reserve(std::min(text.size(), limit + 1));
    const char* at = text.data();
    const char* const end = at + text.size();
    while (at < end) {
        const char* run = NextEscape(at, end);
        if (run > at) {
            // Checked before the copy, so an oversized run is never appended. Only the limit sets
            // tooLong, which lets Parse tell it from a broken escape.
            if (out.size() + static_cast<size_t>(run - at) > limit) {
                tooLong = true;
                return std::nullopt;
            }
            out.append(at, static_cast<size_t>(run - at));
            at = run;
            if (at == end) break;
        }
        if (*at == '+') {
            out += ' ';
            ++at;
        } else {
            // An escape needs '%' and two digits. For %D8, high is 13 and low is 8, giving 13 * 16
            // + 8 = 216, the byte 0xD8.
            if (end - at < 3) return std::nullopt;
            const int high = kHex[static_cast<unsigned char>(at[1])];
            const int low = kHex[static_cast<unsigned char>(at[2])];
            if (high < 0 || low < 0) return std::nullopt;
            out += static_cast<char>(high * 16 + low);
            at += 3;
        }
        if (out.size() > limit) {
            tooLong = true;
            return std::nullopt;
        }
    }
    return out;
}

}  // namespace

FormData FormData::Parse(std::string_view body, const Limits& limits) {
    FormData form;
    size_t start = 0;
    while (start <= body.size()) {
        size_t end = body.find('&', start);
        if (end == std::string_view::npos) end = body.size();
        std::string_view pair = body.substr(start, end - start);
        start = end + 1;
        // Empty pairs, as in "a=1&&b=2", a trailing '&' or an empty body, are skipped and do not
        // count towards maxFields.
        if (pair.empty()) {
            if (end == body.size()) break;
            continue;
        }
        if (form.fields.size() >= limits.maxFields) {
            form.parseError = Error::TooManyFields;
            return form;
        }
        size_t equals = pair.find('=');
        std::string_view rawName = pair.substr(0, equals);
        // Only the first '=' splits: "a=b=c" gives the value "b=c", and "a" alone gives an empty
        // value.
        std::string_view rawValue =
            equals == std::string_view::npos ? std::string_view() : pair.substr(equals + 1);
        bool tooLong = false;
        auto name = Decode(rawName, limits.maxNameBytes, tooLong);
        if (!name) {
            form.parseError = tooLong ? Error::NameTooLong : Error::Malformed;
            return form;
        }
        auto value = Decode(rawValue, limits.maxValueBytes, tooLong);
        if (!value) {
            form.parseError = tooLong ? Error::ValueTooLong : Error::Malformed;
            return form;
        }
        if (name->empty()) {
            form.parseError = Error::Malformed;
            return form;
        }
        if (!TextRules::IsCleanUtf8(*name) || !TextRules::IsCleanUtf8(*value)) {
            form.parseError = Error::InvalidText;
            return form;
        }
        // Names are compared after decoding, so "a" and "%61" count as the same field.
        if (form.Get(*name)) {
            form.parseError = Error::DuplicateField;
            return form;
        }
        form.fields.emplace_back(std::move(*name), std::move(*value));
        if (end == body.size()) break;
    }
    return form;
}

// The returned view points into this object's storage and must not outlive it.
std::optional<std::string_view> FormData::Get(std::string_view name) const {
    for (const auto& [key, value] : fields)
        if (key == name) return std::string_view(value);
    return std::nullopt;
}

}  // namespace vornik::server
