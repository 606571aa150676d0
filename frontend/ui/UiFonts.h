#pragma once

#include <string>
#include <string_view>
#include <vector>

struct ImFont;
struct ImFontAtlas;

namespace frontend {

/// The fonts of the UI in ImGui's atlas: DejaVu Sans (Latin and the Arabic presentation forms), with
/// Noto Sans Arabic merged in for anything DejaVu lacks, at a small and a large pixel size.
/// Texts are drawn as stored: no shaping, no reordering.
class UiFonts {
public:
    /// The glyph ranges loaded: Latin-1, Arabic, Arabic Presentation Forms A and B.
    static const unsigned short* GlyphRanges();
    /// The ranges taken from Noto Sans Arabic: the Arabic blocks only, so that Latin letters, digits and
    /// punctuation ("<", ">", brackets) always come from DejaVu Sans whatever the merge order.
    static const unsigned short* ArabicGlyphRanges();

    /// Adds the fonts to the atlas (before it is built); problems (a missing font file) are returned as
    /// log lines and ImGui's own font stands in.
    std::vector<std::string> Load(ImFontAtlas& atlas);
    /// The font to draw text of `pixelSize` with (the smallest loaded size not much below it).
    ImFont* Pick(float pixelSize) const;
    ImFont* small() const { return small_; }
    /// Code points of `utf8` that none of the loaded fonts has a glyph for (after the atlas is built).
    std::vector<unsigned> MissingGlyphs(std::string_view utf8) const;

private:
    ImFont* small_ = nullptr;
    ImFont* large_ = nullptr;
};

/// Decodes UTF-8 into code points; malformed bytes become U+FFFD.
std::vector<unsigned> DecodeUtf8(std::string_view utf8);

}  // namespace frontend
