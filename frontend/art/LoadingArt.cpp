// The loading panel's pictures: one scene per map, drawn from shapes (sky, ground, silhouettes).
#include <cmath>
#include <string>

#include "frontend/art/SpriteFamilies.h"

namespace frontend::art {
namespace {

// The scenes are laid out in fixed coordinates for this size and do not scale with it.
constexpr int kW = 640, kH = 360;

// A stable pseudo-random value in [0, 1) for a small integer, so a picture is the same every run.
float Noise(unsigned n) {
    // Unsigned wrap-around does the mixing, and the low 24 bits over 2^24 stay below 1. Noise(0)
    // is about 0.035. No state is kept, so a value depends only on its argument and not on the
    // order of calls.
    n = (n << 13) ^ n;
    n = n * (n * n * 15731u + 789221u) + 1376312589u;
    return static_cast<float>(n & 0xFFFFFFu) / static_cast<float>(0x1000000u);
}

void Sky(PixelCanvas& c, Paint top, Paint horizon, float groundY) {
    c.VerticalGradient(top, horizon, 0, groundY);
}

void City(PixelCanvas& c) {
    const float ground = 270;
    Sky(c, {0.10f, 0.16f, 0.34f, 1}, {0.96f, 0.62f, 0.38f, 1}, ground);
    c.Disc(480, 170, 38, {1.0f, 0.86f, 0.55f, 1});
    // Two rows of buildings: far ones pale, near ones dark with lit windows.
    for (int row = 0; row < 2; ++row) {
        // Rows start left of the picture so that its edge cuts through a building rather than
        // showing a gap.
        float x = row == 0 ? -10.0f : -30.0f;
        // The far row takes three seeds per building and holds at most 16 buildings, so it uses 11
        // to 58 at most and never meets the near row's seeds from 97 up.
        unsigned seed = row == 0 ? 11u : 97u;
        while (x < kW) {
            const float w = 38.0f + 40.0f * Noise(seed++);
            const float h = (row == 0 ? 90.0f : 60.0f) + (row == 0 ? 110.0f : 120.0f) * Noise(seed++);
            const Paint body = row == 0 ? Paint{0.36f, 0.36f, 0.50f, 1} : Paint{0.13f, 0.14f, 0.20f, 1};
            // The extra pixel below ground is covered by the street later and prevents a seam.
            c.Box(x, ground - h, x + w, ground + 1, 0, body);
            if (row == 1)
                for (float wy = ground - h + 10; wy < ground - 14; wy += 16)
                    for (float wx = x + 6; wx < x + w - 8; wx += 12)
                        if (Noise(seed++) > 0.35f)
                            c.Box(wx, wy, wx + 6, wy + 8, 1, {1.0f, 0.85f, 0.45f, 0.95f});
            // A step is at least 38 + 4 = 42 pixels, so the loop always ends.
            x += w + 4.0f + 10.0f * Noise(seed++);
        }
    }
    // The street: asphalt, kerb, lane marks.
    c.Box(0, ground, kW, kH, 0, {0.18f, 0.18f, 0.20f, 1});
    c.Box(0, ground, kW, ground + 8, 0, {0.62f, 0.62f, 0.60f, 1});
    for (float x = 10; x < kW; x += 80) c.Box(x, 318, x + 44, 326, 2, {0.95f, 0.92f, 0.70f, 1});
    // A street lamp.
    c.Segment({90, ground + 4}, {90, 180}, 5, {0.10f, 0.10f, 0.12f, 1});
    c.Segment({90, 180}, {116, 176}, 4, {0.10f, 0.10f, 0.12f, 1});
    c.Disc(118, 182, 7, {1.0f, 0.92f, 0.65f, 1});
}

void Airport(PixelCanvas& c) {
    const float ground = 210;
    Sky(c, {0.20f, 0.45f, 0.85f, 1}, {0.80f, 0.90f, 0.98f, 1}, ground);
    for (int i = 0; i < 4; ++i)
        c.Disc(80.0f + 150.0f * i + 30.0f * Noise(i), 60.0f + 30.0f * Noise(i + 9), 22, {1, 1, 1, 0.75f});
    c.Box(0, ground, kW, kH, 0, {0.42f, 0.62f, 0.32f, 1});
    // The runway in perspective, with its centre line and threshold bars.
    c.Polygon({{290, ground}, {350, ground}, {560, kH}, {80, kH}}, {0.26f, 0.26f, 0.28f, 1});
    // Squaring t squeezes the dashes together towards the horizon: the first is under 2 pixels
    // long and the sixth about 19, from y = 324 to 343. Their width grows too, from about 2 to 9
    // pixels.
    for (int i = 0; i < 6; ++i) {
        const float t0 = i / 6.0f + 0.04f, t1 = t0 + 0.07f;
        const float y0 = ground + (kH - ground) * t0 * t0, y1 = ground + (kH - ground) * t1 * t1;
        const float w0 = 1.0f + 4.0f * t0, w1 = 1.0f + 4.0f * t1;
        c.Polygon({{320 - w0, y0}, {320 + w0, y0}, {320 + w1, y1}, {320 - w1, y1}}, {1, 1, 1, 0.95f});
    }
    // Three bars on each side, 34 apart; skipping 0 leaves the middle free for the centre line.
    for (int i = -3; i <= 3; ++i)
        if (i != 0)
            c.Box(320.0f + i * 34.0f - 10.0f, kH - 22, 320.0f + i * 34.0f + 10.0f, kH - 6, 1,
                  {1, 1, 1, 0.95f});
    // Terminal and tower.
    c.Box(390, ground - 40, 600, ground + 2, 2, {0.80f, 0.82f, 0.86f, 1});
    c.Box(392, ground - 34, 598, ground - 18, 0, {0.30f, 0.50f, 0.70f, 1});
    c.Box(80, ground - 110, 100, ground + 2, 0, {0.75f, 0.76f, 0.80f, 1});
    c.Box(66, ground - 130, 114, ground - 104, 6, {0.30f, 0.50f, 0.70f, 1});
    // An aeroplane climbing away.
    const Paint plane{0.95f, 0.96f, 0.98f, 1};
    c.Segment({180, 120}, {300, 80}, 12, plane);
    c.Polygon({{230, 100}, {262, 92}, {225, 130}, {208, 132}}, plane);
    c.Polygon({{286, 84}, {300, 80}, {304, 62}, {294, 64}}, plane);
    // The red tip has the fuselage's thickness and must be drawn after it to cover its rear end.
    c.Segment({182, 120}, {186, 118}, 12, {0.90f, 0.20f, 0.20f, 1});
}

void Mountain(PixelCanvas& c) {
    const float ground = 250;
    Sky(c, {0.35f, 0.55f, 0.85f, 1}, {0.90f, 0.88f, 0.80f, 1}, ground);
    const Paint far{0.45f, 0.50f, 0.62f, 1}, near{0.24f, 0.34f, 0.28f, 1}, snow{0.97f, 0.97f, 1.0f, 1};
    c.Polygon({{-20, ground}, {120, 90}, {210, 160}, {330, 60}, {470, 170}, {560, 110}, {680, ground}}, far);
    // Each snow cap starts at the exact point of a peak in the far range, so moving a peak means
    // moving its cap.
    c.Polygon({{120, 90}, {145, 122}, {128, 118}, {108, 126}, {96, 118}}, snow);
    c.Polygon({{330, 60}, {362, 100}, {340, 94}, {322, 106}, {300, 94}}, snow);
    c.Polygon({{560, 110}, {582, 132}, {566, 128}, {548, 134}, {540, 128}}, snow);
    // The near ridge stays at or above y = 250 and runs to the bottom, so it hides the far range's
    // flat base and serves as the ground.
    c.Polygon({{-20, kH}, {-20, 230}, {150, 190}, {300, 240}, {460, 200}, {680, 250}, {680, kH}}, near);
    // The winding road up the valley, with its centre line.
    std::vector<Point> road;
    for (int i = 0; i <= 40; ++i) {
        // t runs from 0 at the bottom edge to 1 at y = 215. The sideways swing shrinks with 1 - t
        // to suggest distance: at t = 0.3 the road is about 98 pixels right of centre, at y =
        // 316.5.
        const float t = i / 40.0f;
        road.push_back({320.0f + 140.0f * std::sin(t * 5.0f) * (1.0f - t), kH - (kH - 215.0f) * t});
    }
    for (std::size_t i = 1; i < road.size(); ++i) {
        const float t = static_cast<float>(i) / road.size();
        // The width falls from about 49 at the bottom to 5 at the far end.
        c.Segment(road[i - 1], road[i], 46.0f * (1.0f - t) + 4.0f, {0.22f, 0.22f, 0.24f, 1});
    }
    // Every third piece gets a dash. This is a separate pass because road pieces drawn later would
    // overlap the ends of earlier dashes.
    for (std::size_t i = 2; i < road.size(); i += 3) {
        const float t = static_cast<float>(i) / road.size();
        c.Segment(road[i - 1], road[i], 3.0f * (1.0f - t) + 0.5f, {0.95f, 0.90f, 0.55f, 1});
    }
    // Pines.
    for (int i = 0; i < 14; ++i) {
        const float x = 20.0f + 45.0f * i + 12.0f * Noise(i + 40), y = 250.0f + 90.0f * Noise(i + 70);
        // Trees lower in the picture count as nearer and are larger: s is 16 at y = 250 and would
        // be 32 at y = 340.
        const float s = 16.0f + 16.0f * (y - 250.0f) / 90.0f;
        // Keeps the middle clear for 76 to 92 pixels either side, depending on tree size. Noise is
        // indexed by i, so a skipped tree does not move the others.
        if (std::abs(x - 320.0f) < 60.0f + s) continue;
        c.Polygon({{x, y - 2.4f * s}, {x + s, y}, {x - s, y}}, {0.10f, 0.24f, 0.14f, 1});
    }
}

void Garage(PixelCanvas& c) {
    // Back wall with a roller door, a lit floor and the turntable with a car's silhouette on it.
    c.VerticalGradient({0.16f, 0.17f, 0.20f, 1}, {0.30f, 0.31f, 0.34f, 1}, 0, 230);
    c.Box(0, 230, kW, kH, 0, {0.22f, 0.23f, 0.25f, 1});
    c.Box(170, 40, 470, 230, 4, {0.42f, 0.44f, 0.48f, 1});
    for (float y = 48; y < 228; y += 14) c.Box(174, y, 466, y + 3, 0, {0.30f, 0.32f, 0.36f, 1});
    for (float x : {60.0f, 320.0f, 580.0f}) {
        c.Box(x - 40, 10, x + 40, 16, 3, {1.0f, 0.97f, 0.88f, 1});
        c.FillShape(
            x - 120, 16, x + 120, 230,
            [x](float px, float py) {
                // The beam widens from 30 either side at the lamp to about 116 at the floor, which
                // still fits the 120 allowed by the box. The low opacity keeps it a faint glow.
                const float half = 30.0f + (py - 16.0f) * 0.4f;
                return std::abs(px - x) - half;
            },
            Paint{1.0f, 0.97f, 0.88f, 0.06f});
    }
    c.FillShape(
        120, 250, 520, 350,
        [](float x, float y) {
            // The turntable is an ellipse with radii 200 and 46, covering y from 254 to 346, and
            // it must be drawn before the car.
            const float dx = (x - 320.0f) / 200.0f, dy = (y - 300.0f) / 46.0f;
            return (std::sqrt(dx * dx + dy * dy) - 1.0f) * 40.0f;
        },
        Paint{0.40f, 0.42f, 0.46f, 1});
    const Paint body{0.85f, 0.16f, 0.14f, 1}, glass{0.55f, 0.70f, 0.85f, 1}, tyre{0.05f, 0.05f, 0.06f, 1};
    c.Box(190, 246, 450, 296, 18, body);
    // The cabin reaches 2 pixels into the body so that no gap shows between them. The windows
    // leave 8 pixels between them as a pillar, and the wheels come last to overlap the body's
    // lower edge.
    c.Polygon({{250, 248}, {290, 206}, {380, 206}, {420, 248}}, body);
    c.Polygon({{262, 246}, {296, 214}, {330, 214}, {330, 246}}, glass);
    c.Polygon({{338, 246}, {338, 214}, {376, 214}, {404, 246}}, glass);
    for (float x : {250.0f, 392.0f}) {
        c.Disc(x, 296, 24, tyre);
        c.Disc(x, 296, 11, {0.70f, 0.72f, 0.76f, 1});
    }
    c.Box(434, 258, 450, 268, 3, {1.0f, 0.95f, 0.70f, 1});
}

void Parking(PixelCanvas& c) {
    c.VerticalGradient({0.28f, 0.50f, 0.82f, 1}, {0.78f, 0.86f, 0.95f, 1}, 0, 150);
    c.Box(0, 150, kW, kH, 0, {0.30f, 0.30f, 0.32f, 1});
    for (int i = 0; i < 9; ++i) {
        const float x = 40.0f + 70.0f * i;
        // The bay lines fan out from the centre: the one at x = 320 stays vertical, while the one
        // at x = 40 moves 168 pixels left to -128 at the bottom edge.
        c.Polygon({{x, 170}, {x + 4, 170}, {x + (x - 320.0f) * 0.6f + 6, kH}, {x + (x - 320.0f) * 0.6f, kH}},
                  {0.95f, 0.95f, 0.95f, 1});
    }
    for (int i = 0; i < 6; ++i) {
        // Here y is the foot of the cone, between 250 and 290, and the cone, its band and its base
        // are all placed from it.
        const float x = 60.0f + 105.0f * i, y = 250.0f + 40.0f * Noise(i + 5);
        c.Polygon({{x, y - 40}, {x + 16, y}, {x - 16, y}}, {1.0f, 0.45f, 0.05f, 1});
        c.Box(x - 10, y - 24, x + 10, y - 18, 1, {1, 1, 1, 1});
        c.Box(x - 20, y, x + 20, y + 5, 2, {0.9f, 0.35f, 0.05f, 1});
    }
}

}  // namespace

std::optional<SpriteImage> LoadingPicture(std::string_view map) {
    PixelCanvas canvas(kW, kH);
    // Names must match exactly, including case. Any other name, an empty one included, returns no
    // picture rather than a blank one, so callers must check the result.
    if (map == "city")
        City(canvas);
    else if (map == "airport")
        Airport(canvas);
    else if (map == "mountain")
        Mountain(canvas);
    else if (map == "garage")
        Garage(canvas);
    else if (map == "parking")
        Parking(canvas);
    else
        return std::nullopt;
    return canvas.Take();
}

}  // namespace frontend::art
