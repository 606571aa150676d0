#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace app {

/// The store inspector behind `vornik-prefs`: lists, reads and writes the preference store of a
/// data folder, encrypted entries through DATA and plain ones directly, and exports or imports
/// every entry as JSON. Writing subcommands refuse while a running game holds the store.
class PrefsTool {
public:
    /// Runs one command line (without the program name). Returns the exit code: 0 done,
    /// 1 failed (nothing written), 2 wrong usage.
    static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
    /// The --help text.
    static std::string Usage();
};

}  // namespace app
