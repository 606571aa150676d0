// Body decals: a design on a clear 256×256 picture, described by a family and its parameters.
#include <cmath>

#include "frontend/art/SpriteFamilies.h"

namespace frontend::art {
namespace {

constexpr int kSize = 256;
constexpr float S = kSize;
constexpr float kPi = 3.14159265f;

enum class Family {
    Stripes,
    Flames,
    Tribal,
    Number,
    ChequerBand,
    Bolt,
    Stars,
    Waves,
    Tiger,
    Chevrons,
    Dots,
    Sunburst,
    ChequerFade,
    Splash,
    Honeycomb
};

// What count means depends on the family: stripes, flames per layer, rows of thorns and so on,
// while for Number it only picks the backing shape. The angle is read by Stripes alone, and only
// when count is not 1, and text by Number alone.
struct DecalLook {
    Family family;
    Paint main, second;
    int count = 0;
    float angle = 0.0f;  // degrees
    const char* text = "";
};

// The row's position is the decal index, so inserting or reordering rows changes which design an
// index gives. If kDecals outgrows the list, the extra rows are zero-filled Stripes with a count
// of 0, which draw nothing.
const DecalLook kLooks[kDecals] = {
    {Family::Stripes, {}, {}},  // 0: none (unused)
    {Family::Stripes, {1, 1, 1, 1}, {0.1f, 0.1f, 0.1f, 1}, 2, 0},
    {Family::Flames, {0.95f, 0.35f, 0.05f, 1}, {1.0f, 0.85f, 0.15f, 1}, 6},
    {Family::Tribal, {0.06f, 0.06f, 0.06f, 1}, {}, 3},
    {Family::Number, {1, 1, 1, 1}, {0.08f, 0.08f, 0.08f, 1}, 0, 0, "7"},
    {Family::ChequerBand, {0.05f, 0.05f, 0.05f, 1}, {1, 1, 1, 1}, 2},
    {Family::Bolt, {1.0f, 0.86f, 0.1f, 1}, {0.1f, 0.1f, 0.1f, 1}, 1},
    {Family::Stripes, {0.85f, 0.1f, 0.12f, 1}, {1, 1, 1, 1}, 3, 30},
    {Family::Stars, {1, 1, 1, 1}, {}, 9},
    {Family::Waves, {0.1f, 0.45f, 0.95f, 1}, {0.55f, 0.85f, 1.0f, 1}, 3},
    {Family::Number, {0.85f, 0.1f, 0.1f, 1}, {1, 1, 1, 1}, 1, 0, "23"},
    {Family::Tiger, {0.95f, 0.55f, 0.08f, 1}, {0.05f, 0.05f, 0.05f, 1}, 7},
    {Family::Chevrons, {0.55f, 0.95f, 0.15f, 1}, {}, 3},
    {Family::Dots, {1.0f, 0.35f, 0.7f, 1}, {}, 5},
    {Family::Flames, {0.1f, 0.35f, 1.0f, 1}, {0.55f, 0.95f, 1.0f, 1}, 5},
    {Family::Sunburst, {0.9f, 0.15f, 0.1f, 1}, {}, 12},
    {Family::Tribal, {0.75f, 0.08f, 0.1f, 1}, {}, 4},
    {Family::ChequerFade, {0.05f, 0.05f, 0.05f, 1}, {}, 8},
    {Family::Splash, {0.55f, 0.15f, 0.85f, 1}, {}, 14},
    {Family::Number, {1.0f, 0.8f, 0.1f, 1}, {0.1f, 0.1f, 0.1f, 1}, 1, 0, "01"},
    {Family::Honeycomb, {0.1f, 0.75f, 0.7f, 1}, {}, 4},
    {Family::Stripes, {0.95f, 0.75f, 0.2f, 1}, {0.95f, 0.75f, 0.2f, 1}, 1, 0},
    {Family::Bolt, {0.3f, 0.8f, 1.0f, 1}, {1, 1, 1, 1}, 2},
    {Family::Number, {1, 1, 1, 1}, {0.1f, 0.2f, 0.7f, 1}, 0, 0, "99"},
};

// A small deterministic random stream per decal.
struct Random {
    unsigned state;
    // Unsigned wrap-around keeps the state in range, and the top 24 bits over 2^24 give a value in
    // [0, 1) that a float holds exactly. Seed 4242 first yields about 0.88. Results depend on call
    // order, so an added or removed draw alters everything drawn after it.
    float Next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / 16777216.0f;
    }
};

// A thorn: a quadratic curve from `root` through `bend` to `tip`, `width` wide at the root, sharp at the tip.
void Thorn(PixelCanvas& c, Point root, Point bend, Point tip, float width, const Paint& p) {
    // The curve is sampled at 25 points, and each is pushed out both ways along the normal to
    // build the two edges.
    std::vector<Point> left, right;
    constexpr int kSteps = 24;
    for (int i = 0; i <= kSteps; ++i) {
        float t = static_cast<float>(i) / kSteps;
        float u = 1 - t;
        Point q{u * u * root.x + 2 * u * t * bend.x + t * t * tip.x,
                u * u * root.y + 2 * u * t * bend.y + t * t * tip.y};
        Point d{2 * u * (bend.x - root.x) + 2 * t * (tip.x - bend.x),
                2 * u * (bend.y - root.y) + 2 * t * (tip.y - bend.y)};
        // The derivative is zero at an end where bend coincides with root or tip; the floor avoids
        // dividing by zero there.
        float len = std::max(1e-4f, std::hypot(d.x, d.y));
        // Half-width: full at t = 0, zero at t = 1. Halfway along it is 0.5 * 0.85 = 0.425 of the
        // root's, so a 30-wide thorn is about 12.75 wide there.
        float w = width * 0.5f * (1 - t) * (1 - t * 0.3f);
        left.push_back({q.x - d.y / len * w, q.y + d.x / len * w});
        right.push_back({q.x + d.y / len * w, q.y - d.x / len * w});
    }
    // The right edge is added backwards so that the outline runs up one side and down the other;
    // in forward order the polygon would cross itself.
    left.insert(left.end(), right.rbegin(), right.rend());
    c.Polygon(left, p);
}

void Stripes(PixelCanvas& c, const DecalLook& d) {
    // (nx, ny) is the unit normal across the stripes, so angle 0 gives vertical stripes.
    float a = d.angle * kPi / 180.0f;
    float nx = std::cos(a), ny = std::sin(a);
    // This layout ignores the angle. The band covers x from 88 to 168, and the 6-pixel pinstripes
    // are centred on 76 and 180, leaving 9 clear pixels on each side.
    if (d.count == 1) {
        // One wide band with a pinstripe either side.
        c.FillShape(
            0, 0, S, S, [=](float x, float) { return std::abs(x - S * 0.5f) - 40.0f; }, d.main);
        for (float off : {-52.0f, 52.0f})
            c.FillShape(
                0, 0, S, S, [=](float x, float) { return std::abs(x - S * 0.5f - off) - 3.0f; }, d.second);
        return;
    }
    float width = d.count == 2 ? 34.0f : 20.0f, gap = d.count == 2 ? 18.0f : 16.0f;
    float span = d.count * width + (d.count - 1) * gap;
    for (int i = 0; i < d.count; ++i) {
        // Centres are measured from the middle of the picture along the normal. Two stripes span 2
        // * 34 + 18 = 86, which puts them at -26 and 26; three span 92, at -36, 0 and 36.
        float centre = -span * 0.5f + width * 0.5f + i * (width + gap);
        auto dist = [=](float x, float y) {
            return std::abs((x - S * 0.5f) * nx + (y - S * 0.5f) * ny - centre) - width * 0.5f;
        };
        // The distance is negative inside a stripe, so subtracting 3 widens it by 3 pixels each
        // way. This border goes first so that the main colour leaves only its rim showing.
        c.FillShape(
            0, 0, S, S, [=](float x, float y) { return dist(x, y) - 3.0f; }, d.second);
        c.FillShape(0, 0, S, S, dist, d.main);
    }
}

void Flames(PixelCanvas& c, const DecalLook& d) {
    // The seed comes from count, so changing the count reshapes all the flames. Both layers draw
    // from the one stream, which gives the inner flames heights and leans of their own.
    Random r{static_cast<unsigned>(d.count * 7919)};
    for (int layer = 0; layer < 2; ++layer) {
        const Paint& p = layer == 0 ? d.main : d.second;
        float scale = layer == 0 ? 1.0f : 0.6f;
        for (int i = 0; i < d.count; ++i) {
            float x = S * (i + 0.5f) / d.count;
            // Outer flames are 120 to 220 high and inner ones 72 to 132.
            float h = (120 + 100 * r.Next()) * scale;
            float lean = (r.Next() - 0.3f) * 60;
            // The root lies 4 pixels below the bottom edge, which hides the blunt end. Outer roots
            // are 62 wide against a spacing of 256 / 6 = 42.7, so neighbours merge into one sheet.
            Thorn(c, {x, S + 4}, {x - 30 * scale, S - h * 0.5f}, {x + lean, S - h}, 62 * scale, p);
        }
    }
}

void Tribal(PixelCanvas& c, const DecalLook& d) {
    // Mirrored thorns sweeping out from a central diamond.
    for (int i = 0; i < d.count; ++i) {
        // Rows are 44 apart and centred on the picture, and reach shrinks away from the middle.
        // Three rows sit at y = 84, 128 and 172 with reaches of 96, 110 and 96.
        float y = S * 0.5f + (i - (d.count - 1) * 0.5f) * 44.0f;
        float reach = 110 - 14.0f * std::abs(i - (d.count - 1) * 0.5f);
        for (float side : {-1.0f, 1.0f}) {
            Point root{S * 0.5f + side * 14, y};
            Thorn(c, root, {S * 0.5f + side * reach * 0.6f, y - 50}, {S * 0.5f + side * reach, y + 26}, 30,
                  d.main);
        }
    }
    c.Polygon({{S * 0.5f, S * 0.5f - 60},
               {S * 0.5f + 22, S * 0.5f},
               {S * 0.5f, S * 0.5f + 60},
               {S * 0.5f - 22, S * 0.5f}},
              d.main);
}

void Number(PixelCanvas& c, const DecalLook& d, const ArtFonts& fonts) {
    // Here count is a switch: 0 gives a round backing and any other value a rounded square. Both
    // are drawn as a larger shape in the second colour under a smaller one, leaving a 10-pixel
    // border.
    if (d.count == 0) {
        c.Disc(S * 0.5f, S * 0.5f, 100, d.second);
        c.Disc(S * 0.5f, S * 0.5f, 90, d.main);
    } else {
        c.Box(36, 36, S - 36, S - 36, 18, d.second);
        c.Box(46, 46, S - 46, S - 46, 12, d.main);
    }
    GlyphMask digits = fonts.latin.FitLine(d.text, 130, 120);
    // When fitting gives an empty mask there are no digits to draw, so a plain dot in the same
    // colour marks the middle instead.
    if (digits.width == 0) {
        c.Disc(S * 0.5f, S * 0.5f, 30, d.second);
        return;
    }
    MaskCentred(c, digits, S * 0.5f, S * 0.5f, d.second);
}

void ChequerBand(PixelCanvas& c, const DecalLook& d) {
    // Two rows of 24 put the band at y = 104 to 152. Columns continue while their left side is
    // inside the picture, so the eleventh runs from 240 to 264, past the right edge.
    const float cell = 24, top = S * 0.5f - cell * d.count * 0.5f;
    for (int row = 0; row < d.count; ++row)
        for (int col = 0; col * cell < S; ++col)
            c.Box(col * cell, top + row * cell, (col + 1) * cell, top + (row + 1) * cell, 0,
                  (row + col) % 2 ? d.second : d.main);
    c.Box(0, top - 6, S, top - 2, 0, d.main);
    c.Box(0, top + d.count * cell + 2, S, top + d.count * cell + 6, 0, d.main);
}

void Bolt(PixelCanvas& c, const DecalLook& d) {
    for (int i = 0; i < d.count; ++i) {
        // A single bolt keeps its coordinates as written. A pair is shrunk to 0.75 about the
        // centre and moved 48 pixels left and right; any bolt after the second would land exactly
        // on the second.
        float dx = d.count == 1 ? 0 : (i == 0 ? -48.0f : 48.0f);
        float k = d.count == 1 ? 1.0f : 0.75f;
        auto at = [&](float x, float y) { return Point{S * 0.5f + dx + (x - 128) * k, 128 + (y - 128) * k}; };
        std::vector<Point> bolt = {at(150, 16),  at(80, 140),  at(126, 140), at(96, 240),
                                   at(184, 108), at(136, 108), at(176, 16)};
        std::vector<Point> outline = bolt;
        // The rim is the same polygon grown by 5 pixels, painted first so that the bolt covers its
        // inside.
        c.FillShape(
            0, 0, S, S, [&](float x, float y) { return PixelCanvas::PolygonDistance(x, y, outline) - 5.0f; },
            d.second);
        c.Polygon(bolt, d.main);
    }
}

void Stars(PixelCanvas& c, const DecalLook& d) {
    Random r{4242u};
    for (int i = 0; i < d.count; ++i) {
        // Centres stay at least 30 pixels from each edge. Every star takes four draws in the same
        // order, so a higher count adds stars without moving the earlier ones.
        float x = 30 + r.Next() * (S - 60), y = 30 + r.Next() * (S - 60), size = 14 + r.Next() * 26;
        c.Polygon(StarPoints(x, y, size, size * 0.42f, 5, r.Next()), d.main);
    }
}

void Waves(PixelCanvas& c, const DecalLook& d) {
    for (int i = 0; i < d.count; ++i) {
        // Bases divide the height evenly: three waves rest at y = 64, 128 and 192. The phase step
        // keeps their crests from lining up.
        float base = S * (i + 1) / (d.count + 1), phase = i * 1.3f;
        c.FillShape(
            0, 0, S, S,
            [=](float x, float y) { return std::abs(y - base - 22 * std::sin(x / 30 + phase)) - 9.0f; },
            [&](float x, float) { return d.main.Mix(d.second, x / S); });
    }
}

void Tiger(PixelCanvas& c, const DecalLook& d) {
    c.Box(0, 60, S, S - 60, 0, d.main);
    Random r{77u};
    for (int i = 0; i < d.count; ++i) {
        float x = S * (i + 0.5f) / d.count;
        bool top = i % 2 == 0;
        // Even stripes hang from the top and odd ones rise from the bottom, rooted 4 pixels
        // outside the colour band. Lengths of 60 to 110 let neighbours interlock near the middle.
        float y0 = top ? 56.0f : S - 56.0f, len = 60 + 50 * r.Next();
        Thorn(c, {x, y0}, {x + 20, y0 + (top ? len * 0.5f : -len * 0.5f)}, {x - 10, y0 + (top ? len : -len)},
              20, d.second);
    }
}

void Chevrons(PixelCanvas& c, const DecalLook& d) {
    for (int i = 0; i < d.count; ++i) {
        float x = 50 + i * 60.0f;
        // Opacity drops by 0.22 per chevron: 1, 0.78, 0.56. It would turn negative at the sixth,
        // so count should stay at 5 or less.
        c.Polygon({{x, 40}, {x + 40, 40}, {x + 100, 128}, {x + 40, 216}, {x, 216}, {x + 60, 128}},
                  d.main.WithAlpha(1.0f - 0.22f * i));
    }
}

void Dots(PixelCanvas& c, const DecalLook& d) {
    for (int row = 0; row < d.count; ++row)
        for (int col = 0; col < d.count; ++col) {
            // Odd rows shift by half a cell, which puts their last dot's centre exactly on the
            // right edge. With five columns the radius grows from 10 to 18 from left to right.
            float x = S * (col + 0.5f + (row % 2) * 0.5f) / d.count, y = S * (row + 0.5f) / d.count;
            c.Disc(x, y, 8 + 10.0f * (col + 1) / d.count, d.main);
        }
}

void Sunburst(PixelCanvas& c, const DecalLook& d) {
    Point o{0, S};
    for (int i = 0; i < d.count; i += 2) {
        // The quarter turn at the bottom-left corner is cut into count slices and every other one
        // is filled: 12 slices of 7.5 degrees give 6 rays. Angles are negative because y grows
        // downwards. A length of 400 passes the far corner, about 362 away.
        float a0 = -kPi * 0.5f * i / d.count, a1 = -kPi * 0.5f * (i + 1) / d.count;
        c.Polygon({o,
                   {o.x + 400 * std::cos(a0), o.y + 400 * std::sin(a0)},
                   {o.x + 400 * std::cos(a1), o.y + 400 * std::sin(a1)}},
                  d.main);
    }
    // Runs after the rays because it works on what is already drawn. The value is 1 or more within
    // 60 pixels of the corner and reaches 0 at 360.
    c.KeepAlpha([](float x, float y) { return 1.2f - std::hypot(x, S - y) / 300.0f; });
}

void ChequerFade(PixelCanvas& c, const DecalLook& d) {
    float cell = S / (d.count * 2);
    for (int row = 0; row < d.count * 2; ++row)
        for (int col = 0; col < d.count * 2; ++col)
            if ((row + col) % 2 == 0) {
                // The fade comes from size, not opacity. With a count of 8 the cells are 16 wide;
                // column 0 is full size and column 15 loses 7.5 on each side, leaving 1 pixel. The
                // shrink stays below half a cell, so no box turns inside out.
                float shrink = cell * 0.5f * col / (d.count * 2);
                c.Box(col * cell + shrink, row * cell + shrink, (col + 1) * cell - shrink,
                      (row + 1) * cell - shrink, 1, d.main);
            }
}

void Splash(PixelCanvas& c, const DecalLook& d) {
    Random r{1234u};
    std::vector<Point> blob;
    for (int i = 0; i < d.count * 4; ++i) {
        float a = 2 * kPi * i / (d.count * 4);
        // Every fourth point is a spike of 70 to 115 and the rest stay between 55 and 67. The blob
        // uses count * 4 draws before the droplets begin, so changing count moves the droplets
        // too.
        float radius = i % 4 == 0 ? 70 + 45 * r.Next() : 55 + 12 * r.Next();
        blob.push_back({S * 0.5f + radius * std::cos(a), S * 0.5f + radius * std::sin(a)});
    }
    c.Polygon(blob, d.main);
    for (int i = 0; i < d.count; ++i) {
        float a = 2 * kPi * r.Next(), dist = 100 + 20 * r.Next();
        c.Disc(S * 0.5f + dist * std::cos(a), S * 0.5f + dist * std::sin(a), 4 + 8 * r.Next(), d.main);
    }
}

void Honeycomb(PixelCanvas& c, const DecalLook& d) {
    const float r = 22, w = r * 1.7320508f;
    for (int row = 0; row < d.count; ++row)
        for (int col = -1; col * w < S + w; ++col) {
            // Spacing for hexagons with a corner at the top: r * sqrt(3), about 38.1, between
            // columns and 1.5 * r = 33 between rows.
            float cx = col * w + (row % 2) * w * 0.5f,
                  cy = S * 0.5f + (row - (d.count - 1) * 0.5f) * r * 1.5f;
            std::vector<Point> hex;
            for (int k = 0; k < 6; ++k)
                hex.push_back({cx + (r - 3) * std::cos(kPi / 3 * k + kPi / 6),
                               cy + (r - 3) * std::sin(kPi / 3 * k + kPi / 6)});
            // The absolute distance turns the hexagon into a 5-pixel outline. Its corners reach 19
            // + 2.5 = 21.5 from the centre, so it just fits the box of r = 22; a thicker line
            // would be cut off.
            c.FillShape(
                cx - r, cy - r, cx + r, cy + r,
                [&](float x, float y) { return std::abs(PixelCanvas::PolygonDistance(x, y, hex)) - 2.5f; },
                d.main);
        }
}

}  // namespace

SpriteImage Decal(int index, const ArtFonts& fonts) {
    PixelCanvas c(kSize, kSize);
    // Index 0 and anything out of range give an untouched canvas of the normal size, so callers
    // get a picture in every case.
    if (index <= 0 || index >= kDecals) return c.Take();
    const DecalLook& d = kLooks[index];
    // There is no default, so a new family without a case here leaves the picture empty.
    switch (d.family) {
        case Family::Stripes:
            Stripes(c, d);
            break;
        case Family::Flames:
            Flames(c, d);
            break;
        case Family::Tribal:
            Tribal(c, d);
            break;
        case Family::Number:
            Number(c, d, fonts);
            break;
        case Family::ChequerBand:
            ChequerBand(c, d);
            break;
        case Family::Bolt:
            Bolt(c, d);
            break;
        case Family::Stars:
            Stars(c, d);
            break;
        case Family::Waves:
            Waves(c, d);
            break;
        case Family::Tiger:
            Tiger(c, d);
            break;
        case Family::Chevrons:
            Chevrons(c, d);
            break;
        case Family::Dots:
            Dots(c, d);
            break;
        case Family::Sunburst:
            Sunburst(c, d);
            break;
        case Family::ChequerFade:
            ChequerFade(c, d);
            break;
        case Family::Splash:
            Splash(c, d);
            break;
        case Family::Honeycomb:
            Honeycomb(c, d);
            break;
    }
    return c.Take();
}

}  // namespace frontend::art
