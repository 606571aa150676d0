#pragma once

#include <ostream>
#include <span>
#include <string>

#include "apps/vornik/AppOptions.h"

namespace app {

/// Exit codes of `vornik`.
enum ExitCode : int {
    kExitOk = 0,
    /// Could not start: no display, store held by another game, data folder not writable, a bad
    /// entry in a designer file (assets/*.json).
    kExitCannotStart = 1,
    /// Bad command line or settings, or a script line failed.
    kExitUsage = 2,
};

/// Runs the game: settings (file, then --set, then --seed/--fps), data folder, log, store lock,
/// store, engine, content, then the headless loop (with or without a script) or the window.
/// Script answers go to `out`; errors and the usage text to `err`. Returns the exit code.
int RunGame(const AppOptions& options, std::ostream& out, std::ostream& err);

/// Parses the command line (arguments after the program name) and runs the game.
int Main(std::span<const std::string> args, std::ostream& out, std::ostream& err);

}  // namespace app
