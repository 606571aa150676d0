#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The debug log: plain lines without levels, to stderr and to log.txt in the data folder.
/// It also keeps the lines written since the last TakeRecent() for the automation driver.
class Log {
public:
    Log() = default;
    /// Also append every line to this file (created with its folder when missing).
    void OpenFile(const std::filesystem::path& file);
    /// Whether lines go to stderr too (default true; tests may turn it off).
    void SetEchoToStderr(bool echo) { echo_ = echo; }

    void Write(std::string_view line);
    /// Lines written since the last call.
    std::vector<std::string> TakeRecent();
    /// Every line written so far (bounded to the last 10,000).
    const std::vector<std::string>& History() const { return history_; }

private:
    std::ofstream file_;
    bool echo_ = true;
    std::vector<std::string> recent_;
    std::vector<std::string> history_;
};

}  // namespace engine
