#include "server/text/TextRules.h"

#include <charconv>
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
    if (i + length > text.size()) return 0;
    for (size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    static constexpr char32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMinimum[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return length;
}

}  // namespace

bool TextRules::IsCleanUtf8(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        char32_t cp = 0;
        size_t length = DecodeOne(text, i, cp);
        if (length == 0) return false;
        if ((cp < 0x20 && cp != '\t' && cp != '\n' && cp != '\r') || cp == 0x7F) return false;
        i += length;
    }
    return true;
}

size_t TextRules::CodePoints(std::string_view text) {
    size_t count = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

bool TextRules::IsValidUsername(std::string_view name) {
    if (name.size() < 3 || name.size() > 20 || !IsAsciiAlnum(name.front())) return false;
    for (char c : name)
        if (!IsAsciiAlnum(c) && c != '_' && c != '.' && c != '-') return false;
    return true;
}

std::string TextRules::UsernameKey(std::string_view name) {
    std::string key(name);
    for (char& c : key)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return key;
}

bool TextRules::IsValidEmail(std::string_view email) {
    if (email.size() > 254) return false;
    size_t at = email.find('@');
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
    if (text.empty() || text.size() % 4 != 0) return false;
    size_t padding = 0;
    if (text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
    for (size_t i = 0; i < text.size() - padding; ++i) {
        char c = text[i];
        if (!IsAsciiAlnum(c) && c != '+' && c != '/') return false;
    }
    return true;
}

std::optional<std::int64_t> TextRules::ParseMoney(std::string_view text) {
    if (text.empty() || text.size() > 11) return std::nullopt;
    std::int64_t value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (*first == '+') return std::nullopt;
    auto [end, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || end != last) return std::nullopt;
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return value;
}

std::string TextRules::GroupThousands(std::int64_t value) {
    bool negative = value < 0;
    std::string digits = std::to_string(value);
    if (negative) digits.erase(0, 1);
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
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
    std::int64_t at = timegm(&parts);
    if (parts.tm_mday != day) return std::nullopt;  // 31 February and the like
    return dateOnly ? at + 86400 : at;
}

}  // namespace vornik::server
