/*
 * Lays out a line of text glyph by glyph and merges the glyph bitmaps into one coverage mask
 * cropped to the ink. Faces are tried in the order they were added, so AddFace calls set the
 * priority. RenderLine first places all glyphs to learn the bounding box, then rasterises them
 * into it; FitLine calls it repeatedly to find a size.
 */
#include "frontend/ui/GlyphRasteriser.h"

#include <stb_truetype.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <fstream>
#include <iterator>

#include "frontend/ui/UiFonts.h"

namespace frontend {

// stbtt_InitFont keeps a pointer to the font bytes instead of a copy, so `data` must live as long
// as `info` and stay unchanged.
struct GlyphRasteriser::Face {
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
};

GlyphRasteriser::GlyphRasteriser() = default;
GlyphRasteriser::~GlyphRasteriser() = default;
GlyphRasteriser::GlyphRasteriser(GlyphRasteriser&&) noexcept = default;
GlyphRasteriser& GlyphRasteriser::operator=(GlyphRasteriser&&) noexcept = default;

bool GlyphRasteriser::AddFace(std::initializer_list<const char*> candidates) {
    for (const char* path : candidates) {
        std::ifstream in(path, std::ios::binary);
        if (!in) continue;
        auto face = std::make_unique<Face>();
        face->data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (face->data.empty()) continue;
        // Index 0 takes the first font of a collection; a negative offset means the bytes are no
        // known font, and the next candidate is tried.
        int offset = stbtt_GetFontOffsetForIndex(face->data.data(), 0);
        if (offset < 0 || !stbtt_InitFont(&face->info, face->data.data(), offset)) continue;
        faces_.push_back(std::move(face));
        return true;
    }
    return false;
}

bool GlyphRasteriser::empty() const {
    return faces_.empty();
}

bool GlyphRasteriser::Has(unsigned codepoint) const {
    for (const auto& f : faces_)
        if (stbtt_FindGlyphIndex(&f->info, static_cast<int>(codepoint))) return true;
    return false;
}

// Code points that no face has are skipped without moving the pen. `y` grows downward from the
// baseline, so ink above it has negative rows.
GlyphMask GlyphRasteriser::RenderLine(std::string_view utf8, float emPixels) const {
    struct Placed {
        const Face* face;
        int glyph;
        float scale;
        int x0, y0, x1, y1;  // bitmap box, relative to the line's origin on the baseline
    };
    std::vector<Placed> placed;
    float pen = 0.0f;
    const Face* previousFace = nullptr;
    int previousGlyph = 0;
    for (unsigned c : DecodeUtf8(utf8)) {
        const Face* face = nullptr;
        int glyph = 0;
        // stb_truetype returns glyph 0 for a missing character, so the search goes on to the next
        // face.
        for (const auto& f : faces_)
            if ((glyph = stbtt_FindGlyphIndex(&f->info, static_cast<int>(c))) != 0) {
                face = f.get();
                break;
            }
        if (!face) {
            previousFace = nullptr;
            continue;
        }
        float scale = stbtt_ScaleForMappingEmToPixels(&face->info, emPixels);
        // Kerning pairs exist only within one font, so a change of face or a skipped character
        // drops it.
        if (face == previousFace) pen += scale * stbtt_GetGlyphKernAdvance(&face->info, previousGlyph, glyph);
        int advance = 0, bearing = 0;
        stbtt_GetGlyphHMetrics(&face->info, glyph, &advance, &bearing);
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        stbtt_GetGlyphBitmapBox(&face->info, glyph, scale, scale, &x0, &y0, &x1, &y1);
        // Only the drawn position is rounded; `pen` keeps its fraction, so errors don't add up
        // along the line. With the pen at 10.6 and a box starting at -1, the glyph begins at 11 -
        // 1 = 10.
        int ox = static_cast<int>(std::lround(pen));
        // A space has no box to draw but still advances the pen below.
        if (x1 > x0 && y1 > y0) placed.push_back({face, glyph, scale, ox + x0, y0, ox + x1, y1});
        pen += scale * advance;
        previousFace = face;
        previousGlyph = glyph;
    }
    GlyphMask mask;
    if (placed.empty()) return mask;
    int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN;
    for (const Placed& p : placed) {
        minX = std::min(minX, p.x0);
        minY = std::min(minY, p.y0);
        maxX = std::max(maxX, p.x1);
        maxY = std::max(maxY, p.y1);
    }
    mask.width = maxX - minX;
    mask.height = maxY - minY;
    mask.alpha.assign(static_cast<std::size_t>(mask.width) * mask.height, 0);
    std::vector<unsigned char> glyphBits;
    for (const Placed& p : placed) {
        int w = p.x1 - p.x0, h = p.y1 - p.y0;
        glyphBits.assign(static_cast<std::size_t>(w) * h, 0);
        stbtt_MakeGlyphBitmap(&p.face->info, glyphBits.data(), w, h, w, p.scale, p.scale, p.glyph);
        // Joined letters overlap: keep the stronger coverage.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Shifts the glyph into the cropped mask: with minY -12 and a glyph starting at
                // -8, its first row lands in mask row 4.
                std::uint8_t& d =
                    mask.alpha[static_cast<std::size_t>(p.y0 - minY + y) * mask.width + (p.x0 - minX + x)];
                d = std::max<std::uint8_t>(d, glyphBits[static_cast<std::size_t>(y) * w + x]);
            }
    }
    return mask;
}

// Measures the ink at a probe size and scales in proportion, since ink grows nearly linearly with
// the em. Ink of 400 × 80 at 100 pixels per em, fitted to 200 × 60, allows 50 by width and 75 by
// height, so 50 is tried first.
GlyphMask GlyphRasteriser::FitLine(std::string_view utf8, float width, float height, float maxEm) const {
    constexpr float kProbe = 100.0f;
    GlyphMask probe = RenderLine(utf8, kProbe);
    if (probe.width == 0 || probe.height == 0) return probe;
    float em = std::min({kProbe * width / probe.width, kProbe * height / probe.height, maxEm});
    // Rounding of the glyph boxes can overshoot by a pixel: shrink until it fits.
    for (int attempt = 0; attempt < 4; ++attempt, em *= 0.96f) {
        GlyphMask mask = RenderLine(utf8, em);
        if (mask.width <= std::ceil(width) && mask.height <= std::ceil(height)) return mask;
    }
    // After four misses the size is 0.96^4, about 85% of the first guess, and this result is
    // returned without another check.
    return RenderLine(utf8, em);
}

}  // namespace frontend
