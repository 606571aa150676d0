// Plate characters and plate boards.
#include <algorithm>
#include <string>

#include "frontend/art/SpriteFamilies.h"

namespace frontend::art {
namespace {

// The ink box leaves at least 5 pixels free at each side of the cell and 8 above and below.
constexpr int kCellW = 64, kCellH = 96;
constexpr float kInkW = 54, kInkH = 80;
const Paint kInk{1, 1, 1, 1};

// Persian digits ۰..۹.
std::string PersianDigit(int d) {
    // The second byte runs from 0xB0 to 0xB9, the UTF-8 tail of U+06F0 to U+06F9, so d must stay
    // within 0 to 9.
    return std::string("\xDB") + static_cast<char>(0xB0 + d);
}

// The plate letters, isolated forms.
const char* const kLetters[kPlateLetters] = {"\xD8\xA8", "\xD8\xAC", "\xD8\xAF", "\xD8\xB3", "\xD8\xB5",
                                             "\xD8\xB7", "\xD9\x82", "\xD9\x84", "\xD9\x85", "\xD9\x86",
                                             "\xD9\x88", "\xD9\x87", "\xDB\x8C", "\xD8\xAA", "\xD8\xB9"};

// One size for every character of a set, so a plate's characters line up; each is centred in its cell.
SpriteImage CharacterCell(const GlyphRasteriser& font, const std::vector<std::string>& set, int index) {
    constexpr float kProbe = 100.0f;
    // Starting at 1 avoids dividing by zero when nothing in the set renders.
    int maxW = 1, maxH = 1;
    for (const std::string& s : set) {
        GlyphMask m = font.RenderLine(s, kProbe);
        maxW = std::max(maxW, m.width);
        maxH = std::max(maxH, m.height);
    }
    // The tighter of the two ratios wins, so the widest and the tallest character both fit. If the
    // probe gives 60 by 100, the ratios are 0.9 and 0.8, and the size becomes 80.
    float em = kProbe * std::min(kInkW / maxW, kInkH / maxH);
    PixelCanvas canvas(kCellW, kCellH);
    MaskCentred(canvas, font.RenderLine(set[static_cast<std::size_t>(index)], em), kCellW * 0.5f,
                kCellH * 0.5f, kInk);
    return canvas.Take();
}

// Seven segments, for a machine without the fonts.
SpriteImage SegmentDigit(int d) {
    static const unsigned char kSegments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    PixelCanvas canvas(kCellW, kCellH);
    const float l = 14, r = 50, t = 12, m = 48, b = 84, w = 9;
    // Bit s of a kSegments entry switches on ends[s], so the two tables must keep the same order.
    const Point ends[7][2] = {{{l, t}, {r, t}}, {{r, t}, {r, m}}, {{r, m}, {r, b}}, {{l, b}, {r, b}},
                              {{l, m}, {l, b}}, {{l, t}, {l, m}}, {{l, m}, {r, m}}};
    for (int s = 0; s < 7; ++s)
        if (kSegments[d] & (1 << s)) canvas.Segment(ends[s][0], ends[s][1], w, kInk);
    // Zero alone gets a dot in the middle of the cell, at x halfway between l and r and y at m.
    if (d == 0) canvas.Disc(32, 48, 6, kInk);
    return canvas.Take();
}

SpriteImage ShapeLetter(int index) {
    PixelCanvas canvas(kCellW, kCellH);
    canvas.Ring(32, 40, 18, 8, kInk);
    // Cuts the ring down to its lower bowl. This has to come before the dots, since those at y =
    // 20 would be erased too.
    canvas.KeepAlpha([](float, float y) { return y > 42.0f ? 1.0f : 0.0f; });
    // The dot count repeats every 3 indices and the side every 2, so five neighbours in a row all
    // differ; the bars at 5 and 10 then tell the three groups of five apart. Index 7 gets two dots
    // above and the right bar.
    for (int i = 0; i <= index % 3; ++i) canvas.Disc(20.0f + 12.0f * i, index % 2 ? 20.0f : 84.0f, 5, kInk);
    if (index >= 5) canvas.Segment({50, 16}, {50, 56}, 8, kInk);
    if (index >= 10) canvas.Segment({14, 16}, {14, 56}, 8, kInk);
    return canvas.Take();
}

}  // namespace

SpriteImage PlateDigit(int digit, const ArtFonts& fonts) {
    if (!fonts.arabic.Has(0x6F0 + static_cast<unsigned>(digit))) return SegmentDigit(digit);
    std::vector<std::string> set;
    // All ten digits go in, though one is drawn, because CharacterCell derives the shared size
    // from the whole set.
    for (int d = 0; d < kPlateDigits; ++d) set.push_back(PersianDigit(d));
    return CharacterCell(fonts.arabic, set, digit);
}

SpriteImage PlateLetter(int index, const ArtFonts& fonts) {
    if (!fonts.arabic.Has(0x628)) return ShapeLetter(index);
    return CharacterCell(fonts.arabic, std::vector<std::string>(std::begin(kLetters), std::end(kLetters)),
                         index);
}

SpriteImage PlateFrame(int index) {
    struct Look {
        Paint board, border, strip;
    };
    static const Look kLooks[kPlateFrames] = {
        {{0.97f, 0.97f, 0.95f, 1}, {0.08f, 0.08f, 0.08f, 1}, {0.05f, 0.22f, 0.62f, 1}},  // private
        {{0.98f, 0.80f, 0.10f, 1}, {0.10f, 0.10f, 0.10f, 1}, {0.05f, 0.22f, 0.62f, 1}},  // taxi
        {{0.80f, 0.12f, 0.12f, 1}, {0.95f, 0.95f, 0.95f, 1}, {0.10f, 0.10f, 0.10f, 1}},  // government
        {{0.10f, 0.10f, 0.12f, 1}, {0.75f, 0.76f, 0.80f, 1}, {0.20f, 0.55f, 0.30f, 1}},  // sport
    };
    // The index is not checked here; Generate passes only values below kPlateFrames.
    const Look& look = kLooks[index];
    constexpr float W = 256, H = 56;
    PixelCanvas canvas(256, 56);
    // Painted from back to front: the board covers all but a 2.5 pixel rim of the border colour,
    // and the rounded corners stay clear outside it.
    canvas.Box(0.5f, 0.5f, W - 0.5f, H - 0.5f, 6, look.border);
    canvas.Box(3, 3, W - 3, H - 3, 4, look.board);
    // The blue strip on the left with the small flag and its caption lines.
    canvas.Box(3, 3, 30, H - 3, 3, look.strip);
    // The bands meet on whole pixels, so pixel centres lie half a pixel from the edge and get full
    // or no coverage, leaving no seam.
    canvas.Box(8, 8, 25, 12, 0, {0.10f, 0.60f, 0.25f, 1});
    canvas.Box(8, 12, 25, 16, 0, {1, 1, 1, 1});
    canvas.Box(8, 16, 25, 20, 0, {0.85f, 0.12f, 0.15f, 1});
    canvas.Box(8, 34, 25, 37, 1, {1, 1, 1, 0.9f});
    canvas.Box(8, 41, 25, 44, 1, {1, 1, 1, 0.9f});
    // The region box on the right.
    canvas.Segment({206, 6}, {206, H - 6}, 2.5f, look.border);
    canvas.Box(214, 8, 248, 14, 2, look.border.WithAlpha(0.35f));
    // Screw heads.
    for (float x : {44.0f, 190.0f}) {
        canvas.Disc(x, H * 0.5f, 3.2f, look.border.WithAlpha(0.6f));
        // The small highlight is shifted up and left of the head's centre, as if lit from there.
        canvas.Disc(x - 0.8f, H * 0.5f - 0.8f, 1.2f, {1, 1, 1, 0.5f});
    }
    return canvas.Take();
}

}  // namespace frontend::art
