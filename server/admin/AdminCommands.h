#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace vornik::server {

// The administration subcommands of vornik-server (user, gift, announce, stats, migrate), working directly
// on the same database as the running servers.
class AdminCommands {
public:
    // `args` starts with the subcommand ("user", "gift", ...). Returns the exit status.
    static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
    static bool IsAdminCommand(const std::string& name);
    static std::string Help(const std::string& command);
};

}  // namespace vornik::server
