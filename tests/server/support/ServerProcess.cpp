/*
 * Runs the server binary as a child process through fork and execv. A command runs to its end with
 * its output collected in files, while a background server is left running once its port has been
 * read from its standard output. Both are reaped through the same bounded wait, so a hanging child
 * cannot hang the test run.
 */
#include "tests/server/support/ServerProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

namespace vornik::server::test {
namespace {

// The pointers borrow from `args`, which must stay alive and unchanged until execv; execv also
// needs the closing null pointer.
std::vector<char*> Argv(std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    return argv;
}

std::string Slurp(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Waits for `pid` up to `timeoutSeconds`; kills it when late. Returns the exit status or -1.
int WaitBounded(pid_t pid, int timeoutSeconds) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
    int status = 0;
    for (;;) {
        // WNOHANG makes waitpid return 0 while the child still runs, so the loop looks again every
        // 10 ms until the deadline.
        pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (done < 0) return -1;
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            // SIGKILL cannot be ignored, so this blocking wait ends soon; without it the child
            // would stay a zombie.
            waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

}  // namespace

std::string ServerBinary() {
    return std::string(VORNIK_BIN_DIR) + "/vornik-server";
}

CommandResult RunServerCommand(const std::vector<std::string>& args, int timeoutSeconds) {
    char folderTemplate[] = "/tmp/vornik-cmd-XXXXXX";
    std::filesystem::path folder = mkdtemp(folderTemplate);
    auto outFile = folder / "out";
    auto errFile = folder / "err";
    std::vector<std::string> all{ServerBinary()};
    all.insert(all.end(), args.begin(), args.end());
    pid_t pid = fork();
    if (pid == 0) {
        // With files instead of pipes the child can write any amount without blocking on a parent
        // that is only waiting for it.
        int out = open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(out, 1);
        dup2(err, 2);
        auto argv = Argv(all);
        execv(argv[0], argv.data());
        // Reached only when execv fails. Plain exit would run the parent's exit handlers and flush
        // its copied buffers a second time in the child.
        _exit(127);
    }
    CommandResult result;
    result.status = WaitBounded(pid, timeoutSeconds);
    result.out = Slurp(outFile);
    result.err = Slurp(errFile);
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    return result;
}

ServerProcess::ServerProcess(const std::vector<std::string>& serveArgs,
                             const std::filesystem::path& logFolder)
    : errFile(logFolder / "server-stderr.log") {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return;
    std::vector<std::string> all{ServerBinary(), "serve"};
    all.insert(all.end(), serveArgs.begin(), serveArgs.end());
    pid = fork();
    if (pid == 0) {
        close(pipeFds[0]);
        int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(pipeFds[1], 1);
        dup2(err, 2);
        auto argv = Argv(all);
        execv(argv[0], argv.data());
        _exit(127);
    }
    // While the parent holds a write end, read would not report end of file, and a child that died
    // early would cost the full 30 seconds.
    close(pipeFds[1]);
    std::string line;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < deadline && line.find('\n') == std::string::npos) {
        pollfd poller{pipeFds[0], POLLIN, 0};
        if (poll(&poller, 1, 100) <= 0) continue;
        char buffer[256];
        ssize_t got = read(pipeFds[0], buffer, sizeof buffer);
        if (got <= 0) break;
        line.append(buffer, static_cast<size_t>(got));
    }
    close(pipeFds[0]);
    auto at = line.find("listening on ");
    if (at == std::string::npos) return;
    auto colon = line.find(':', at);
    auto end = line.find(' ', colon);
    if (colon != std::string::npos) port = std::atoi(line.substr(colon + 1, end - colon - 1).c_str());
}

int ServerProcess::Stop() {
    if (pid <= 0) return -1;
    kill(pid, SIGTERM);
    int status = WaitBounded(pid, 30);
    // Makes a second Stop, such as the destructor's after an explicit one, return -1 instead of
    // signalling a pid the system may have reused.
    pid = -1;
    return status;
}

ServerProcess::~ServerProcess() {
    Stop();
}

std::string ServerProcess::ErrorOutput() const {
    return Slurp(errFile);
}

}  // namespace vornik::server::test
