#pragma once

#include <filesystem>

namespace engine {

/// The user's home folder: $HOME, else the account's entry in the password database.
std::filesystem::path HomeFolder();

/// An XDG base folder: the variable's value when it is an absolute path (the XDG rules ignore a
/// relative one), else `fallbackBelowHome` under the home folder (".config", ".local/share").
std::filesystem::path XdgBaseFolder(const char* variable, const std::filesystem::path& fallbackBelowHome);

}  // namespace engine
