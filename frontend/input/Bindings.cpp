/*
 * Converts bindings between three forms: the SDL codes held per action, the TOML text of the file,
 * and the engine's list of key names. Everything is indexed by Action, whose order must match the
 * engine's default list, since names are looked up by position there. Load reads the file and
 * hands its text to Parse, which starts from Defaults and replaces the entries it finds; Save
 * writes what ToToml produces. Bad names in the file do not stop the reading but are collected as
 * messages for the caller.
 */
#include "frontend/input/Bindings.h"

#include "engine/input/KeyBindings.h"

#include <toml++/toml.h>
#include <cassert>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace frontend {
namespace {

// The actions in the engine's order: the controls screen and the headless game use the same names.
const std::vector<engine::KeyBinding>& Shared() {
    // An Action's number is used as an index into this list, so a new action must be added to the
    // enum and to the engine's list at the same position; the assert compares only the lengths.
    const auto& defaults = engine::KeyBindings::Defaults();
    assert(defaults.size() == static_cast<std::size_t>(Action::Count) && "one action per entry");
    return defaults;
}

int ActionIndex(std::string_view name) {
    const auto& shared = Shared();
    for (std::size_t i = 0; i < shared.size(); ++i)
        if (shared[i].action == name) return static_cast<int>(i);
    return -1;
}

// The inverse of ParsePad: the left half of the left stick's horizontal axis becomes "-leftx",
// while a button or a positive half gets its plain SDL name.
std::string PadName(const Bindings::PadControl& c) {
    if (!c.isAxis)
        return SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(c.index));
    return std::string(c.negative ? "-" : "") +
           SDL_GameControllerGetStringForAxis(static_cast<SDL_GameControllerAxis>(c.index));
}

std::optional<Bindings::PadControl> ParsePad(std::string_view name) {
    bool negative = !name.empty() && name.front() == '-';
    std::string bare(negative ? name.substr(1) : name);
    SDL_GameControllerAxis axis = SDL_GameControllerGetAxisFromString(bare.c_str());
    // Axes are tried first: "-leftx" gives the left stick's horizontal axis with negative set,
    // "leftx" the same axis without it.
    if (axis != SDL_CONTROLLER_AXIS_INVALID) return Bindings::PadControl{true, axis, negative};
    // A minus sign makes sense only for an axis, so "-a" is refused rather than read as button a.
    if (negative) return std::nullopt;
    SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(bare.c_str());
    if (button != SDL_CONTROLLER_BUTTON_INVALID) return Bindings::PadControl{false, button, false};
    return std::nullopt;
}

// The names in a TOML value that is a string or an array of strings.
std::vector<std::string> Names(const toml::node& node, std::string_view where,
                               std::vector<std::string>& problems) {
    // A wrong entry in an array costs only itself; a value of another kind yields an empty list
    // and one message.
    std::vector<std::string> out;
    if (auto s = node.value<std::string>()) {
        out.push_back(*s);
    } else if (const toml::array* arr = node.as_array()) {
        for (const toml::node& item : *arr) {
            if (auto v = item.value<std::string>())
                out.push_back(*v);
            else
                problems.push_back(std::string(where) + ": entries must be texts");
        }
    } else {
        problems.push_back(std::string(where) + ": expected a text or a list of texts");
    }
    return out;
}

}  // namespace

std::string_view ActionName(Action action) {
    return Shared()[static_cast<std::size_t>(action)].action;
}

Bindings Bindings::Defaults() {
    Bindings b;
    // The keyboard's defaults are the engine's (by key name), so headless play binds the same keys.
    for (std::size_t i = 0; i < Shared().size(); ++i)
        for (const std::string& name : Shared()[i].keys) {
            SDL_Scancode code = SDL_GetScancodeFromName(name.c_str());
            assert(code != SDL_SCANCODE_UNKNOWN && "every default key has an SDL name");
            b.keys[i].push_back(code);
        }
    auto pad = [&](Action a, std::initializer_list<PadControl> controls) {
        b.pad[static_cast<int>(a)] = controls;
    };
    // Each half of a stick axis is a separate control, which lets one axis serve two opposite
    // actions.
    pad(Action::SteerLeft,
        {{true, SDL_CONTROLLER_AXIS_LEFTX, true}, {false, SDL_CONTROLLER_BUTTON_DPAD_LEFT}});
    pad(Action::SteerRight,
        {{true, SDL_CONTROLLER_AXIS_LEFTX, false}, {false, SDL_CONTROLLER_BUTTON_DPAD_RIGHT}});
    // SDL reports triggers from zero upwards, so the positive half covers their whole travel.
    pad(Action::Gas, {{true, SDL_CONTROLLER_AXIS_TRIGGERRIGHT}});
    pad(Action::Brake, {{true, SDL_CONTROLLER_AXIS_TRIGGERLEFT}});
    pad(Action::Handbrake, {{false, SDL_CONTROLLER_BUTTON_A}});
    pad(Action::Nitro, {{false, SDL_CONTROLLER_BUTTON_B}});
    pad(Action::Horn, {{false, SDL_CONTROLLER_BUTTON_Y}});
    pad(Action::Engine, {{false, SDL_CONTROLLER_BUTTON_X}});
    pad(Action::Lights, {{false, SDL_CONTROLLER_BUTTON_LEFTSHOULDER}});
    pad(Action::Camera, {{false, SDL_CONTROLLER_BUTTON_BACK}});
    pad(Action::Escape, {{false, SDL_CONTROLLER_BUTTON_START}});
    pad(Action::PenoPad, {{false, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER}});
    pad(Action::FrontUp, {{false, SDL_CONTROLLER_BUTTON_DPAD_UP}});
    pad(Action::FrontDown, {{false, SDL_CONTROLLER_BUTTON_DPAD_DOWN}});
    // SDL's vertical stick axes grow downwards, so pushing the stick up is the negative half.
    pad(Action::RearUp, {{true, SDL_CONTROLLER_AXIS_RIGHTY, true}});
    pad(Action::RearDown, {{true, SDL_CONTROLLER_AXIS_RIGHTY, false}});
    pad(Action::BothUp, {{true, SDL_CONTROLLER_AXIS_RIGHTX, false}});
    pad(Action::BothDown, {{true, SDL_CONTROLLER_AXIS_RIGHTX, true}});
    pad(Action::Smoke, {{false, SDL_CONTROLLER_BUTTON_LEFTSTICK}});
    pad(Action::PoliceLights, {{false, SDL_CONTROLLER_BUTTON_RIGHTSTICK}});
    // The d-pad's up and down also work the air-suspension pad while it is open.
    pad(Action::GearUp, {{false, SDL_CONTROLLER_BUTTON_DPAD_UP}});
    pad(Action::GearDown, {{false, SDL_CONTROLLER_BUTTON_DPAD_DOWN}});
    // Neutral, IndicatorLeft, IndicatorRight, Hazard and HighBeam get no pad control here and keep
    // empty lists.
    return b;
}

std::filesystem::path Bindings::DefaultPath() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    std::filesystem::path base;
    // An empty variable counts as unset, for both XDG_CONFIG_HOME and HOME; with neither, the path
    // is relative to the working directory.
    if (xdg && *xdg) {
        base = xdg;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        base = std::filesystem::path(home) / ".config";
    } else {
        base = ".";
    }
    return base / "vornik" / "bindings.toml";
}

Bindings Bindings::Parse(std::string_view text, std::vector<std::string>& problems) {
    // Starting from the defaults is what lets a file name only the actions it changes; a syntax
    // error returns them unchanged.
    Bindings b = Defaults();
    toml::table doc;
    try {
        doc = toml::parse(text);
    } catch (const toml::parse_error& e) {
        std::ostringstream where;
        where << "bindings: " << e.description() << " (line " << e.source().begin.line << ")";
        problems.push_back(where.str());
        return b;
    }
    if (const toml::table* keyboard = doc["keyboard"].as_table()) {
        for (auto&& [name, node] : *keyboard) {
            int index = ActionIndex(name.str());
            std::string where = "bindings: keyboard." + std::string(name.str());
            if (index < 0) {
                problems.push_back(where + ": unknown action");
                continue;
            }
            std::vector<SDL_Scancode> codes;
            for (const std::string& key : Names(node, where, problems)) {
                SDL_Scancode code = SDL_GetScancodeFromName(key.c_str());
                if (code == SDL_SCANCODE_UNKNOWN)
                    problems.push_back(where + ": unknown key \"" + key + "\"");
                else
                    codes.push_back(code);
            }
            // The entry replaces the default keys instead of adding to them, so an empty list
            // leaves the action without a key.
            b.keys[index] = std::move(codes);
        }
    }
    if (const toml::table* gamepad = doc["gamepad"].as_table()) {
        for (auto&& [name, node] : *gamepad) {
            std::string where = "bindings: gamepad." + std::string(name.str());
            // Shares the table with the action names, so it must be picked out before the lookup
            // would report it as unknown.
            if (name.str() == "deadzone") {
                // Whole numbers are converted too, so deadzone = 0 is accepted; 1 is refused.
                if (auto v = node.value<double>(); v && *v >= 0.0 && *v < 1.0)
                    b.deadzone = static_cast<float>(*v);
                else
                    problems.push_back(where + ": expected a number from 0 to below 1");
                continue;
            }
            int index = ActionIndex(name.str());
            if (index < 0) {
                problems.push_back(where + ": unknown action");
                continue;
            }
            std::vector<PadControl> controls;
            for (const std::string& control : Names(node, where, problems)) {
                if (auto c = ParsePad(control))
                    controls.push_back(*c);
                else
                    problems.push_back(where + ": unknown control \"" + control + "\"");
            }
            b.pad[index] = std::move(controls);
        }
    }
    return b;
}

std::string Bindings::ToToml() const {
    std::ostringstream out;
    out << "# Vornik controls. Keyboard: SDL key names. Gamepad: SDL controller buttons and axes\n"
           "# (a, b, x, y, back, start, leftshoulder, dpleft, ...; leftx, lefty, righttrigger, lefttrigger;\n"
           "# \"-leftx\" is the left half of an axis).\n\n[keyboard]\n";
    auto quote = [](std::string_view s) {
        std::string q = "\"";
        for (char c : s) {
            // TOML basic strings need both characters escaped; the backslash key, whose SDL name
            // is the character itself, would otherwise escape the closing quote.
            if (c == '"' || c == '\\') q += '\\';
            q += c;
        }
        return q + "\"";
    };
    // Actions without a key are written as an empty list, so that Parse does not give them their
    // defaults back.
    for (int i = 0; i < static_cast<int>(Action::Count); ++i) {
        out << ActionName(static_cast<Action>(i)) << " = [";
        for (std::size_t k = 0; k < keys[i].size(); ++k)
            out << (k ? ", " : "") << quote(SDL_GetScancodeName(keys[i][k]));
        out << "]\n";
    }
    out << "\n[gamepad]\ndeadzone = " << deadzone << "\n";
    for (int i = 0; i < static_cast<int>(Action::Count); ++i) {
        out << ActionName(static_cast<Action>(i)) << " = [";
        for (std::size_t k = 0; k < pad[i].size(); ++k) out << (k ? ", " : "") << quote(PadName(pad[i][k]));
        out << "]\n";
    }
    return out.str();
}

bool Bindings::Save(const std::filesystem::path& file, std::string& error) const {
    // Written beside the file and renamed over it, so that a failed write keeps the old bindings.
    std::error_code ec;
    // An error here needs no check of its own, since opening the temporary file then fails and is
    // reported.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    std::filesystem::path temporary = file;
    // Staying in the same directory keeps both names on one filesystem, which the rename needs.
    temporary += ".part";
    {
        // The enclosing block closes this stream before the rename below.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << ToToml();
        // Pushes the buffered text out so that a full disk shows in the stream's state before it
        // is tested.
        out.flush();
        if (!out) {
            error = "bindings: cannot write " + temporary.string();
            std::filesystem::remove(temporary, ec);
            return false;
        }
    }
    std::filesystem::rename(temporary, file, ec);
    if (ec) {
        error = "bindings: cannot replace " + file.string() + ": " + ec.message();
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

// Every action gets an entry, with an empty key list when nothing is bound, so positions in the
// result match Action.
std::vector<engine::KeyBinding> Bindings::Keyboard() const {
    std::vector<engine::KeyBinding> out;
    for (int i = 0; i < static_cast<int>(Action::Count); ++i) {
        engine::KeyBinding b{std::string(ActionName(static_cast<Action>(i))), {}};
        for (SDL_Scancode code : keys[i]) b.keys.emplace_back(SDL_GetScancodeName(code));
        out.push_back(std::move(b));
    }
    return out;
}

// Actions that are not listed keep their keys, and the gamepad part is not touched. Entries are
// matched by name, so the order of the list is free; if an action is listed twice, the last entry
// wins.
void Bindings::SetKeyboard(const std::vector<engine::KeyBinding>& keyboard,
                           std::vector<std::string>& problems) {
    for (const engine::KeyBinding& b : keyboard) {
        int index = ActionIndex(b.action);
        if (index < 0) continue;
        std::vector<SDL_Scancode> codes;
        for (const std::string& name : b.keys) {
            SDL_Scancode code = SDL_GetScancodeFromName(name.c_str());
            if (code == SDL_SCANCODE_UNKNOWN)
                problems.push_back("bindings: " + b.action + ": unknown key \"" + name + "\"");
            else
                codes.push_back(code);
        }
        keys[index] = std::move(codes);
    }
}

Bindings Bindings::Load(const std::filesystem::path& file, std::vector<std::string>& problems,
                        bool writeWhenMissing) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
        Bindings b = Defaults();
        if (writeWhenMissing) {
            std::filesystem::create_directories(file.parent_path(), ec);
            std::ofstream out(file);
            if (out) out << b.ToToml();
            // The defaults are returned even when the file cannot be written; the caller learns of
            // it only through problems.
            if (!out) problems.push_back("bindings: cannot write " + file.string());
        }
        return b;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        problems.push_back("bindings: cannot read " + file.string() + ", using the defaults");
        return Defaults();
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), problems);
}

}  // namespace frontend
