/*
 * Writes time-stamped lines to stderr, a file or nowhere. Request and Notice build the text, and
 * Write adds the UTC time and flushes under a mutex, so that lines from several threads stay
 * whole.
 */
#include "server/http/AccessLog.h"

#include <ctime>
#include <stdexcept>

namespace vornik::server {

void AccessLog::FileCloser::operator()(std::FILE* file) const {
    std::fclose(file);
}

AccessLog::AccessLog(const std::string& target) {
    // `out` stays null, which Write and Request take as "logging is off".
    if (target == "off") return;
    if (target == "-" || target.empty()) {
        out = stderr;
        return;
    }
    // Only a file opened here is owned and closed; stderr is merely pointed to.
    owned.reset(std::fopen(target.c_str(), "a"));
    if (!owned) throw std::runtime_error("cannot open access log " + target);
    out = owned.get();
}

void AccessLog::Write(const std::string& line) {
    if (!out) return;
    std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &parts);
    std::lock_guard lock(mutex);
    std::fprintf(out, "%s %s\n", stamp, line.c_str());
    std::fflush(out);
}

void AccessLog::Request(std::string_view method, std::string_view path, int status, double milliseconds,
                        std::string_view client) {
    if (!out) return;
    // Paths are limited and stripped of control characters so that a client cannot forge log lines.
    std::string safePath;
    // The cut counts bytes, and a control character becomes "?", so "/a\nb" is logged as "/a?b" on
    // one line.
    for (char c : path.substr(0, 200))
        safePath += (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) ? '?' : c;
    char duration[32];
    std::snprintf(duration, sizeof duration, "%.2fms", milliseconds);
    Write(std::string(method.substr(0, 16)) + " " + safePath + " " + std::to_string(status) + " " + duration +
          " " + std::string(client.substr(0, 64)));
}

void AccessLog::Notice(std::string_view text) {
    Write(std::string(text));
}

}  // namespace vornik::server
