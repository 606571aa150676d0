// Dashboard figures: simple faces and animal heads on a clear 128×128 picture.
#include <cmath>

#include "frontend/art/SpriteFamilies.h"

namespace frontend::art {
namespace {

// Most figures use fixed coordinates for a 128-pixel picture, so changing this size would not
// scale them.
constexpr int kSize = 128;
constexpr float C = kSize * 0.5f;
const Paint kDark{0.12f, 0.08f, 0.05f, 1};
const Paint kWhite{1, 1, 1, 1};
const Paint kYellow{1.0f, 0.82f, 0.2f, 1};

enum class Mouth { Smile, Grin, Open, Flat, Frown };

// Here cx and cy place the mouth and r sets its size; how far the shape reaches from that point
// differs between the kinds.
void Smile(PixelCanvas& c, float cx, float cy, float r, Mouth mouth) {
    switch (mouth) {
        case Mouth::Smile:
        case Mouth::Frown: {
            float dir = mouth == Mouth::Smile ? 1.0f : -1.0f;
            // The arc is part of a circle whose centre is moved 0.6 * r away from the bulge. For
            // cy = 74 and r = 30 a smile's circle is centred at y = 56 and its lowest point is at
            // 86; a frown mirrors this.
            float oy = cy - dir * r * 0.6f;
            c.FillShape(
                cx - r, cy - r, cx + r, cy + r,
                [=](float x, float y) {
                    // A stroke 7 pixels wide along the circle.
                    float ring = std::abs(std::hypot(x - cx, y - oy) - r) - 3.5f;
                    // Beyond the mouth's corners the distance is forced to at least 1, which
                    // counts as outside, so only the curved part remains. For the same smile
                    // everything above y = 72.5 is dropped.
                    return (y - cy) * dir < -r * 0.05f ? std::max(ring, 1.0f) : ring;
                },
                kDark);
            break;
        }
        case Mouth::Grin:
            c.FillShape(
                cx - r, cy - r, cx + r, cy + r,
                [=](float x, float y) { return std::max(std::hypot(x - cx, y - cy) - r, cy - y); }, kDark);
            c.Box(cx - r * 0.7f, cy + 1, cx + r * 0.7f, cy + r * 0.3f, 2, kWhite);
            break;
        case Mouth::Open:
            c.Disc(cx, cy + r * 0.3f, r * 0.4f, kDark);
            break;
        case Mouth::Flat:
            c.Segment({cx - r * 0.6f, cy}, {cx + r * 0.6f, cy}, 6, kDark);
            break;
    }
}

void Eyes(PixelCanvas& c, float y, float spread, float r, bool wink = false) {
    c.Disc(C - spread, y, r, kDark);
    // The wink replaces the eye on the picture's right with a line as long as that eye is wide.
    if (wink)
        c.Segment({C + spread - r, y}, {C + spread + r, y}, 5, kDark);
    else
        c.Disc(C + spread, y, r, kDark);
}

void Face(PixelCanvas& c, const Paint& skin) {
    // The darker disc is 3 pixels larger than the face painted over it, and that difference shows
    // as the rim.
    c.Disc(C, C, 58, skin.Mix({0.6f, 0.35f, 0.05f, 1}, 0.35f));
    c.FillShape(
        0, 0, kSize, kSize, [](float x, float y) { return std::hypot(x - C, y - C) - 55; },
        [&](float x, float y) {
            // A highlight centred up and to the left at (45, 40). The white share starts at 0.35
            // and reaches 0 after 0.35 * 120 = 42 pixels; the clamp stops it going negative
            // further out.
            return skin.Mix(kWhite, std::max(0.0f, 0.35f - std::hypot(x - 45, y - 40) / 120));
        });
}

// Callers draw the head after the ears so that it covers their lower parts. Spread is the distance
// from the centre line, and s mirrors the shape.
void Ears(PixelCanvas& c, const Paint& p, bool pointed, float spread) {
    for (float s : {-1.0f, 1.0f}) {
        if (pointed)
            c.Polygon({{C + s * (spread - 24), 44}, {C + s * (spread + 8), 4}, {C + s * (spread + 16), 56}},
                      p);
        else
            c.Disc(C + s * spread, 26, 20, p);
    }
}

}  // namespace

// Each case paints from back to front, since later shapes cover earlier ones; reordering calls can
// hide features.
SpriteImage Figure(int index) {
    PixelCanvas c(kSize, kSize);
    switch (index) {
        case 1:  // smiling face
            Face(c, kYellow);
            Eyes(c, 50, 20, 7);
            Smile(c, C, 74, 30, Mouth::Smile);
            break;
        case 2: {  // cat
            Paint fur{0.95f, 0.55f, 0.2f, 1};
            Ears(c, fur, true, 34);
            c.Disc(C, 70, 50, fur);
            c.Disc(C - 18, 62, 8, {0.2f, 0.6f, 0.2f, 1});
            c.Disc(C + 18, 62, 8, {0.2f, 0.6f, 0.2f, 1});
            c.Polygon({{C - 7, 78}, {C + 7, 78}, {C, 86}}, {0.9f, 0.4f, 0.5f, 1});
            for (float s : {-1.0f, 1.0f})
                for (float dy : {-4.0f, 4.0f})
                    c.Segment({C + s * 14, 86 + dy}, {C + s * 46, 82 + dy * 2.5f}, 2, kDark);
            break;
        }
        case 3:  // cool face with sunglasses
            Face(c, kYellow);
            // The lenses lie where the eyes would be, so Eyes is not called. The bridge starts
            // inside each lens to close the 8-pixel gap between them.
            c.Box(24, 40, 60, 60, 8, kDark);
            c.Box(68, 40, 104, 60, 8, kDark);
            c.Segment({56, 46}, {72, 46}, 4, kDark);
            Smile(c, C, 76, 26, Mouth::Smile);
            break;
        case 4: {  // dog
            Paint fur{0.62f, 0.42f, 0.25f, 1};
            c.Disc(C, 66, 50, fur);
            for (float s : {-1.0f, 1.0f})
                c.FillShape(
                    0, 0, kSize, kSize,
                    [=](float x, float y) {
                        // Ellipse with radii 14 and 34. Multiplying by 14 turns the ratio back
                        // into roughly pixels, exact along the short axis. These ears come after
                        // the head because they hang over its sides.
                        float dx = (x - (C + s * 46)) / 14, dy = (y - 62) / 34;
                        return (std::hypot(dx, dy) - 1) * 14;
                    },
                    Paint{0.35f, 0.22f, 0.12f, 1});
            c.Disc(C, 86, 22, {0.85f, 0.72f, 0.55f, 1});
            c.Disc(C, 78, 8, kDark);
            Eyes(c, 56, 18, 6);
            c.Disc(C + 6, 104, 7, {0.9f, 0.3f, 0.35f, 1});
            break;
        }
        case 5:  // winking face
            Face(c, kYellow);
            Eyes(c, 50, 20, 7, true);
            Smile(c, C, 72, 26, Mouth::Grin);
            break;
        case 6: {  // frog
            Paint skin{0.35f, 0.75f, 0.25f, 1};
            c.Disc(C - 26, 40, 20, skin);
            c.Disc(C + 26, 40, 20, skin);
            c.FillShape(
                0, 0, kSize, kSize,
                [](float x, float y) { return (std::hypot((x - C) / 58, (y - 76) / 42) - 1) * 42; }, skin);
            // The whites must follow the head: its upper edge is near y = 38.5 at these positions
            // and would cover the lower part of the eyes. The pupils sit 2 pixels low in the
            // whites.
            for (float s : {-1.0f, 1.0f}) {
                c.Disc(C + s * 26, 40, 12, kWhite);
                c.Disc(C + s * 26, 42, 6, kDark);
            }
            Smile(c, C, 78, 34, Mouth::Smile);
            break;
        }
        case 7:  // surprised face
            Face(c, kYellow);
            Eyes(c, 48, 20, 9);
            Smile(c, C, 84, 30, Mouth::Open);
            break;
        case 8: {  // bear
            Paint fur{0.45f, 0.28f, 0.15f, 1};
            Ears(c, fur, false, 38);
            // The inner ears repeat the spread of 38 and the height of 26 used by Ears, so these
            // values must change together.
            c.Disc(C - 38, 26, 9, {0.75f, 0.55f, 0.4f, 1});
            c.Disc(C + 38, 26, 9, {0.75f, 0.55f, 0.4f, 1});
            c.Disc(C, 68, 50, fur);
            c.Disc(C, 84, 20, {0.8f, 0.62f, 0.45f, 1});
            c.Disc(C, 78, 7, kDark);
            Eyes(c, 58, 18, 6);
            break;
        }
        case 9:  // face with heart eyes
            Face(c, kYellow);
            for (float s : {-1.0f, 1.0f}) c.Polygon(HeartPoints(C + s * 21, 50, 22), {0.9f, 0.1f, 0.2f, 1});
            Smile(c, C, 74, 28, Mouth::Smile);
            break;
        case 10:  // angry red face
            Face(c, {0.92f, 0.25f, 0.15f, 1});
            Eyes(c, 56, 20, 6);
            // The inner ends of the brows are 8 pixels lower than the outer ones, which makes the
            // frown.
            c.Segment({C - 34, 38}, {C - 10, 46}, 6, kDark);
            c.Segment({C + 34, 38}, {C + 10, 46}, 6, kDark);
            Smile(c, C, 96, 24, Mouth::Frown);
            break;
        // Any index without a case, negative ones included, returns the untouched canvas at the
        // usual size.
        default:
            break;  // 0: none
    }
    return c.Take();
}

}  // namespace frontend::art
