/*
 * Translates between key codes and their names. Letters and digits are computed from their offset
 * in the enum, while the other keys come from one table that is searched in both directions.
 * KeyFromName lower-cases its input before comparing, so the results of both KeyName and
 * KeyDisplayName lead back to the same key, except for values that are not real keys.
 */
#include "engine/input/KeyCode.h"

#include <array>
#include <cctype>
#include <string>

namespace engine {

namespace {

struct KeyNameEntry {
    std::string_view name;  // lower case, as KeyFromName compares
    KeyCode key;
    std::string_view display;  // as the bindings file writes it; empty for an alias
};

// For a key with several names the canonical one must come first, since KeyName returns the first
// match: Return gives "return", not "enter". The size has to equal the number of rows; a larger
// one would leave blank rows at the end, and an empty name would then match KeyCode::None.
constexpr std::array<KeyNameEntry, 47> kSpecial{{
    {"space", KeyCode::Space, "Space"},
    {"return", KeyCode::Return, "Return"},
    {"enter", KeyCode::Return, ""},
    {"escape", KeyCode::Escape, "Escape"},
    {"backspace", KeyCode::Backspace, "Backspace"},
    {"tab", KeyCode::Tab, "Tab"},
    {"delete", KeyCode::Delete, "Delete"},
    {"up", KeyCode::UpArrow, "Up"},
    {"down", KeyCode::DownArrow, "Down"},
    {"left", KeyCode::LeftArrow, "Left"},
    {"right", KeyCode::RightArrow, "Right"},
    {"left shift", KeyCode::LeftShift, "Left Shift"},
    {"right shift", KeyCode::RightShift, "Right Shift"},
    {"left ctrl", KeyCode::LeftControl, "Left Ctrl"},
    {"right ctrl", KeyCode::RightControl, "Right Ctrl"},
    {"left alt", KeyCode::LeftAlt, "Left Alt"},
    {"right alt", KeyCode::RightAlt, "Right Alt"},
    {"f1", KeyCode::F1, "F1"},
    {"f2", KeyCode::F2, "F2"},
    {"f3", KeyCode::F3, "F3"},
    {"f4", KeyCode::F4, "F4"},
    {"f5", KeyCode::F5, "F5"},
    {"f6", KeyCode::F6, "F6"},
    {"f7", KeyCode::F7, "F7"},
    {"f8", KeyCode::F8, "F8"},
    {"f9", KeyCode::F9, "F9"},
    {"f10", KeyCode::F10, "F10"},
    {"f11", KeyCode::F11, "F11"},
    {"f12", KeyCode::F12, "F12"},
    {",", KeyCode::Comma, ","},
    {"comma", KeyCode::Comma, ""},
    {".", KeyCode::Period, "."},
    {"period", KeyCode::Period, ""},
    {"/", KeyCode::Slash, "/"},
    {"-", KeyCode::Minus, "-"},
    {"=", KeyCode::Equals, "="},
    {";", KeyCode::Semicolon, ";"},
    {"'", KeyCode::Apostrophe, "'"},
    {"[", KeyCode::LeftBracket, "["},
    {"]", KeyCode::RightBracket, "]"},
    {"\\", KeyCode::Backslash, "\\"},
    {"`", KeyCode::Backquote, "`"},
    {"pageup", KeyCode::PageUp, "PageUp"},
    {"pagedown", KeyCode::PageDown, "PageDown"},
    {"home", KeyCode::Home, "Home"},
    {"end", KeyCode::End, "End"},
    {"insert", KeyCode::Insert, "Insert"},
}};

}  // namespace

std::optional<KeyCode> KeyFromName(std::string_view name) {
    std::string lower;
    for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower.size() == 1) {
        char c = lower[0];
        // Relies on A to Z being consecutive in the enum: "c" is A + 2. The digits below work
        // alike from Alpha0, so "7" is Alpha0 + 7.
        if (c >= 'a' && c <= 'z') return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (c - 'a'));
        if (c >= '0' && c <= '9') return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (c - '0'));
    }
    // Single punctuation characters such as "," get here too. An empty name matches no row and
    // ends in nullopt.
    for (const auto& entry : kSpecial)
        if (entry.name == lower) return entry.key;
    return std::nullopt;
}

std::string_view KeyName(KeyCode key) {
    // The function returns a view, so the one-character strings need storage that outlives the
    // call; these statics are built once, on first use.
    static const std::array<std::string, 26> letters = [] {
        std::array<std::string, 26> l;
        for (int i = 0; i < 26; ++i) l[static_cast<size_t>(i)] = std::string(1, static_cast<char>('a' + i));
        return l;
    }();
    static const std::array<std::string, 10> digits = [] {
        std::array<std::string, 10> d;
        for (int i = 0; i < 10; ++i) d[static_cast<size_t>(i)] = std::string(1, static_cast<char>('0' + i));
        return d;
    }();
    int k = static_cast<int>(key);
    if (key >= KeyCode::A && key <= KeyCode::Z)
        return letters[static_cast<size_t>(k - static_cast<int>(KeyCode::A))];
    if (key >= KeyCode::Alpha0 && key <= KeyCode::Alpha9)
        return digits[static_cast<size_t>(k - static_cast<int>(KeyCode::Alpha0))];
    for (const auto& entry : kSpecial)
        if (entry.key == key) return entry.name;
    // Reached for None and Count. KeyFromName does not accept this word, so it gives nullopt
    // rather than None.
    return "none";
}

std::string KeyDisplayName(KeyCode key) {
    if (key >= KeyCode::A && key <= KeyCode::Z)
        return std::string(1,
                           static_cast<char>('A' + (static_cast<int>(key) - static_cast<int>(KeyCode::A))));
    if (key >= KeyCode::Alpha0 && key <= KeyCode::Alpha9)
        return std::string(
            1, static_cast<char>('0' + (static_cast<int>(key) - static_cast<int>(KeyCode::Alpha0))));
    // Rows with an empty display are aliases and are passed over, so Comma gives "," whatever the
    // order of its rows.
    for (const auto& entry : kSpecial)
        if (entry.key == key && !entry.display.empty()) return std::string(entry.display);
    return {};
}

}  // namespace engine
