/*
 * Small helpers for tests that compare the game's code with command line tools: run a shell
 * command, quote its arguments, and pass data through files in a temporary folder. They rely on
 * POSIX popen and wait statuses.
 */
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/TempFolder.h"

namespace game::test {

struct CommandResult {
    // Stays -1 when the command could not be started or did not exit normally, for example when a
    // signal ended it.
    int exitCode = -1;
    std::string output;  // stdout only
};

/// Runs a shell command and collects its standard output.
inline CommandResult RunCommand(const std::string& command) {
    CommandResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    char buffer[4096];
    size_t n = 0;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) result.output.append(buffer, n);
    // The output is read to its end first, as a command that fills the pipe would otherwise block.
    // pclose then waits for the command and returns a wait status, from which the exit code has to
    // be extracted.
    int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

/// Single-quotes a word for the shell.
inline std::string Quote(const std::string& word) {
    std::string quoted = "'";
    // Nothing can be escaped inside single quotes, so a quote closes the string, adds an escaped
    // quote and opens it again: it's becomes 'it'\''s'.
    for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

inline bool HaveCommand(const std::string& name) {
    return RunCommand("command -v " + name + " >/dev/null 2>&1").exitCode == 0;
}

/// A fresh folder under the temporary folder, removed with the object.
class TempFolder : public testsupport::TempFolder {
public:
    TempFolder() : testsupport::TempFolder("vornik-boot") {}
};

inline void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    // Binary mode keeps the bytes as they are. The stream closes on return, so a command started
    // afterwards sees the whole file.
    std::ofstream out(file, std::ios::binary);
    out << bytes;
}

inline std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    // A file that cannot be opened gives an empty string, the same as an empty file.
    s << in.rdbuf();
    return s.str();
}

}  // namespace game::test
