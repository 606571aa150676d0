#pragma once

#include <string>
#include <string_view>

namespace vornik::server {

// Turns ordinary (logical-order) Persian into the form the game draws: Arabic presentation forms, each line
// in visual order, right-to-left paragraphs, so that a left-to-right renderer shows it correctly.
class PersianText {
public:
    // `logical` is UTF-8; lines ("\n") are shaped and reordered one by one. Invalid UTF-8 comes back as is.
    static std::string ToVisual(std::string_view logical);
};

}  // namespace vornik::server
