/*
 * Finds the font files, adds them to the atlas at two sizes, and checks texts against the loaded
 * glyphs. Load must run before the atlas is built and MissingGlyphs after it; Pick chooses between
 * the two fonts Load stored.
 */
#include "frontend/ui/UiFonts.h"

#include <imgui.h>

#include <filesystem>

namespace frontend {
namespace {

constexpr float kSmallSize = 18.0f;
constexpr float kLargeSize = 36.0f;
// Noto Sans Arabic draws smaller than DejaVu at the same pixel size.
constexpr float kArabicScale = 1.7f;

// The first existing path wins, so system fonts come before the bundled ones, which are looked up
// from the working directory. The error code keeps an unreadable path from throwing; with no match
// the result is empty.
std::string FindFont(std::initializer_list<const char*> candidates) {
    std::error_code ec;
    for (const char* path : candidates)
        if (std::filesystem::is_regular_file(path, ec)) return path;
    return {};
}

}  // namespace

const ImWchar* UiFonts::GlyphRanges() {
    // Pairs of first and last code point, ended by zero. Static because ImGui keeps the pointer
    // and reads it when the atlas is built.
    static const ImWchar ranges[] = {0x20, 0xFF, 0x600, 0x6FF, 0xFB50, 0xFDFF, 0xFE70, 0xFEFF, 0};
    return ranges;
}

const ImWchar* UiFonts::ArabicGlyphRanges() {
    static const ImWchar ranges[] = {0x600, 0x6FF, 0xFB50, 0xFDFF, 0xFE70, 0xFEFF, 0};
    return ranges;
}

std::vector<std::string> UiFonts::Load(ImFontAtlas& atlas) {
    std::vector<std::string> problems;
    std::string latin =
        FindFont({"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "assets/fonts/DejaVuSans.ttf"});
    std::string arabic = FindFont({"/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf",
                                   "assets/fonts/NotoSansArabic-Regular.ttf"});
    auto add = [&](float size) -> ImFont* {
        ImFont* font = nullptr;
        if (!latin.empty()) {
            ImFontConfig config;
            config.OversampleH = 2;
            font = atlas.AddFontFromFileTTF(latin.c_str(), size, &config, GlyphRanges());
        }
        // Also reached when the file was found but gave no font, so the merge below has a font to
        // go into.
        if (!font) {
            ImFontConfig config;
            config.SizePixels = size;
            font = atlas.AddFontDefault(&config);
        }
        if (!arabic.empty()) {
            ImFontConfig merge;
            // Merging adds to the font added last, so the base font has to come first within each
            // call.
            merge.MergeMode = true;
            merge.OversampleH = 2;
            atlas.AddFontFromFileTTF(arabic.c_str(), size * kArabicScale, &merge, ArabicGlyphRanges());
        }
        return font;
    };
    if (latin.empty())
        problems.push_back("ui: DejaVu Sans not found (fonts-dejavu-core); Persian texts show boxes");
    if (arabic.empty()) problems.push_back("ui: Noto Sans Arabic not found (fonts-noto-core)");
    small_ = add(kSmallSize);
    large_ = add(kLargeSize);
    return problems;
}

ImFont* UiFonts::Pick(float pixelSize) const {
    if (!large_) return small_;
    // The limit is 22.5: text of 22 pixels uses the small font, 23 the large one.
    return pixelSize <= kSmallSize * 1.25f ? small_ : large_;
}

std::vector<unsigned> UiFonts::MissingGlyphs(std::string_view utf8) const {
    std::vector<unsigned> missing;
    // Before Load there are no glyphs, so every code point is reported, spaces included.
    if (!small_) return DecodeUtf8(utf8);
    for (unsigned c : DecodeUtf8(utf8)) {
        if (c == ' ' || c == '\n') continue;
        // ImWchar holds 16 bits here, so a larger code point would be cut to another character's
        // number: 0x1F600 would look up 0xF600.
        if (c > 0xFFFF || !small_->FindGlyphNoFallback(static_cast<ImWchar>(c))) missing.push_back(c);
    }
    return missing;
}

std::vector<unsigned> DecodeUtf8(std::string_view s) {
    std::vector<unsigned> out;
    for (std::size_t i = 0; i < s.size();) {
        auto b = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the length; 0 marks a stray continuation byte or an
        // invalid lead.
        int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + len > s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // Keeps the lead byte's payload bits. For D8 B3, 0xD8 & 0x1F is 0x18, and shifting in 0x33
        // gives 0x633.
        unsigned c = len == 1 ? b : b & (0x7F >> len);
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            auto n = static_cast<unsigned char>(s[i + k]);
            if ((n & 0xC0) != 0x80) ok = false;
            c = (c << 6) | (n & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            // Skips one byte only, so a good character after a broken sequence survives: C3 41
            // yields U+FFFD and then 'A'.
            ++i;
            continue;
        }
        out.push_back(c);
        i += len;
    }
    return out;
}

}  // namespace frontend
