#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/ChildProcess.h"

namespace httptest {

/// A real vornik-server started on 127.0.0.1 with a free port ("--listen 127.0.0.1:0"), stopped
/// (SIGTERM, then waited for) with the object. `port()` is 0 when it did not start within 20 s.
class ServerProcess {
public:
    static std::filesystem::path Binary() { return std::filesystem::path(VORNIK_BIN_DIR) / "vornik-server"; }

    /// The server at `binary` (the one of this build by default).
    explicit ServerProcess(std::vector<std::string> extraArgs, std::filesystem::path binary = Binary()) {
        std::vector<std::string> args = {binary.string(), "serve",        "--listen",
                                         "127.0.0.1:0",   "--access-log", "off"};
        args.insert(args.end(), extraArgs.begin(), extraArgs.end());
        process_ = std::make_unique<testsupport::ChildProcess>(std::move(args));
        // "listening on 127.0.0.1:PORT (http, sqlite)"
        std::string line = process_->FirstLine(20000);
        size_t colon = line.find("127.0.0.1:");
        if (colon != std::string::npos) port_ = std::stoi(line.substr(colon + 10));
    }

    void Stop() { process_->Stop(); }

    int port() const { return port_; }
    std::string Url(const std::string& path = "") const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    std::unique_ptr<testsupport::ChildProcess> process_;
    int port_ = 0;
};

}  // namespace httptest
