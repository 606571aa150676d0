#pragma once

#include <string>
#include <vector>

namespace vornik::server {

// `vornik-server serve`: opens the database (applying migrations), builds the service and serves until
// SIGINT or SIGTERM. Prints "listening on HOST:PORT" on stdout once the socket is bound.
class ServerApp {
public:
    static int Serve(const std::vector<std::string>& args);
};

}  // namespace vornik::server
