#pragma once

#include <SDL2/SDL.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
struct KeyBinding;
}

namespace frontend {

/// The driving and menu actions that keyboard and gamepad controls are bound to.
enum class Action {
    SteerLeft,
    SteerRight,
    Gas,
    Brake,
    Handbrake,
    Nitro,
    Horn,
    Engine,
    Lights,
    Camera,
    Escape,
    PenoPad,
    FrontUp,
    FrontDown,
    RearUp,
    RearDown,
    BothUp,
    BothDown,
    Smoke,
    PoliceLights,
    GearUp,
    GearDown,
    Neutral,
    IndicatorLeft,
    IndicatorRight,
    Hazard,
    HighBeam,
    Count
};

/// The action's name in the bindings file ("steer_left", "gas", ...), the engine's KeyBindings name.
std::string_view ActionName(Action action);

/// Which keys and gamepad controls drive each action, read from a TOML file:
///   [keyboard]  gas = ["Up", "W"]          (SDL key names)
///   [gamepad]   gas = ["righttrigger"]     (SDL game-controller button or axis names; "-leftx" for the
///               negative half of an axis), deadzone = 0.15
/// Entries missing from the file keep their defaults; unknown names are reported and skipped.
struct Bindings {
    struct PadControl {
        bool isAxis = false;
        int index = 0;          // SDL_GameControllerButton or SDL_GameControllerAxis
        bool negative = false;  // for axes: the half below zero
    };
    std::vector<SDL_Scancode> keys[static_cast<int>(Action::Count)];
    std::vector<PadControl> pad[static_cast<int>(Action::Count)];
    float deadzone = 0.15f;

    static Bindings Defaults();
    /// $XDG_CONFIG_HOME/vornik/bindings.toml (or ~/.config/vornik/bindings.toml).
    static std::filesystem::path DefaultPath();
    /// Reads the file over the defaults; problems are appended to `problems` (file kept as it is).
    /// A missing file is written with the defaults when `writeWhenMissing`.
    static Bindings Load(const std::filesystem::path& file, std::vector<std::string>& problems,
                         bool writeWhenMissing = true);
    /// Parses TOML text over the defaults (used by Load).
    static Bindings Parse(std::string_view text, std::vector<std::string>& problems);
    /// The bindings as a TOML document, loadable by Parse.
    std::string ToToml() const;
    /// Writes ToToml() to `file` in place of what it held (the old file stays when writing fails).
    bool Save(const std::filesystem::path& file, std::string& error) const;

    /// The keyboard part by SDL key names, in the engine's action order.
    std::vector<engine::KeyBinding> Keyboard() const;
    /// Replaces the keys of the actions listed; unknown key names are reported and left out.
    void SetKeyboard(const std::vector<engine::KeyBinding>& keyboard, std::vector<std::string>& problems);

    const std::vector<SDL_Scancode>& Keys(Action a) const { return keys[static_cast<int>(a)]; }
    const std::vector<PadControl>& Pad(Action a) const { return pad[static_cast<int>(a)]; }
};

}  // namespace frontend
