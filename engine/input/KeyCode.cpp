#include "engine/input/KeyCode.h"

#include <array>
#include <cctype>
#include <string>

namespace engine {

namespace {

struct KeyNameEntry {
    std::string_view name;
    KeyCode key;
};

constexpr std::array<KeyNameEntry, 29> kSpecial{{
    {"space", KeyCode::Space},
    {"return", KeyCode::Return},
    {"enter", KeyCode::Return},
    {"escape", KeyCode::Escape},
    {"backspace", KeyCode::Backspace},
    {"tab", KeyCode::Tab},
    {"delete", KeyCode::Delete},
    {"up", KeyCode::UpArrow},
    {"down", KeyCode::DownArrow},
    {"left", KeyCode::LeftArrow},
    {"right", KeyCode::RightArrow},
    {"left shift", KeyCode::LeftShift},
    {"right shift", KeyCode::RightShift},
    {"left ctrl", KeyCode::LeftControl},
    {"right ctrl", KeyCode::RightControl},
    {"left alt", KeyCode::LeftAlt},
    {"right alt", KeyCode::RightAlt},
    {"f1", KeyCode::F1},
    {"f2", KeyCode::F2},
    {"f3", KeyCode::F3},
    {"f4", KeyCode::F4},
    {"f5", KeyCode::F5},
    {"f6", KeyCode::F6},
    {"f7", KeyCode::F7},
    {"f8", KeyCode::F8},
    {"f9", KeyCode::F9},
    {"f10", KeyCode::F10},
    {"f11", KeyCode::F11},
    {"f12", KeyCode::F12},
}};

}  // namespace

std::optional<KeyCode> KeyFromName(std::string_view name) {
    std::string lower;
    for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower.size() == 1) {
        char c = lower[0];
        if (c >= 'a' && c <= 'z') return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (c - 'a'));
        if (c >= '0' && c <= '9') return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (c - '0'));
    }
    for (const auto& entry : kSpecial)
        if (entry.name == lower) return entry.key;
    return std::nullopt;
}

std::string_view KeyName(KeyCode key) {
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
    return "none";
}

}  // namespace engine
