#pragma once

#include <optional>
#include <string_view>

#include "frontend/art/PixelCanvas.h"
#include "frontend/ui/GlyphRasteriser.h"

// The generators behind SpriteArt, one family per source file. Indices are the variant numbers of the
// names (decal01 → 1); 0 is the clear "none" picture where a list has one.
namespace frontend::art {

/// The fonts the generators letter with.
struct ArtFonts {
    const GlyphRasteriser& latin;
    const GlyphRasteriser& arabic;
};

inline constexpr int kPlateDigits = 10, kPlateLetters = 15, kPlateFrames = 4;
inline constexpr int kDecals = 24, kFigures = 11, kStickers = 20;

SpriteImage PlateDigit(int digit, const ArtFonts& fonts);
SpriteImage PlateLetter(int index, const ArtFonts& fonts);
SpriteImage PlateFrame(int index);
SpriteImage Decal(int index, const ArtFonts& fonts);
SpriteImage Figure(int index);
SpriteImage Sticker(int index, const ArtFonts& fonts);
/// A maker's badge; `make` is the name between "logos/" and ".png".
SpriteImage Logo(std::string_view make, const ArtFonts& fonts);
std::optional<SpriteImage> Environment(std::string_view name);
/// The loading panel's picture of a map (garage, city, airport, mountain, parking); 640×360, opaque.
std::optional<SpriteImage> LoadingPicture(std::string_view map);
std::optional<SpriteImage> UiIcon(std::string_view name);
/// The city's picture "city/atlas": facades, shop fronts and doors in 128-pixel slots of a 1024-pixel
/// square, and the colour cube its flat-coloured pieces sample (opaque); every colour times `shade`.
SpriteImage CityAtlas(float shade = 1.0f);
/// How much darker the city's night picture is (the city darkens its plain-coloured pieces as much).
inline constexpr float kCityNightShade = 0.42f;

/// Blends `mask` centred on (cx, cy).
void MaskCentred(PixelCanvas& canvas, const GlyphMask& mask, float cx, float cy, const Paint& paint);
/// A stable hash of a name (FNV-1a), for colours and shapes derived from it.
unsigned NameHash(std::string_view name);
/// A five-pointed star (or `points`-pointed) as a polygon.
std::vector<Point> StarPoints(float cx, float cy, float outer, float inner, int points = 5,
                              float turn = 0.0f);
/// A heart shape as a polygon.
std::vector<Point> HeartPoints(float cx, float cy, float size);

}  // namespace frontend::art
