#include "engine/log/Log.h"

#include <cstdio>
#include <system_error>

namespace engine {

namespace {

constexpr size_t kMaxLines = 10000;

// Appends a line, dropping the oldest once the list holds kMaxLines.
void AppendBounded(std::vector<std::string>& lines, std::string_view line) {
    if (lines.size() >= kMaxLines) lines.erase(lines.begin(), lines.begin() + (lines.size() - kMaxLines + 1));
    lines.emplace_back(line);
}

}  // namespace

void Log::OpenFile(const std::filesystem::path& file) {
    if (file_.is_open()) file_.close();
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    file_.open(file, std::ios::out | std::ios::app);
    if (!file_.is_open()) {
        file_.clear();
        Write("log: cannot open " + file.string() + (ec ? ": " + ec.message() : std::string()));
    }
}

void Log::Write(std::string_view line) {
    if (echo_) {
        std::fwrite(line.data(), 1, line.size(), stderr);
        std::fputc('\n', stderr);
    }
    if (file_.is_open()) {
        // Flushed per line: the lines before a crash are the ones worth having.
        file_ << line << '\n';
        file_.flush();
    }
    // Bounded as well, so that a game run without the automation driver does not grow it forever.
    AppendBounded(recent_, line);
    AppendBounded(history_, line);
}

std::vector<std::string> Log::TakeRecent() {
    std::vector<std::string> taken;
    taken.swap(recent_);
    return taken;
}

}  // namespace engine
