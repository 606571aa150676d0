#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace engine {

/// The bundle packer behind `vornik-bundle`: packs a source folder into a bundle file, shows what a
/// bundle holds (name, format version, entries, sizes, whether the checksum holds) and verifies one.
class BundleTool {
public:
    /// Runs one command line (without the program name). Returns the exit code: 0 done, 1 failed
    /// (a bad bundle or folder; nothing written), 2 wrong usage.
    static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
    static std::string Usage();
};

}  // namespace engine
