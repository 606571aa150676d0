/*
 * Maps a picture name to drawn pixels. Generate tries each name family in turn, parses the variant
 * number or the rest of the name, and hands it to the matching generator together with the two
 * font sets loaded by the constructor. The parsing helpers bound every variant number, so
 * generators can index their tables with it directly. The functions in the art namespace are small
 * tools for placing text, hashing names and building polygons.
 */
#include "frontend/art/SpriteArt.h"

#include <cmath>

#include "frontend/art/SpriteFamilies.h"

namespace frontend {
namespace {

// "<prefix><digits>" with exactly `width` digits and a value below `count`.
std::optional<int> Numbered(std::string_view name, std::string_view prefix, int width, int count) {
    // The length must match exactly, so "pelak/digit7" passes and "pelak/digit07" does not; this
    // also guards the substr below.
    if (name.size() != prefix.size() + static_cast<std::size_t>(width) ||
        name.substr(0, prefix.size()) != prefix)
        return std::nullopt;
    int value = 0;
    for (char c : name.substr(prefix.size())) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value >= count) return std::nullopt;
    return value;
}

// A list with a clear "none" picture at 0 and numbered variants from 1.
std::optional<int> ListEntry(std::string_view name, std::string_view folder, std::string_view stem,
                             int count) {
    if (name.substr(0, folder.size()) != folder) return std::nullopt;
    std::string_view rest = name.substr(folder.size());
    if (rest == "none") return 0;
    std::optional<int> n = Numbered(rest, stem, 2, count);
    // Refuses "00", leaving "none" as the only name for picture 0. With a count of 24,
    // "decals/decal07" gives 7 and "decals/decal24" gives nothing.
    if (n && *n == 0) return std::nullopt;
    return n;
}

// Accepts 1 to 64 ASCII letters, digits, underscores or hyphens, so dots, slashes and spaces are
// refused.
bool ValidMake(std::string_view make) {
    if (make.empty() || make.size() > 64) return false;
    for (char c : make)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
              c == '-'))
            return false;
    return true;
}

}  // namespace

SpriteArt::SpriteArt() {
    const char* dejavu[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                            "assets/fonts/DejaVuSans-Bold.ttf",
                            "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
    const char* noto[] = {"/usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf",
                          "assets/fonts/NotoSansArabic-Bold.ttf",
                          "/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf"};
    // Both sets get the same faces in opposite order; the order decides which font is preferred,
    // so keep it when adding a face.
    latin_.AddFace({dejavu[0], dejavu[1], dejavu[2]});
    latin_.AddFace({noto[0], noto[1], noto[2]});
    arabic_.AddFace({noto[0], noto[1], noto[2]});
    arabic_.AddFace({dejavu[0], dejavu[1], dejavu[2]});
}

std::optional<SpriteImage> SpriteArt::Generate(std::string_view name) const {
    // Holds references to the members, so it must not outlive this call.
    art::ArtFonts fonts{latin_, arabic_};
    // The condition tests whether a number was found, not its value, so "pelak/digit0" still
    // matches.
    if (auto n = Numbered(name, "pelak/digit", 1, art::kPlateDigits)) return art::PlateDigit(*n, fonts);
    if (auto n = Numbered(name, "pelak/letter", 2, art::kPlateLetters)) return art::PlateLetter(*n, fonts);
    if (auto n = Numbered(name, "pelak/frame", 1, art::kPlateFrames)) return art::PlateFrame(*n);
    if (auto n = ListEntry(name, "decals/", "decal", art::kDecals)) return art::Decal(*n, fonts);
    if (auto n = ListEntry(name, "emoji/", "figure", art::kFigures)) return art::Figure(*n);
    if (auto n = ListEntry(name, "stickers/", "sticker", art::kStickers)) return art::Sticker(*n, fonts);
    // From here a matching prefix settles the outcome: the generator's own nullopt is returned and
    // no later family is tried.
    if (name.substr(0, 9) == "cubemaps/") return art::Environment(name.substr(9));
    if (name.substr(0, 3) == "ui/") return art::UiIcon(name.substr(3));
    if (name == "city/atlas") return art::CityAtlas();
    if (name == "city/atlas-night") return art::CityAtlas(art::kCityNightShade);
    constexpr std::string_view kLoading = "loading/";
    // The strict comparison demands at least one character between folder and extension, so
    // "loading/.png" is refused.
    if (name.size() > kLoading.size() + 4 && name.substr(0, kLoading.size()) == kLoading &&
        name.substr(name.size() - 4) == ".png")
        return art::LoadingPicture(name.substr(kLoading.size(), name.size() - kLoading.size() - 4));
    constexpr std::string_view kLogo = "logos/", kPng = ".png";
    if (name.size() > kLogo.size() + kPng.size() && name.substr(0, kLogo.size()) == kLogo &&
        name.substr(name.size() - kPng.size()) == kPng) {
        std::string_view make = name.substr(kLogo.size(), name.size() - kLogo.size() - kPng.size());
        // A refused make falls through to the final nullopt.
        if (ValidMake(make)) return art::Logo(make, fonts);
    }
    return std::nullopt;
}

namespace art {

void MaskCentred(PixelCanvas& canvas, const GlyphMask& mask, float cx, float cy, const Paint& paint) {
    // Masks land on whole pixels: a width of 21 centred on 128 starts at 117.5, which rounds to
    // 118.
    canvas.Mask(mask, static_cast<int>(std::lround(cx - mask.width * 0.5f)),
                static_cast<int>(std::lround(cy - mask.height * 0.5f)), paint);
}

unsigned NameHash(std::string_view name) {
    unsigned h = 2166136261u;
    for (char c : name) {
        // The cast gives bytes above 127 the same value whether char is signed or not, so hashes
        // agree across platforms.
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return h;
}

std::vector<Point> StarPoints(float cx, float cy, float outer, float inner, int points, float turn) {
    std::vector<Point> v;
    for (int i = 0; i < points * 2; ++i) {
        // The quarter turn back puts the first outer point at the top, since y grows downwards.
        // Outer and inner points alternate, 36 degrees apart for a five-pointed star.
        float angle = turn - 1.5707963f + 3.14159265f * i / points;
        float r = i % 2 == 0 ? outer : inner;
        v.push_back({cx + r * std::cos(angle), cy + r * std::sin(angle)});
    }
    return v;
}

std::vector<Point> HeartPoints(float cx, float cy, float size) {
    std::vector<Point> v;
    for (int i = 0; i < 64; ++i) {
        float t = 6.2831853f * i / 64;
        float x = 16 * std::pow(std::sin(t), 3.0f);
        float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        // The curve is 32 units wide and its tip lies 17 below the origin, so dividing by 34 puts
        // the tip size / 2 under cy. The minus sign turns the curve upright for a downward y axis.
        v.push_back({cx + x * size / 34.0f, cy - y * size / 34.0f});
    }
    return v;
}

}  // namespace art
}  // namespace frontend
