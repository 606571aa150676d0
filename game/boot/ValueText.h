#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

/// The text forms of the values in the preference store, always in the invariant number form
/// ("." as the decimal point, no group separators), so that every installation reads every
/// store and every cloud snapshot.
class ValueText {
public:
    /// Decimal digits, "-" for negatives: "250", "-3".
    static std::string FromInt(int32_t value);
    /// The general form with at most 7 significant digits: "0.3", "1.234568", "1E-05",
    /// "1.234568E+07", "-2.5", "0"; "NaN", "Infinity", "-Infinity".
    static std::string FromFloat(float value);
    /// "True" or "False".
    static std::string FromBool(bool value);

    /// Each reader accepts what its writer produces, plus surrounding blanks and a leading "+";
    /// nullopt for anything else (including values out of range).
    static std::optional<int32_t> ToInt(std::string_view text);
    static std::optional<float> ToFloat(std::string_view text);
    /// "True"/"False" in any letter case.
    static std::optional<bool> ToBool(std::string_view text);
};

}  // namespace game
