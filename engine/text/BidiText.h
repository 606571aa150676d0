#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Turns text as typed (logical order) into the form the UI draws: Arabic presentation forms, each line in
/// visual order, so that a left-to-right renderer shows Persian joined and right to left. A line takes its
/// direction from its first strong character, so Latin text comes back unchanged; a line already in
/// presentation forms (stored shaped, in visual order) comes back unchanged too.
class BidiText {
public:
    /// `logical` is UTF-8; lines ("\n") are shaped one by one. Invalid UTF-8 comes back as is.
    static std::string ToVisual(std::string_view logical);
};

}  // namespace engine
