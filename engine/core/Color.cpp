/*
 * Converts colours to and from HTML text and hue, saturation and value, and blends them. Text
 * parsing tries the name table when there is no leading '#', and otherwise reads hex digits into
 * channels. The conversions share no mutable state.
 */
#include "engine/core/Color.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <utility>

namespace engine {

namespace {

// Returns 0 to 15, or -1 for a character that is no hex digit, which ParseHtml uses to reject the
// whole text.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Clamping first keeps the value in 0 to 255, so both digit lookups stay in range. For example,
// 0.5 gives 127.5, rounds to 128 and becomes "80".
std::string Hex2(float channel) {
    static const char* digits = "0123456789ABCDEF";
    int v = static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
    return {digits[v >> 4], digits[v & 15]};
}

struct NamedColor {
    std::string_view name;
    Color color;
};

// Names must be lower case here, because ParseHtml lowers its input before comparing. They follow
// the HTML meanings, not the Color constants: "green" is half intensity while Color::Green()
// equals "lime", and "yellow" differs from Color::Yellow().
constexpr std::array<NamedColor, 22> kNamed{{
    {"red", {1, 0, 0, 1}},
    {"cyan", {0, 1, 1, 1}},
    {"blue", {0, 0, 1, 1}},
    {"darkblue", {0, 0, 160 / 255.0f, 1}},
    {"lightblue", {173 / 255.0f, 216 / 255.0f, 230 / 255.0f, 1}},
    {"purple", {128 / 255.0f, 0, 128 / 255.0f, 1}},
    {"yellow", {1, 1, 0, 1}},
    {"lime", {0, 1, 0, 1}},
    {"fuchsia", {1, 0, 1, 1}},
    {"white", {1, 1, 1, 1}},
    {"silver", {192 / 255.0f, 192 / 255.0f, 192 / 255.0f, 1}},
    {"grey", {128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1}},
    {"gray", {128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1}},
    {"black", {0, 0, 0, 1}},
    {"orange", {1, 165 / 255.0f, 0, 1}},
    {"brown", {165 / 255.0f, 42 / 255.0f, 42 / 255.0f, 1}},
    {"maroon", {128 / 255.0f, 0, 0, 1}},
    {"green", {0, 128 / 255.0f, 0, 1}},
    {"olive", {128 / 255.0f, 128 / 255.0f, 0, 1}},
    {"navy", {0, 0, 128 / 255.0f, 1}},
    {"teal", {0, 128 / 255.0f, 128 / 255.0f, 1}},
    {"magenta", {1, 0, 1, 1}},
}};

}  // namespace

std::optional<Color> Color::ParseHtml(std::string_view text) {
    if (text.empty()) return std::nullopt;
    if (text.front() != '#') {
        std::string lower;
        for (char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        for (const auto& named : kNamed)
            if (named.name == lower) return named.color;
        return std::nullopt;
    }
    text.remove_prefix(1);
    size_t n = text.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return std::nullopt;
    std::array<int, 8> d{};
    for (size_t i = 0; i < n; ++i)
        if ((d[i] = HexDigit(text[i])) < 0) return std::nullopt;
    auto channel = [&](size_t i) -> float {
        // Multiplying by 17 doubles a digit: in "#F80" the 8 becomes 136, the same as "88" in the
        // long form.
        if (n <= 4) return static_cast<float>(d[i] * 17) / 255.0f;
        return static_cast<float>(d[2 * i] * 16 + d[2 * i + 1]) / 255.0f;
    };
    bool hasAlpha = n == 4 || n == 8;
    return Color(channel(0), channel(1), channel(2), hasAlpha ? channel(3) : 1.0f);
}

std::string Color::ToHtmlRGB() const {
    return Hex2(r) + Hex2(g) + Hex2(b);
}

std::string Color::ToHtmlRGBA() const {
    return Hex2(r) + Hex2(g) + Hex2(b) + Hex2(a);
}

Color Color::FromHSV(float h, float s, float v) {
    // Hue wraps instead of clamping: 1.25 becomes 0.25 and -0.25 becomes 0.75.
    h = h - std::floor(h);
    s = std::clamp(s, 0.0f, 1.0f);
    v = std::clamp(v, 0.0f, 1.0f);
    float scaled = h * 6.0f;
    // A tiny negative hue can round to exactly 1 after wrapping, giving 6 here; the remainder
    // brings it back to sector 0.
    int sector = static_cast<int>(scaled) % 6;
    float f = scaled - std::floor(scaled);
    // With h 0.25 and s and v 1, the sector is 1 and f is 0.5, so p is 0, q is 0.5 and the result
    // is (0.5, 1, 0).
    float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (sector) {
        case 0:
            return {v, t, p, 1};
        case 1:
            return {q, v, p, 1};
        case 2:
            return {p, v, t, 1};
        case 3:
            return {p, q, v, 1};
        case 4:
            return {t, p, v, 1};
        default:
            return {v, p, q, 1};
    }
}

void Color::ToHSV(float& h, float& s, float& v) const {
    float mx = std::max({r, g, b}), mn = std::min({r, g, b});
    float delta = mx - mn;
    v = mx;
    s = mx > 0.0f ? delta / mx : 0.0f;
    // Greys have no hue; returning 0 also avoids dividing by zero below.
    if (delta <= 0.0f) {
        h = 0.0f;
        return;
    }
    if (mx == r)
        h = (g - b) / delta;
    else if (mx == g)
        h = 2.0f + (b - r) / delta;
    else
        h = 4.0f + (r - g) / delta;
    h /= 6.0f;
    // Reds leaning to blue come out negative: (1, 0, 0.5) gives -0.5, then about -0.083, and wraps
    // to about 0.917.
    if (h < 0.0f) h += 1.0f;
}

Color Color::Lerp(const Color& from, const Color& to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

}  // namespace engine
