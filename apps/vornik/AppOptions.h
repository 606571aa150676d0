#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace app {

/// The command line of `vornik`.
struct AppOptions {
    bool headless = false;
    bool help = false;
    bool listSettings = false;
    /// Headless only: pace the loop to real time instead of running as fast as it can.
    bool realtime = false;
    /// Headless only: serve "CityLocalMulti" as a dedicated host without a local player.
    bool host = false;
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> script;
    std::optional<std::filesystem::path> config;
    std::optional<std::filesystem::path> screenshot;
    std::optional<long long> seed;
    std::optional<long long> fps;
    /// Every `--set NAME=VALUE`, in order.
    std::vector<std::string> sets;
};

/// The options, or what is wrong with the command line.
struct ParsedOptions {
    AppOptions options;
    std::optional<std::string> error;
};

/// Parses the arguments after the program name. Accepts `--name VALUE` and `--name=VALUE`.
ParsedOptions ParseOptions(std::span<const std::string> args);

/// The usage text printed by `--help` and on a bad command line.
std::string Usage();

}  // namespace app
