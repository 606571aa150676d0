#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace httptest {

/// A real vornik-server started on 127.0.0.1 with a free port ("--listen 127.0.0.1:0"), stopped
/// (SIGTERM, then waited for) with the object. `port()` is 0 when it did not start within 20 s.
class ServerProcess {
public:
    static std::filesystem::path Binary() { return std::filesystem::path(VORNIK_BIN_DIR) / "vornik-server"; }

    explicit ServerProcess(std::vector<std::string> extraArgs) {
        std::vector<std::string> args = {Binary().string(), "serve",        "--listen",
                                         "127.0.0.1:0",     "--access-log", "off"};
        args.insert(args.end(), extraArgs.begin(), extraArgs.end());
        int out[2];
        if (::pipe(out) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(out[1], STDOUT_FILENO);
            int devnull = ::open("/dev/null", O_WRONLY);
            ::dup2(devnull, STDERR_FILENO);
            ::close(out[0]);
            std::vector<char*> argv;
            for (auto& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        ::close(out[1]);
        std::string line;
        char c = 0;
        for (int waited = 0; waited < 200 && line.find('\n') == std::string::npos;) {
            pollfd p{out[0], POLLIN, 0};
            if (::poll(&p, 1, 100) <= 0) {
                ++waited;
                continue;
            }
            if (::read(out[0], &c, 1) != 1) break;
            line.push_back(c);
        }
        ::close(out[0]);
        // "listening on 127.0.0.1:PORT (http, sqlite)"
        size_t colon = line.find("127.0.0.1:");
        if (colon != std::string::npos) port_ = std::stoi(line.substr(colon + 10));
    }
    ~ServerProcess() { Stop(); }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    void Stop() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
    }

    int port() const { return port_; }
    std::string Url(const std::string& path = "") const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    pid_t pid_ = -1;
    int port_ = 0;
};

}  // namespace httptest
