#include <algorithm>
#include <cmath>
#include <cstdint>

#include "frontend/art/SpriteFamilies.h"

// The city's one picture: facades, shop fronts and doors in 128-pixel slots, and the colour cube the
// city's flat-coloured pieces sample. The city's builder maps its pieces onto the same layout (slots in
// order, a cell of a facade 32 pixels: one bay wide, one floor high, its window in the same place).
namespace frontend::art {
namespace {

constexpr int kSize = 1024, kSlot = 128, kPerRow = 8, kCell = 32, kCubeTop = 7 * kSlot;

struct Rgb {
    float r, g, b;
    Rgb Scaled(float k) const { return {r * k, g * k, b * k}; }
    Rgb Mix(const Rgb& o, float t) const { return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t}; }
};

std::uint32_t Noise(int x, int y, int salt) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                      static_cast<std::uint32_t>(y) * 668265263u +
                      static_cast<std::uint32_t>(salt) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}
float Unit(std::uint32_t h) {
    return static_cast<float>(h & 0xFFFF) / 65535.0f;
}

// Drawing into one slot, coordinates inside it (x right, y down, 0..127).
class Slot {
public:
    Slot(SpriteImage& image, int index)
        : image_(image), left_((index % kPerRow) * kSlot), top_((index / kPerRow) * kSlot) {}

    void Set(int x, int y, const Rgb& c) {
        if (x < 0 || y < 0 || x >= kSlot || y >= kSlot) return;
        std::uint8_t* p = &image_.pixels[(static_cast<std::size_t>(top_ + y) * kSize + left_ + x) * 4];
        p[0] = Byte(c.r);
        p[1] = Byte(c.g);
        p[2] = Byte(c.b);
        p[3] = 255;
    }
    // Fills [x0, x1) × [y0, y1), each pixel a little lighter or darker (`grain`).
    void Rect(int x0, int y0, int x1, int y1, const Rgb& c, float grain = 0.0f) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                Set(x, y,
                    grain > 0.0f ? c.Scaled(1.0f + (Unit(Noise(x + left_, y + top_, 7)) - 0.5f) * grain) : c);
    }
    // A vertical gradient from `top` to `bottom` colour over [y0, y1).
    void Gradient(int x0, int y0, int x1, int y1, const Rgb& top, const Rgb& bottom) {
        for (int y = y0; y < y1; ++y) {
            const float t = y1 - y0 > 1 ? static_cast<float>(y - y0) / static_cast<float>(y1 - y0 - 1) : 0.0f;
            for (int x = x0; x < x1; ++x) Set(x, y, top.Mix(bottom, t));
        }
    }

private:
    static std::uint8_t Byte(float v) {
        return static_cast<std::uint8_t>(std::clamp(std::lround(v * 255.0f), 0L, 255L));
    }
    SpriteImage& image_;
    int left_, top_;
};

// The window of a facade cell (cell origin cx, cy): a bay's 0.22..0.78 across, a floor's 0.3..0.82 up.
constexpr int kWinLeft = 7, kWinRight = 25, kWinTop = 6, kWinBottom = 22;

struct FacadeStyle {
    Rgb wall;
    Rgb frame;
    Rgb glassTop, glassBottom;
    enum Finish { Brick, Plaster, Concrete, Glass } finish;
    bool shutters = false;
    bool balconies = false;
    Rgb accent{0, 0, 0};
};

void Glass(Slot& s, int x0, int y0, int x1, int y1, const FacadeStyle& f, int salt) {
    s.Gradient(x0, y0, x1, y1, f.glassTop, f.glassBottom);
    // A pale reflection streak, and sometimes a curtain.
    for (int y = y0; y < y1; ++y) {
        const int sx = x0 + (y - y0) / 2 + 2;
        if (sx < x1 - 1) s.Set(sx, y, f.glassTop.Mix({0.85f, 0.9f, 0.95f}, 0.35f));
    }
    if (Noise(x0, y0, salt) % 3 == 0) s.Rect(x0, y0, x0 + (x1 - x0) / 3, y1, {0.72f, 0.66f, 0.5f});
}

void Facade(SpriteImage& image, int index, const FacadeStyle& f) {
    Slot s(image, index);
    s.Rect(0, 0, kSlot, kSlot, f.wall, f.finish == FacadeStyle::Glass ? 0.04f : 0.12f);
    if (f.finish == FacadeStyle::Brick)
        for (int y = 0; y < kSlot; y += 3) {
            s.Rect(0, y, kSlot, y + 1, f.wall.Mix({0.8f, 0.78f, 0.72f}, 0.45f));
            for (int x = ((y / 3) % 2) * 4; x < kSlot; x += 8)
                s.Set(x, y + 1, f.wall.Mix({0.8f, 0.78f, 0.72f}, 0.4f));
        }
    for (int fy = 0; fy < 4; ++fy)
        for (int bx = 0; bx < 4; ++bx) {
            const int cx = bx * kCell, cy = fy * kCell;
            switch (f.finish) {
                case FacadeStyle::Concrete:
                    // Panel joints and a band of window right across the bay.
                    s.Rect(cx, cy + kCell - 1, cx + kCell, cy + kCell, f.wall.Scaled(0.8f));
                    s.Rect(cx + kCell - 1, cy, cx + kCell, cy + kCell, f.wall.Scaled(0.85f));
                    s.Rect(cx + 3, cy + kWinTop - 1, cx + 29, cy + kWinBottom + 1, f.frame);
                    Glass(s, cx + 4, cy + kWinTop, cx + 28, cy + kWinBottom, f, index);
                    s.Rect(cx + 15, cy + kWinTop, cx + 16, cy + kWinBottom, f.frame);
                    break;
                case FacadeStyle::Glass:
                    // A curtain wall: mullions every half bay, a spandrel band at each floor.
                    Glass(s, cx, cy, cx + kCell, cy + kCell, f, index);
                    s.Rect(cx, cy + 25, cx + kCell, cy + 29, f.frame.Mix(f.glassBottom, 0.3f));
                    s.Rect(cx, cy, cx + 1, cy + kCell, f.frame);
                    s.Rect(cx + 16, cy, cx + 17, cy + kCell, f.frame);
                    s.Rect(cx, cy + 29, cx + kCell, cy + 30, f.frame);
                    break;
                default:
                    s.Rect(cx + kWinLeft - 1, cy + kWinTop - 1, cx + kWinRight + 1, cy + kWinBottom + 1,
                           f.frame);
                    Glass(s, cx + kWinLeft, cy + kWinTop, cx + kWinRight, cy + kWinBottom, f,
                          index + bx * 5 + fy);
                    s.Rect(cx + 15, cy + kWinTop, cx + 17, cy + kWinBottom, f.frame);
                    // The sill, and the lintel's shadow.
                    s.Rect(cx + kWinLeft - 2, cy + kWinBottom + 1, cx + kWinRight + 2, cy + kWinBottom + 3,
                           f.frame.Scaled(0.92f));
                    s.Rect(cx + kWinLeft - 1, cy + kWinTop - 3, cx + kWinRight + 1, cy + kWinTop - 1,
                           f.wall.Scaled(0.8f));
                    if (f.shutters) {
                        s.Rect(cx + 2, cy + kWinTop - 1, cx + kWinLeft - 1, cy + kWinBottom + 1, f.accent,
                               0.1f);
                        s.Rect(cx + kWinRight + 1, cy + kWinTop - 1, cx + 30, cy + kWinBottom + 1, f.accent,
                               0.1f);
                    }
                    if (f.balconies && (bx % 2 == 1)) {
                        s.Rect(cx + 3, cy + 17, cx + 29, cy + 18, f.accent.Scaled(1.2f));
                        for (int x = cx + 3; x < cx + 29; x += 3)
                            s.Rect(x, cy + 18, x + 1, cy + 25, f.accent);
                        s.Rect(cx + 3, cy + 25, cx + 29, cy + 27, f.wall.Scaled(0.7f));
                    }
                    break;
            }
        }
    // A string course between the floors of the older fronts.
    if (f.finish == FacadeStyle::Plaster || f.finish == FacadeStyle::Brick)
        for (int fy = 0; fy < 4; ++fy) s.Rect(0, fy * kCell, kSlot, fy * kCell + 1, f.wall.Scaled(0.86f));
}

// Four shops side by side, one storey: sign boards above, display windows and doors below.
void ShopFronts(SpriteImage& image, int index, int variant) {
    Slot s(image, index);
    static const Rgb kSigns[] = {{0.75f, 0.12f, 0.1f}, {0.12f, 0.35f, 0.65f}, {0.12f, 0.5f, 0.25f},
                                 {0.9f, 0.65f, 0.1f},  {0.45f, 0.15f, 0.5f},  {0.1f, 0.1f, 0.12f},
                                 {0.85f, 0.4f, 0.1f},  {0.15f, 0.55f, 0.6f}};
    const Rgb pier = variant == 1   ? Rgb{0.86f, 0.84f, 0.8f}
                     : variant == 2 ? Rgb{0.35f, 0.32f, 0.3f}
                                    : Rgb{0.66f, 0.6f, 0.52f};
    s.Rect(0, 0, kSlot, kSlot, pier, 0.08f);
    // Rows from the top: sign board 6..40 (the storey's top 0.95..0.6 of its height), windows 51..120.
    for (int k = 0; k < 4; ++k) {
        const int x0 = k * kCell;
        const Rgb sign = kSigns[(k + variant * 3) % 8];
        s.Rect(x0 + 1, 6, x0 + 31, 40, sign, 0.05f);
        // Lettering: pale blocks of different lengths on the board.
        const std::uint32_t h = Noise(k, variant, 41);
        int x = x0 + 4 + static_cast<int>(h % 4);
        for (int w = 0; w < 4 && x < x0 + 27; ++w) {
            const int len = 2 + static_cast<int>((h >> (w * 3)) % 5);
            s.Rect(x, 17, std::min(x + len, x0 + 28), 28, {0.96f, 0.94f, 0.88f});
            x += len + 2;
        }
        // A striped awning over some windows.
        if ((h >> 12) % 2 == 0)
            for (int ax = x0 + 1; ax < x0 + 31; ++ax)
                s.Rect(ax, 41, ax + 1, 49, ((ax / 3) % 2) ? Rgb{0.95f, 0.95f, 0.9f} : sign);
        // The display window with goods in it, the door beside it.
        const bool doorLeft = (h >> 14) % 2 == 0;
        const int wx0 = doorLeft ? x0 + 11 : x0 + 2, wx1 = doorLeft ? x0 + 30 : x0 + 21;
        s.Gradient(wx0, 51, wx1, 120, {0.3f, 0.36f, 0.42f}, {0.12f, 0.14f, 0.17f});
        for (int g = 0; g < 4; ++g) {
            const std::uint32_t q = Noise(k, g, variant + 9);
            const int gx =
                wx0 + 1 + static_cast<int>(q % static_cast<std::uint32_t>(std::max(1, wx1 - wx0 - 6)));
            const int gh = 8 + static_cast<int>((q >> 8) % 20);
            s.Rect(gx, 118 - gh, gx + 4, 118, kSigns[(q >> 16) % 8].Mix({0.9f, 0.9f, 0.85f}, 0.3f));
        }
        s.Rect(wx0, 84, wx1, 85, pier.Scaled(0.7f));
        const int dx0 = doorLeft ? x0 + 2 : x0 + 22, dx1 = dx0 + 8;
        s.Rect(dx0, 58, dx1, 128, {0.2f, 0.16f, 0.12f});
        s.Gradient(dx0 + 1, 60, dx1 - 1, 110, {0.35f, 0.4f, 0.45f}, {0.18f, 0.2f, 0.23f});
        s.Rect(x0 + 1, 120, x0 + 31, 128, pier.Scaled(0.75f));
    }
}

// A wall with two big doors across its bottom two floors and a row of windows above.
void DoorWall(SpriteImage& image, int index, const Rgb& wall, const Rgb& door, bool corrugated) {
    Slot s(image, index);
    s.Rect(0, 0, kSlot, kSlot, wall, 0.08f);
    if (corrugated)
        for (int x = 0; x < kSlot; x += 3) s.Rect(x, 0, x + 1, kSlot, wall.Scaled(0.82f));
    // The third floor from the bottom (rows 32..63): a band of small windows.
    for (int bx = 0; bx < 4; ++bx) {
        const int cx = bx * kCell;
        s.Rect(cx + kWinLeft - 1, 32 + 8, cx + kWinRight + 1, 32 + 20, wall.Scaled(0.6f));
        s.Gradient(cx + kWinLeft, 32 + 9, cx + kWinRight, 32 + 19, {0.4f, 0.48f, 0.55f},
                   {0.18f, 0.2f, 0.25f});
    }
    s.Rect(0, 0, kSlot, 2, wall.Scaled(0.7f));
    // The doors: slats, a frame, a dark gap at the foot.
    for (int d = 0; d < 2; ++d) {
        const int x0 = d * 64 + 5, x1 = d * 64 + 59;
        s.Rect(x0 - 2, 68, x1 + 2, 128, wall.Scaled(0.55f));
        for (int y = 70; y < 127; ++y) s.Rect(x0, y, x1, y + 1, door.Scaled(y % 4 == 0 ? 0.78f : 1.0f));
        s.Rect(x0, 125, x1, 128, {0.08f, 0.08f, 0.08f});
        // Warning stripes on the frame's foot.
        for (int y = 100; y < 128; ++y) {
            const Rgb stripe = ((y / 4) % 2) ? Rgb{0.95f, 0.75f, 0.1f} : Rgb{0.1f, 0.1f, 0.1f};
            s.Set(x0 - 2, y, stripe);
            s.Set(x0 - 1, y, stripe);
            s.Set(x1, y, stripe);
            s.Set(x1 + 1, y, stripe);
        }
    }
}

}  // namespace

SpriteImage CityAtlas(float shade) {
    SpriteImage image;
    image.width = image.height = kSize;
    image.pixels.assign(static_cast<std::size_t>(kSize) * kSize * 4, 255);
    const Rgb darkGlass{0.22f, 0.3f, 0.4f}, deepGlass{0.08f, 0.1f, 0.14f};
    using F = FacadeStyle;
    // Slot order: brick0, brick1, plaster0..2, concrete0..1, glass0..1, shop0..2, garage doors, warehouse.
    Facade(image, 0, {{0.56f, 0.27f, 0.2f}, {0.9f, 0.88f, 0.82f}, darkGlass, deepGlass, F::Brick});
    Facade(image, 1, {{0.74f, 0.6f, 0.42f}, {0.35f, 0.3f, 0.26f}, darkGlass, deepGlass, F::Brick});
    Facade(image, 2,
           {{0.88f, 0.83f, 0.7f},
            {0.96f, 0.95f, 0.9f},
            darkGlass,
            deepGlass,
            F::Plaster,
            true,
            false,
            {0.22f, 0.42f, 0.3f}});
    Facade(image, 3,
           {{0.7f, 0.76f, 0.8f},
            {0.95f, 0.95f, 0.95f},
            darkGlass,
            deepGlass,
            F::Plaster,
            false,
            true,
            {0.3f, 0.32f, 0.35f}});
    Facade(image, 4,
           {{0.8f, 0.55f, 0.36f},
            {0.94f, 0.9f, 0.8f},
            darkGlass,
            deepGlass,
            F::Plaster,
            true,
            false,
            {0.45f, 0.25f, 0.15f}});
    Facade(image, 5,
           {{0.7f, 0.7f, 0.68f}, {0.3f, 0.32f, 0.34f}, {0.35f, 0.45f, 0.55f}, deepGlass, F::Concrete});
    Facade(image, 6,
           {{0.52f, 0.52f, 0.5f}, {0.2f, 0.2f, 0.22f}, {0.3f, 0.4f, 0.48f}, deepGlass, F::Concrete});
    Facade(
        image, 7,
        {{0.2f, 0.32f, 0.45f}, {0.75f, 0.78f, 0.8f}, {0.45f, 0.6f, 0.75f}, {0.12f, 0.2f, 0.32f}, F::Glass});
    Facade(image, 8,
           {{0.2f, 0.38f, 0.36f}, {0.2f, 0.22f, 0.22f}, {0.4f, 0.62f, 0.6f}, {0.1f, 0.22f, 0.22f}, F::Glass});
    for (int v = 0; v < 3; ++v) ShopFronts(image, 9 + v, v);
    DoorWall(image, 12, {0.9f, 0.9f, 0.88f}, {0.62f, 0.64f, 0.66f}, false);
    DoorWall(image, 13, {0.55f, 0.6f, 0.56f}, {0.78f, 0.62f, 0.2f}, true);
    // The colour cube: one texel per colour of 32 levels a channel.
    for (int row = 0; row < 128; ++row)
        for (int x = 0; x < 256; ++x) {
            const int r = x % 32, g = row % 32, b = x / 32 + 8 * (row / 32);
            std::uint8_t* p = &image.pixels[(static_cast<std::size_t>(kCubeTop + row) * kSize + x) * 4];
            p[0] = static_cast<std::uint8_t>(std::lround(r * 255.0 / 31.0));
            p[1] = static_cast<std::uint8_t>(std::lround(g * 255.0 / 31.0));
            p[2] = static_cast<std::uint8_t>(std::lround(b * 255.0 / 31.0));
        }
    if (shade < 1.0f)
        for (std::size_t i = 0; i < image.pixels.size(); i += 4)
            for (int c = 0; c < 3; ++c)
                image.pixels[i + c] =
                    static_cast<std::uint8_t>(std::lround(image.pixels[i + c] * std::max(shade, 0.0f)));
    return image;
}

}  // namespace frontend::art
