#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace vornik::server::test {

// The built vornik-server binary.
std::string ServerBinary();

struct CommandResult {
    int status = -1;  // exit status; -1 when it did not finish in time or died of a signal
    std::string out;
    std::string err;
};

// Runs vornik-server with `args` to completion (killed after `timeoutSeconds`).
CommandResult RunServerCommand(const std::vector<std::string>& args, int timeoutSeconds = 60);

// `vornik-server serve ...` running in the background; stopped with SIGTERM by the destructor.
class ServerProcess {
public:
    // Starts the binary and waits (bounded) for its "listening on HOST:PORT" line.
    ServerProcess(const std::vector<std::string>& serveArgs, const std::filesystem::path& logFolder);
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    bool Started() const { return port > 0; }
    int Port() const { return port; }
    // SIGTERM, then the exit status (bounded wait).
    int Stop();
    std::string ErrorOutput() const;

private:
    pid_t pid = -1;
    int port = 0;
    std::filesystem::path errFile;
};

}  // namespace vornik::server::test
