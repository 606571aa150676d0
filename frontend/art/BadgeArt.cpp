// Maker badges, environment gradients and the UI's icons.
#include <cctype>
#include <cmath>
#include <string>

#include "frontend/art/SpriteFamilies.h"

namespace frontend::art {
namespace {

constexpr float kPi = 3.14159265f;

// Walks the outline from the top-left corner: straight sides down to 45% of the height, then
// quarter-ellipse flanks meeting at the point. With cx 64, top 6, half width 54 and height 116,
// the curves start at y 58.2 and meet at (64, 122).
std::vector<Point> ShieldPoints(float cx, float top, float halfWidth, float height) {
    std::vector<Point> v{{cx - halfWidth, top}, {cx + halfWidth, top}};
    for (int i = 0; i <= 16; ++i) {  // the right flank curving down to the point, then back up the left
        float t = static_cast<float>(i) / 16;
        v.push_back({cx + halfWidth * std::cos(t * kPi * 0.5f),
                     top + height * 0.45f + height * 0.55f * std::sin(t * kPi * 0.5f)});
    }
    // Counting down keeps the points in outline order; starting at 16 repeats the tip, which adds
    // only an edge of practically no length.
    for (int i = 16; i >= 0; --i) {
        float t = static_cast<float>(i) / 16;
        v.push_back({cx - halfWidth * std::cos(t * kPi * 0.5f),
                     top + height * 0.45f + height * 0.55f * std::sin(t * kPi * 0.5f)});
    }
    return v;
}

}  // namespace

// Shape and colour come from the hash of the name alone, so a make keeps its badge without any
// table. `make` must not be empty, since its first character is read for the initial.
SpriteImage Logo(std::string_view make, const ArtFonts& fonts) {
    constexpr int kSize = 128;
    constexpr float C = kSize * 0.5f;
    unsigned h = NameHash(make);
    // Different bits of the hash drive each component: any hue, saturation from 0.55 to just under
    // 0.9, value from 0.55 to just under 0.85, so no badge turns out grey or black.
    Paint colour = Paint::Hsv(static_cast<float>(h % 360) / 360.0f, 0.55f + 0.35f * ((h >> 9) % 100) / 100.0f,
                              0.55f + 0.3f * ((h >> 17) % 100) / 100.0f);
    Paint metal{0.86f, 0.87f, 0.9f, 1}, dark{0.35f, 0.36f, 0.4f, 1};
    bool shield = (h >> 5) % 2 == 1;
    PixelCanvas c(kSize, kSize);
    // The inner lambda copies `base`, so the returned shader does not depend on the reference.
    // White fades out downwards while black fades in: at mid-height the mixes are 0.175 and 0.125.
    auto shade = [&](const Paint& base) {
        return [=](float, float y) {
            return base.Mix({1, 1, 1, 1}, 0.35f * (1 - y / kSize)).Mix({0, 0, 0, 1}, 0.25f * y / kSize);
        };
    };
    if (shield) {
        // The inner shield is 8 pixels narrower on each side and 7 shorter at top and tip; painted
        // second, it leaves the metal showing as a rim.
        std::vector<Point> outer = ShieldPoints(C, 6, 54, 116), inner = ShieldPoints(C, 13, 46, 102);
        c.FillShape(
            0, 0, kSize, kSize, [&](float x, float y) { return PixelCanvas::PolygonDistance(x, y, outer); },
            shade(metal));
        c.FillShape(
            0, 0, kSize, kSize, [&](float x, float y) { return PixelCanvas::PolygonDistance(x, y, inner); },
            shade(colour));
    } else {
        // The distance is negative inside the circle. Radius 60 in metal under radius 50 in colour
        // leaves a 10-pixel rim, with the dark ring running along it.
        c.FillShape(
            0, 0, kSize, kSize, [=](float x, float y) { return std::hypot(x - C, y - C) - 60; },
            shade(metal));
        c.Ring(C, C, 56, 2, dark);
        c.FillShape(
            0, 0, kSize, kSize, [=](float x, float y) { return std::hypot(x - C, y - C) - 50; },
            shade(colour));
    }
    // The cast to unsigned char is required: toupper is undefined for negative values, which bytes
    // above 127 become where char is signed.
    std::string initial(1, static_cast<char>(std::toupper(static_cast<unsigned char>(make.front()))));
    GlyphMask letter = fonts.latin.FitLine(initial, 64, shield ? 56 : 60);
    // A shield is widest in its upper part, so its letter sits 6 pixels above the centre.
    float cy = shield ? 58.0f : C;
    // An empty mask means there is no letter to draw, and a star takes its place. Otherwise the
    // offset shadow goes first so the white letter covers it.
    if (letter.width) {
        MaskCentred(c, letter, C + 2, cy + 2, {0, 0, 0, 0.35f});
        MaskCentred(c, letter, C, cy, {1, 1, 1, 1});
    } else {
        c.Polygon(StarPoints(C, cy, 30, 12), {1, 1, 1, 1});
    }
    return c.Take();
}

// Matches the name exactly against the table and paints a 64×32 picture with the horizon at y 16;
// an unknown name gives nullopt.
std::optional<SpriteImage> Environment(std::string_view name) {
    struct Sky {
        const char* name;
        Paint zenith, horizon, ground;
    };
    static const Sky kSkies[] = {
        {"garage", {0.55f, 0.55f, 0.58f, 1}, {0.78f, 0.76f, 0.72f, 1}, {0.25f, 0.24f, 0.23f, 1}},
        {"sky", {0.25f, 0.5f, 0.9f, 1}, {0.85f, 0.92f, 1.0f, 1}, {0.35f, 0.38f, 0.3f, 1}},
        {"city", {0.45f, 0.6f, 0.8f, 1}, {0.8f, 0.82f, 0.85f, 1}, {0.3f, 0.3f, 0.32f, 1}},
        {"sunset", {0.3f, 0.2f, 0.5f, 1}, {1.0f, 0.55f, 0.25f, 1}, {0.25f, 0.15f, 0.15f, 1}},
        {"night", {0.02f, 0.03f, 0.1f, 1}, {0.12f, 0.15f, 0.3f, 1}, {0.04f, 0.04f, 0.06f, 1}},
    };
    for (const Sky& sky : kSkies) {
        if (name != sky.name) continue;
        constexpr int W = 64, H = 32;
        PixelCanvas c(W, H);
        c.VerticalGradient(sky.zenith, sky.horizon, 0, H * 0.5f);
        c.Box(0, H * 0.5f, W, H, 0, sky.horizon.Mix(sky.ground, 0.6f));
        // The blend starts at 0.3, not 0, so the ground stands out from the sky right at the
        // horizon; it reaches the full ground colour near y 27.
        c.FillShape(
            0, H * 0.5f, W, H, [](float, float y) { return H * 0.5f - y; },
            [&](float, float y) { return sky.horizon.Mix(sky.ground, (y - H * 0.5f) / (H * 0.5f) + 0.3f); });
        // As a string_view the name is compared by its characters; comparing the raw pointer with
        // a literal would compare addresses.
        std::string_view n = sky.name;
        if (n == "garage")
            for (int i = 0; i < 4; ++i) c.Box(4 + i * 16.0f, 3, 12 + i * 16.0f, 5, 0.5f, {1, 1, 0.95f, 1});
        if (n == "city")
            for (int i = 0; i < 12; ++i) {
                // The remainder cycles through 0, 2, 4, 1, 3, giving tops at 14, 10.8, 7.6, 12.4
                // and 9.2: an uneven skyline without random numbers.
                float top = H * 0.5f - 2 - static_cast<float>((i * 7) % 5) * 1.6f;
                c.Box(i * 5.5f, top, i * 5.5f + 4.5f, H * 0.5f + 1, 0, {0.4f, 0.42f, 0.46f, 1});
            }
        // Multiplying and wrapping scatters the stars the same way every time; y stays within
        // 0.5..13.5, above the horizon.
        if (n == "night")
            for (int i = 0; i < 20; ++i)
                c.Disc(static_cast<float>((i * 37) % W), static_cast<float>((i * 11) % 14) + 0.5f, 0.45f,
                       {1, 1, 1, 0.9f});
        // Centred on the horizon and drawn after the ground, so the whole disc shows.
        if (n == "sunset") c.Disc(40, H * 0.5f, 5, {1.0f, 0.85f, 0.5f, 1});
        return c.Take();
    }
    return std::nullopt;
}

std::optional<SpriteImage> UiIcon(std::string_view name) {
    constexpr int kSize = 64;
    constexpr float C = kSize * 0.5f;
    const Paint white{1, 1, 1, 1};
    PixelCanvas c(kSize, kSize);
    if (name == "knob") {
        c.Disc(C, C + 1.5f, 29, {0, 0, 0, 0.3f});
        c.FillShape(
            0, 0, kSize, kSize, [=](float x, float y) { return std::hypot(x - C, y - C) - 28; },
            [=](float, float y) {
                return white.Mix({0.78f, 0.8f, 0.84f, 1}, y / kSize);
            });
        c.Ring(C, C, 27, 1.5f, {0.6f, 0.62f, 0.66f, 1});
    } else if (name == "circle") {
        c.Disc(C, C, 30, white);
    } else if (name == "ring") {
        c.Ring(C, C, 26, 6, white);
    } else if (name == "lock") {
        c.Ring(C, 26, 13, 6, white);
        // Cuts away the lower part of the ring to leave the shackle. This must precede the body,
        // which would be cut too; the body starts at y 26, overlapping the shackle's ends by 2
        // pixels.
        c.KeepAlpha([](float, float y) { return y < 28 ? 1.0f : 0.0f; });
        c.Box(13, 26, 51, 58, 6, white);
        c.Disc(C, 38, 5, {0, 0, 0, 0.6f});
        c.Box(C - 2, 38, C + 2, 48, 1, {0, 0, 0, 0.6f});
    } else if (name == "coin") {
        c.Disc(C, C, 30, {0.85f, 0.62f, 0.1f, 1});
        c.Disc(C, C, 24, {1.0f, 0.82f, 0.25f, 1});
        c.Ring(C, C, 20, 2, {0.85f, 0.62f, 0.1f, 1});
    } else if (name == "check") {
        c.Segment({12, 34}, {26, 48}, 9, white);
        // Starts where the first stroke ends, so the two join at (26, 48).
        c.Segment({26, 48}, {52, 16}, 9, white);
    } else if (name == "star") {
        c.Polygon(StarPoints(C, C + 2, 30, 12), white);
    } else if (name == "arrow-left" || name == "arrow-right") {
        bool left = name == "arrow-left";
        // Mirrors x for the left arrow: the base moves from 16 to 48 and the tip from 52 to 12.
        auto x = [&](float v) { return left ? kSize - v : v; };
        c.Polygon({{x(16), 8}, {x(52), C}, {x(16), 56}}, white);
    } else {
        return std::nullopt;
    }
    return c.Take();
}

}  // namespace frontend::art
