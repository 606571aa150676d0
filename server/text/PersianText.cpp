/*
 * Converts text one line at a time with FriBidi: decode to code points, find the embedding levels,
 * join and shape the letters, reorder, then encode to UTF-8 again. Shaping comes before reordering
 * because a letter's form depends on its neighbours in logical order. When a FriBidi step reports
 * failure, the line is returned unconverted.
 */
#include "server/text/PersianText.h"

#include <fribidi.h>

#include <vector>

namespace vornik::server {
namespace {

std::string VisualLine(std::string_view line) {
    if (line.empty()) return {};
    // A code point takes at least one byte of UTF-8, so the byte count is enough room.
    std::vector<FriBidiChar> logical(line.size() + 1);
    FriBidiStrIndex length = fribidi_charset_to_unicode(
        FRIBIDI_CHAR_SET_UTF8, line.data(), static_cast<FriBidiStrIndex>(line.size()), logical.data());
    if (length <= 0) return std::string(line);

    std::vector<FriBidiCharType> types(length);
    std::vector<FriBidiBracketType> brackets(length);
    std::vector<FriBidiLevel> levels(length);
    std::vector<FriBidiArabicProp> joining(length);
    fribidi_get_bidi_types(logical.data(), length, types.data());
    fribidi_get_bracket_types(logical.data(), length, types.data(), brackets.data());
    // The direction is fixed, so a line that starts with Latin letters or digits is still laid out
    // from the right.
    FriBidiParType direction = FRIBIDI_PAR_RTL;
    if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction,
                                             levels.data()))
        return std::string(line);

    fribidi_get_joining_types(logical.data(), length, joining.data());
    fribidi_join_arabic(types.data(), length, levels.data(), joining.data());
    const FriBidiFlags flags = FRIBIDI_FLAGS_DEFAULT | FRIBIDI_FLAGS_ARABIC;
    std::vector<FriBidiChar> shaped(logical.begin(), logical.begin() + length);
    fribidi_shape(flags, levels.data(), length, joining.data(), shaped.data());
    if (!fribidi_reorder_line(flags, types.data(), length, 0, direction, levels.data(), shaped.data(),
                              nullptr))
        return std::string(line);

    // Ligatures leave zero-width markers behind; drop them.
    std::vector<FriBidiChar> kept;
    // The joiner and non-joiner have already had their effect on the letter shapes, so removing
    // them here leaves the forms unchanged.
    kept.reserve(length);
    for (FriBidiStrIndex i = 0; i < length; ++i)
        if (shaped[i] != 0xFEFF && shaped[i] != 0x200D && shaped[i] != 0x200C) kept.push_back(shaped[i]);

    // Room for four bytes per code point, the UTF-8 maximum, plus the terminating zero; resize
    // then trims to the bytes written.
    std::string out(kept.size() * 4 + 1, '\0');
    FriBidiStrIndex bytes = fribidi_unicode_to_charset(FRIBIDI_CHAR_SET_UTF8, kept.data(),
                                                       static_cast<FriBidiStrIndex>(kept.size()), out.data());
    out.resize(bytes);
    return out;
}

}  // namespace

std::string PersianText::ToVisual(std::string_view logical) {
    std::string out;
    size_t start = 0;
    for (;;) {
        size_t end = logical.find('\n', start);
        // Line breaks stay outside the reordering, so lines keep their order and empty ones
        // survive.
        out += VisualLine(
            logical.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        out += '\n';
        start = end + 1;
    }
    return out;
}

}  // namespace vornik::server
