/*
 * Turns the arguments of the game program into a filled AppOptions or the first error found.
 * ParseOptions takes one argument per round, separates an inline "=VALUE" from the name and hands
 * the target field to a small lambda for its type. A lambda that needs a value may consume the
 * following argument as well, and reports trouble through parsed.error, which ends the loop.
 * Nothing here checks whether options fit together or files exist.
 */
#include "apps/vornik/AppOptions.h"

#include <charconv>

namespace app {

namespace {

// Accepts a decimal number only if it fills the whole text. "12x" stops early and is refused, as
// are an empty text, a leading "+" or space and a number too large for the type. "-5" is parsed;
// the caller sets the lower limit.
std::optional<long long> ParseWhole(const std::string& text) {
    long long value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 10);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::string Usage() {
    return "usage: vornik [options]\n"
           "  --headless            run the game loop without a window, audio device or GPU\n"
           "  --data-dir DIR        data folder (store, log, downloads); default ~/.local/share/vornik\n"
           "  --script FILE         run an automation script; exit 0 at its end, 2 at a failing line\n"
           "  --seed N              seed of every random draw\n"
           "  --fps N               frames per game second of the headless loop\n"
           "  --realtime            headless: pace frames to real time\n"
           "  --host                headless: serve the multiplayer city as a host without a player\n"
           "  --config FILE         settings file (TOML); default ~/.config/vornik/settings.toml\n"
           "  --set NAME=VALUE      override one setting (repeatable)\n"
           "  --settings            list every setting with its value and description\n"
           "  --screenshot PATH     window mode: save what the player sees after the script\n"
           "  --help                this text\n";
}

ParsedOptions ParseOptions(std::span<const std::string> args) {
    ParsedOptions parsed;
    AppOptions& o = parsed.options;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> inlineValue;
        // Only words that start with "--" are split, and only at the first "=": "--set=fps=30"
        // becomes the name "--set" and the inline value "fps=30".
        if (size_t eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = name.substr(eq + 1);
            name.resize(eq);
        }
        // The value of an option that takes one, from "--name=VALUE" or the next argument.
        auto value = [&]() -> std::optional<std::string> {
            // The inline value comes first; otherwise the next argument is taken and i moves on,
            // so this may run only once per option.
            if (inlineValue) return inlineValue;
            if (i + 1 >= args.size()) return std::nullopt;
            return args[++i];
        };
        // A switch given a value, as in "--headless=no", is an error, so it cannot be mistaken for
        // turning the switch off.
        auto flag = [&](bool& field) {
            if (inlineValue) {
                parsed.error = "option " + name + " takes no value";
                return;
            }
            field = true;
        };
        auto path = [&](std::optional<std::filesystem::path>& field) {
            auto v = value();
            if (!v || v->empty()) {
                parsed.error = "option " + name + " needs a value";
                return;
            }
            field = *v;
        };
        auto number = [&](std::optional<long long>& field, long long min) {
            auto v = value();
            if (!v) {
                parsed.error = "option " + name + " needs a value";
                return;
            }
            auto n = ParseWhole(*v);
            // The minimum also picks the wording: --seed passes 0 and accepts 0, while --fps
            // passes 1, so "--fps 0" is told that it needs a number above 0.
            if (!n || *n < min) {
                parsed.error = "option " + name + " needs a whole number" + (min > 0 ? " above 0" : "") +
                               ", not '" + *v + "'";
                return;
            }
            field = n;
        };

        if (name == "--headless") {
            flag(o.headless);
        } else if (name == "--help" || name == "-h") {
            flag(o.help);
        } else if (name == "--settings") {
            flag(o.listSettings);
        } else if (name == "--realtime") {
            flag(o.realtime);
        } else if (name == "--host") {
            flag(o.host);
        } else if (name == "--data-dir") {
            path(o.dataDir);
        } else if (name == "--script") {
            path(o.script);
        } else if (name == "--config") {
            path(o.config);
        } else if (name == "--screenshot") {
            path(o.screenshot);
        } else if (name == "--seed") {
            number(o.seed, 0);
        } else if (name == "--fps") {
            number(o.fps, 1);
        } else if (name == "--set") {
            auto v = value();
            // Only the presence of "=" is checked here. Whether the setting exists is found out
            // later, when the override is applied.
            if (!v || v->find('=') == std::string::npos) {
                parsed.error = "option --set needs NAME=VALUE";
            } else {
                o.sets.push_back(*v);
            }
        } else {
            parsed.error = "unknown option '" + args[i] + "'";
        }
        // Stops at the first error, so a later argument cannot replace its message.
        if (parsed.error) return parsed;
    }
    return parsed;
}

}  // namespace app
