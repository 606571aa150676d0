// Rear-window stickers on a clear 256×128 picture: text badges and shapes.
#include <cmath>

#include "frontend/art/SpriteFamilies.h"

namespace frontend::art {
namespace {

constexpr int kW = 256, kH = 128;
// Float copies keep layout sums such as W / 2 - 36 out of integer arithmetic.
constexpr float W = kW, H = kH;
const Paint kWhite{1, 1, 1, 1};
const Paint kBlack{0.06f, 0.06f, 0.07f, 1};

// A rounded badge with a caption that fills it; Persian captions are stored shaped, in visual order.
void Badge(PixelCanvas& c, const ArtFonts& fonts, const char* text, const Paint& back, const Paint& ink,
           const Paint& edge, float height = 84) {
    // Centres the badge vertically: the default height of 84 spans y = 22 to 106.
    float top = (H - height) * 0.5f;
    c.Box(6, top, W - 6, top + height, height * 0.3f, edge);
    // Inset by 5 on every side, so the edge colour drawn first remains as a rim.
    c.Box(11, top + 5, W - 11, top + height - 5, height * 0.3f - 4, back);
    // Persian captions use the latin set as well, because their presentation forms come from
    // DejaVu. The default badge leaves the caption 204 by 54 pixels.
    GlyphMask caption = fonts.latin.FitLine(text, W - 52, height - 30);
    // Without a rendered caption, a plain bar in the ink colour takes its place.
    if (caption.width == 0) {
        c.Box(40, H * 0.5f - 6, W - 40, H * 0.5f + 6, 6, ink);
        return;
    }
    MaskCentred(c, caption, W * 0.5f, H * 0.5f, ink);
}

void Paw(PixelCanvas& c, const Paint& p) {
    // The pad is an ellipse with half-axes 30 and 24. Multiplying by 24 turns the scaled value
    // back into roughly pixels, as FillShape needs; it is exact along the vertical axis and a
    // little softer at the sides.
    c.FillShape(
        0, 0, W, H, [](float x, float y) { return (std::hypot((x - W / 2) / 30, (y - 82) / 24) - 1) * 24; },
        p);
    // The toes mirror each other around W / 2, and the middle pair sits higher.
    const Point toes[] = {{W / 2 - 36, 52}, {W / 2 - 13, 34}, {W / 2 + 13, 34}, {W / 2 + 36, 52}};
    for (const Point& t : toes) c.Disc(t.x, t.y, 12, p);
}

void Flame(PixelCanvas& c) {
    std::vector<Point> outer, inner;
    for (int i = 0; i < 48; ++i) {
        float t = 6.2831853f * i / 48;
        // With y pointing down, a negative sine is the upper half, so only that half is narrowed
        // and stretched into a tip. At i = 36 the sine is -1 and the outer point lands at y = 80 -
        // 36 - 36 = 8, while the bottom at i = 12 stays at 116.
        float r = 1 - 0.65f * std::pow(std::max(0.0f, -std::sin(t)), 3.0f);
        outer.push_back({W / 2 + 40 * std::cos(t) * r,
                         80 + 36 * std::sin(t) - 36 * std::pow(std::max(0.0f, -std::sin(t)), 2.0f)});
        inner.push_back({W / 2 + 20 * std::cos(t) * r,
                         92 + 18 * std::sin(t) - 22 * std::pow(std::max(0.0f, -std::sin(t)), 2.0f)});
    }
    // The inner flame is painted second so that it shows on top of the outer one.
    c.Polygon(outer, {0.95f, 0.3f, 0.05f, 1});
    c.Polygon(inner, {1.0f, 0.85f, 0.2f, 1});
}

}  // namespace

// Draws on a clear canvas, so index 0 and any number without a case return an empty picture of
// full size.
SpriteImage Sticker(int index, const ArtFonts& fonts) {
    PixelCanvas c(kW, kH);
    switch (index) {
        case 1:
            Badge(c, fonts, "TURBO", kBlack, kWhite, {0.9f, 0.1f, 0.1f, 1});
            break;
        case 2:
            c.Polygon(HeartPoints(W / 2, H / 2, 110), {0.9f, 0.1f, 0.2f, 1});
            break;
        case 3:
            Badge(c, fonts, "JDM", kWhite, {0.85f, 0.1f, 0.15f, 1}, kBlack, 100);
            break;
        case 4:
            c.Disc(W / 2, H / 2, 60, {0.1f, 0.25f, 0.75f, 1});
            // A five-pointed star reaches further up than down from its centre; moving it 4 lower
            // makes it span about 18 to 108, nearly centred in the disc.
            c.Polygon(StarPoints(W / 2, H / 2 + 4, 50, 20), {1.0f, 0.85f, 0.15f, 1});
            break;
        case 5:  // "سرعت"
            Badge(c, fonts, "\xEF\xBA\x96\xEF\xBB\x8B\xEF\xBA\xAE\xEF\xBA\xB3", {0.1f, 0.55f, 0.25f, 1},
                  kWhite, kWhite, 100);
            break;
        case 6:
            Badge(c, fonts, "V8", {0.75f, 0.77f, 0.8f, 1}, kBlack, {0.3f, 0.3f, 0.33f, 1}, 110);
            break;
        case 7:
            Paw(c, kWhite);
            break;
        case 8:
            Badge(c, fonts, "4x4", {0.95f, 0.5f, 0.05f, 1}, kBlack, kBlack);
            break;
        case 9:
            // The dark panel spans x = 68 to 188, which leaves room around the bolt at x = 104 to
            // 156.
            c.Box(W / 2 - 60, 4, W / 2 + 60, H - 4, 16, kBlack);
            c.Polygon({{140, 10}, {104, 70}, {126, 70}, {112, 118}, {156, 54}, {132, 54}, {154, 10}},
                      {1.0f, 0.85f, 0.1f, 1});
            break;
        case 10:
            Badge(c, fonts, "NO FEAR", kWhite, kBlack, kBlack, 70);
            break;
        case 11:
            // Nine columns and five rows of 24 pixels cover x = 20 to 236 and y = 4 to 124. All
            // edges fall on whole pixels, so neighbouring squares meet without a seam.
            for (int row = 0; row < 5; ++row)
                for (int col = 0; col < 9; ++col)
                    c.Box(20 + col * 24.0f, 4 + row * 24.0f, 44 + col * 24.0f, 28 + row * 24.0f, 0,
                          (row + col) % 2 ? kWhite : kBlack);
            break;
        case 12:  // "رفیق"
            Badge(c, fonts, "\xEF\xBB\x96\xEF\xAF\xBF\xEF\xBB\x93\xEF\xBA\xAD", {1.0f, 0.55f, 0.75f, 1},
                  kWhite, {0.6f, 0.1f, 0.35f, 1}, 100);
            break;
        case 13:
            Badge(c, fonts, "RACING", {0.8f, 0.05f, 0.08f, 1}, kWhite, kWhite, 76);
            // The badge of height 76 ends at y = 26 and 102, so both stripes run clear of it with
            // a gap of 6 pixels.
            c.Box(16, 16, W - 16, 20, 2, kWhite);
            c.Box(16, H - 20, W - 16, H - 16, 2, kWhite);
            break;
        case 14:
            Flame(c);
            break;
        case 15:
            Badge(c, fonts, "DRIFT", {0.45f, 0.1f, 0.7f, 1}, {0.3f, 1.0f, 0.9f, 1}, kBlack);
            break;
        case 16:
            c.FillShape(
                0, 0, W, H,
                [](float x, float y) {
                    // Taking the maximum with a negated distance subtracts the second disc from
                    // the first, leaving a crescent open to the right. At (130, 56) the second
                    // term is 46, so that point is outside.
                    return std::max(std::hypot(x - 110, y - 64) - 54, 46 - std::hypot(x - 130, y - 56));
                },
                kWhite);
            c.Polygon(StarPoints(170, 56, 20, 8), kWhite);
            break;
        case 17:
            c.Disc(W / 2, H / 2, 62, kWhite);
            // The smaller dark disc leaves an 8 pixel white rim.
            c.Disc(W / 2, H / 2, 54, {0.1f, 0.1f, 0.12f, 1});
            // When the caption does not render, the disc is left without letters.
            if (GlyphMask gt = fonts.latin.FitLine("GT", 80, 60); gt.width)
                MaskCentred(c, gt, W / 2, H / 2, kWhite);
            break;
        case 18:
            c.FillShape(
                0, 0, W, H,
                [](float x, float y) { return (std::hypot((x - 106) / 22, (y - 98) / 16) - 1) * 16; },
                kWhite);
            // The second note head sits 56 to the right and 12 higher; its stem is shifted by the
            // same amounts, so move them together.
            c.FillShape(
                0, 0, W, H,
                [](float x, float y) { return (std::hypot((x - 162) / 22, (y - 86) / 16) - 1) * 16; },
                kWhite);
            c.Segment({126, 98}, {126, 22}, 7, kWhite);
            c.Segment({182, 86}, {182, 10}, 7, kWhite);
            // The slanted beam overlaps both stem tops, and as all parts are opaque white they
            // merge into one shape.
            c.Polygon({{123, 18}, {185, 6}, {185, 26}, {123, 38}}, kWhite);
            break;
        case 19:  // "آرام"
            Badge(c, fonts, "\xEF\xBB\xA1\xEF\xBA\x8D\xEF\xBA\xAD\xEF\xBA\x81", {0.15f, 0.45f, 0.9f, 1},
                  kWhite, kWhite, 100);
            break;
        default:
            break;  // 0: none
    }
    return c.Take();
}

}  // namespace frontend::art
