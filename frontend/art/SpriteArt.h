#pragma once

#include <optional>
#include <string_view>

#include "frontend/art/PixelCanvas.h"
#include "frontend/ui/GlyphRasteriser.h"

namespace frontend {

/// Draws the pictures the content names, on the CPU, from the name alone (the game ships no image files):
///   pelak/digit0..9, pelak/letter00..14   plate characters (white on clear, tinted when drawn)
///   pelak/frame0..3                         plate boards
///   decals/none, decals/decal01..23         body decals (clear around the design)
///   emoji/none, emoji/figure01..10          dashboard figures
///   stickers/none, stickers/sticker01..19   rear-window stickers
///   cubemaps/garage|sky|city|sunset|night   environment gradients for the reflection term
///   logos/<make>.png                        maker badges (colour and shape from the name)
///   loading/garage|city|airport|mountain|parking.png   the loading panel's picture of each map
///   city/atlas, city/atlas-night            the city's facades, shop fronts, doors and colour cube (by day,
///                                           and darkened for the night)
///   ui/knob, ui/circle, ui/ring, ui/lock, ui/coin, ui/check, ui/star, ui/arrow-left, ui/arrow-right
/// Each variant of a list looks different from its neighbours. Letters and numbers are drawn with
/// DejaVu Sans Bold and Noto Sans Arabic Bold; without them, plain shapes stand in.
class SpriteArt {
public:
    SpriteArt();

    /// The picture for `name`; nullopt for a name no generator knows.
    std::optional<SpriteImage> Generate(std::string_view name) const;
    /// Whether the letter fonts were found.
    bool hasFonts() const { return !latin_.empty() && !arabic_.empty(); }

private:
    GlyphRasteriser latin_;   // Latin first, then Arabic (presentation forms come from DejaVu)
    GlyphRasteriser arabic_;  // Arabic letters and digits first
};

}  // namespace frontend
