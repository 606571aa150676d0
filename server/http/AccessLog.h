#pragma once

#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace vornik::server {

// One line per request (method, path, status, duration, client) and the server's own notices, on stderr or a
// file. Never given form values, passwords or query strings.
class AccessLog {
public:
    // "-" for stderr, "off" for nothing, otherwise a file opened for appending. Throws on an unopenable file.
    explicit AccessLog(const std::string& target);

    void Request(std::string_view method, std::string_view path, int status, double milliseconds,
                 std::string_view client);
    void Notice(std::string_view text);

private:
    struct FileCloser {
        void operator()(std::FILE* file) const;
    };
    void Write(const std::string& line);

    std::mutex mutex;
    std::FILE* out = nullptr;
    std::unique_ptr<std::FILE, FileCloser> owned;
};

}  // namespace vornik::server
