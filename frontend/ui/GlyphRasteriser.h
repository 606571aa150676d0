#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/art/PixelCanvas.h"

namespace frontend {

/// Renders lines of text into coverage masks with TrueType fonts on the CPU (no GL, no ImGui). Each code
/// point is drawn with the first added face that has it; texts are drawn in the order stored (Persian texts
/// are stored shaped and in visual order).
class GlyphRasteriser {
public:
    GlyphRasteriser();
    ~GlyphRasteriser();
    GlyphRasteriser(GlyphRasteriser&&) noexcept;
    GlyphRasteriser& operator=(GlyphRasteriser&&) noexcept;

    /// Adds the first readable font file of `candidates`; false when none could be loaded.
    bool AddFace(std::initializer_list<const char*> candidates);
    bool empty() const;
    /// Whether some face has a glyph for `codepoint`.
    bool Has(unsigned codepoint) const;

    /// The line's ink, cropped to its bounding box, at `emPixels` pixels per em. Empty when nothing has ink.
    GlyphMask RenderLine(std::string_view utf8, float emPixels) const;
    /// The line at the largest size whose ink fits `width` × `height` (at most `maxEm` per em).
    GlyphMask FitLine(std::string_view utf8, float width, float height, float maxEm = 1000.0f) const;

private:
    struct Face;
    std::vector<std::unique_ptr<Face>> faces_;
};

}  // namespace frontend
