/*
 * Turns logical-order UTF-8 text into the order and letter shapes in which it is drawn from left
 * to right. Text is split at newlines, and each line is decoded, given embedding levels, shaped,
 * reordered and encoded again. Lines that need no work, or for which FriBidi reports failure, come
 * back unchanged.
 */
#include "engine/text/BidiText.h"

#include <fribidi.h>

#include <algorithm>
#include <vector>

namespace engine {
namespace {

bool IsAscii(std::string_view text) {
    // The cast matters where char is signed: bytes from 0x80 up would be negative and pass the
    // test.
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Text made of presentation forms without base letters is already shaped and in visual order (the
// way the game stores its Persian texts): it is drawn as it is.
bool IsAlreadyVisual(const FriBidiChar* text, FriBidiStrIndex length) {
    bool shapedForms = false;
    for (FriBidiStrIndex i = 0; i < length; ++i) {
        FriBidiChar c = text[i];
        // One base Arabic letter means the line still needs shaping, even if presentation forms
        // occur as well.
        if (c >= 0x0600 && c <= 0x06FF) return false;
        // The range stops short of 0xFEFF, the zero-width marker, which is no letter form.
        if ((c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFE)) shapedForms = true;
    }
    return shapedForms;
}

std::string VisualLine(std::string_view line) {
    if (line.empty() || IsAscii(line)) return std::string(line);
    // UTF-8 uses at least one byte per character, so the byte count bounds the decoded length.
    std::vector<FriBidiChar> logical(line.size() + 1);
    FriBidiStrIndex length = fribidi_charset_to_unicode(
        FRIBIDI_CHAR_SET_UTF8, line.data(), static_cast<FriBidiStrIndex>(line.size()), logical.data());
    if (length <= 0 || IsAlreadyVisual(logical.data(), length)) return std::string(line);

    std::vector<FriBidiCharType> types(length);
    std::vector<FriBidiBracketType> brackets(length);
    std::vector<FriBidiLevel> levels(length);
    std::vector<FriBidiArabicProp> joining(length);
    fribidi_get_bidi_types(logical.data(), length, types.data());
    fribidi_get_bracket_types(logical.data(), length, types.data(), brackets.data());
    // The first strong character decides: a Persian name reads right to left, a Latin one left to right.
    FriBidiParType direction = FRIBIDI_PAR_ON;
    // Besides filling the levels, this replaces the neutral direction with the resolved one, which
    // the reordering below uses.
    if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction,
                                             levels.data()))
        return std::string(line);

    fribidi_get_joining_types(logical.data(), length, joining.data());
    // Joining depends on neighbours in logical order, so it and the shaping must come before the
    // reordering.
    fribidi_join_arabic(types.data(), length, levels.data(), joining.data());
    const FriBidiFlags flags = FRIBIDI_FLAGS_DEFAULT | FRIBIDI_FLAGS_ARABIC;
    std::vector<FriBidiChar> shaped(logical.begin(), logical.begin() + length);
    fribidi_shape(flags, levels.data(), length, joining.data(), shaped.data());
    if (!fribidi_reorder_line(flags, types.data(), length, 0, direction, levels.data(), shaped.data(),
                              nullptr))
        return std::string(line);

    // Ligatures leave zero-width markers behind, and the fonts draw no joiners: drop them.
    std::vector<FriBidiChar> kept;
    kept.reserve(static_cast<size_t>(length));
    for (FriBidiStrIndex i = 0; i < length; ++i)
        if (shaped[i] != 0xFEFF && shaped[i] != 0x200D && shaped[i] != 0x200C) kept.push_back(shaped[i]);

    // A character takes at most four bytes in UTF-8; the extra one leaves room for a terminator,
    // and the resize below trims the rest.
    std::string out(kept.size() * 4 + 1, '\0');
    FriBidiStrIndex bytes = fribidi_unicode_to_charset(FRIBIDI_CHAR_SET_UTF8, kept.data(),
                                                       static_cast<FriBidiStrIndex>(kept.size()), out.data());
    out.resize(static_cast<size_t>(bytes));
    return out;
}

}  // namespace

// Each line resolves its own direction, so a Latin line can follow a Persian one. For "ab\ncd" the
// first newline is at 2 and the next line starts at 3. A trailing newline is kept, followed by an
// empty last line.
std::string BidiText::ToVisual(std::string_view logical) {
    std::string out;
    size_t start = 0;
    for (;;) {
        size_t end = logical.find('\n', start);
        out += VisualLine(
            logical.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        out += '\n';
        start = end + 1;
    }
    return out;
}

}  // namespace engine
