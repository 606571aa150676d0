#include "game/boot/ValueText.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace game {

namespace {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\n\r\f\v";
    size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        char y = b[i] >= 'A' && b[i] <= 'Z' ? static_cast<char>(b[i] - 'A' + 'a') : b[i];
        if (x != y) return false;
    }
    return true;
}

// The number part after trimming and dropping a "+" (from_chars takes "-" only); empty when a
// sign is all there is or a second sign follows.
std::string_view NumberPart(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && (text.front() == '-' || text.front() == '+')) return {};
    }
    return text;
}

}  // namespace

std::string ValueText::FromInt(int32_t value) {
    char buffer[16];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string ValueText::FromFloat(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0) return "0";  // negative zero too
    // C's %G picks the same form as the general format: scientific notation when the exponent
    // is below -4 or at least the precision, trailing zeros dropped, two exponent digits at least.
    char buffer[32];
    int n = std::snprintf(buffer, sizeof buffer, "%.7G", static_cast<double>(value));
    return std::string(buffer, static_cast<size_t>(n));
}

std::string ValueText::FromBool(bool value) {
    return value ? "True" : "False";
}

std::optional<int32_t> ValueText::ToInt(std::string_view text) {
    text = NumberPart(text);
    if (text.empty()) return std::nullopt;
    int32_t value = 0;
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<float> ValueText::ToFloat(std::string_view text) {
    text = NumberPart(text);
    if (text.empty()) return std::nullopt;
    std::string_view magnitude = text.front() == '-' ? text.substr(1) : text;
    float sign = text.front() == '-' ? -1.0f : 1.0f;
    if (EqualsIgnoringCase(magnitude, "NaN")) return std::numeric_limits<float>::quiet_NaN();
    if (EqualsIgnoringCase(magnitude, "Infinity")) return sign * std::numeric_limits<float>::infinity();
    // Only digits, one point and an exponent from here on: from_chars would take "inf" and "nan(...)".
    if (magnitude.empty() || magnitude.find_first_not_of("0123456789.eE+-") != std::string_view::npos)
        return std::nullopt;
    float value = 0;
    auto result = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (result.ptr != text.data() + text.size()) return std::nullopt;
    if (result.ec == std::errc::result_out_of_range) {
        // Too small for a float reads as zero; too large is not a float.
        double wide = 0;
        auto again =
            std::from_chars(text.data(), text.data() + text.size(), wide, std::chars_format::general);
        if (again.ec == std::errc() && std::fabs(wide) < 1.0) return sign * 0.0f;
        return std::nullopt;
    }
    if (result.ec != std::errc()) return std::nullopt;
    return value;
}

std::optional<bool> ValueText::ToBool(std::string_view text) {
    text = Trim(text);
    if (EqualsIgnoringCase(text, "True")) return true;
    if (EqualsIgnoringCase(text, "False")) return false;
    return std::nullopt;
}

}  // namespace game
