#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A linear RGBA colour with float channels, nominally in [0, 1].
struct Color {
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f)
        : r(red), g(green), b(blue), a(alpha) {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }
    static constexpr Color Yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
    static constexpr Color Cyan() { return {0, 1, 1, 1}; }
    static constexpr Color Magenta() { return {1, 0, 1, 1}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    /// Parses "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hex digits of either case) and the
    /// common colour names ("red", "white", ...). Anything else: nullopt.
    static std::optional<Color> ParseHtml(std::string_view text);
    /// "RRGGBB", upper case, without '#' (channels clamped to [0, 1] and rounded).
    std::string ToHtmlRGB() const;
    /// "RRGGBBAA", upper case, without '#'.
    std::string ToHtmlRGBA() const;

    /// Hue, saturation and value in [0, 1] to an opaque colour.
    static Color FromHSV(float h, float s, float v);
    /// This colour as hue, saturation and value in [0, 1] (alpha ignored).
    void ToHSV(float& h, float& s, float& v) const;

    /// Component-wise interpolation, t clamped to [0, 1].
    static Color Lerp(const Color& from, const Color& to, float t);

    friend constexpr bool operator==(const Color&, const Color&) = default;
    friend constexpr Color operator*(const Color& c, float k) { return {c.r * k, c.g * k, c.b * k, c.a * k}; }
    friend constexpr Color operator*(const Color& x, const Color& y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    friend constexpr Color operator+(const Color& x, const Color& y) {
        return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
    }
};

}  // namespace engine
