#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// Keyboard keys the game and the frontend know.
enum class KeyCode {
    None,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    Space,
    Return,
    Escape,
    Backspace,
    Tab,
    Delete,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Comma,
    Period,
    Slash,
    Minus,
    Equals,
    Semicolon,
    Apostrophe,
    LeftBracket,
    RightBracket,
    Backslash,
    Backquote,
    PageUp,
    PageDown,
    Home,
    End,
    Insert,
    Count
};

/// Key by its lower-case name: "a", "1", "space", "return" / "enter", "escape", "backspace",
/// "tab", "delete", "up", "down", "left", "right", "left shift", "right shift", "left ctrl",
/// "right ctrl", "left alt", "right alt", "f1".."f12", the punctuation keys by their character
/// ("," "." "/" "-" "=" ";" "'" "[" "]" "\\" "`", also "comma" and "period"), "pageup", "pagedown",
/// "home", "end", "insert". Case does not matter, so the bindings file's names ("Left Shift",
/// "PageUp") are taken too.
std::optional<KeyCode> KeyFromName(std::string_view name);
/// The canonical name (as KeyFromName takes it).
std::string_view KeyName(KeyCode key);
/// The name the bindings file and the controls screen show ("H", "Left Shift", "PageUp", ","),
/// also taken by KeyFromName; "" for None.
std::string KeyDisplayName(KeyCode key);

}  // namespace engine
