#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

/// Standard Base64 (alphabet A-Z a-z 0-9 + /, "=" padding, no line breaks), the text form of
/// every cipher text in the preference store.
class Base64 {
public:
    static std::string Encode(std::string_view bytes);
    /// The bytes of a canonical Base64 text; nullopt for anything else (wrong length, a character
    /// outside the alphabet, misplaced padding, stray bits in the last group, whitespace).
    static std::optional<std::string> Decode(std::string_view text);
};

}  // namespace game
