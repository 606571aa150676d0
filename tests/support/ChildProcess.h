#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace testsupport {

/// A program run as a child process (looked up on PATH when the name has no "/"), its standard output
/// readable, its standard error thrown away; stopped with SIGTERM and waited for with the object.
class ChildProcess {
public:
    explicit ChildProcess(std::vector<std::string> args) {
        if (args.empty()) return;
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
            ::execvp(argv[0], argv.data());
            ::_exit(127);
        }
        ::close(out[1]);
        if (pid_ < 0) {
            ::close(out[0]);
            return;
        }
        out_ = out[0];
    }
    ~ChildProcess() { Stop(); }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool running() const { return pid_ > 0; }

    /// The first line the program writes (without waiting more than `timeoutMs`), then its output is
    /// closed; "" when nothing came.
    std::string FirstLine(int timeoutMs) {
        std::string line;
        if (out_ < 0) return line;
        char c = 0;
        for (int waited = 0; waited < timeoutMs && line.find('\n') == std::string::npos;) {
            pollfd p{out_, POLLIN, 0};
            if (::poll(&p, 1, 100) <= 0) {
                waited += 100;
                continue;
            }
            if (::read(out_, &c, 1) != 1) break;
            line.push_back(c);
        }
        ::close(out_);
        out_ = -1;
        return line;
    }

    void Stop() {
        if (out_ >= 0) ::close(out_);
        out_ = -1;
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    int out_ = -1;
};

}  // namespace testsupport
