// vornik-server: the game server and its administration commands.
#include <iostream>
#include <string>
#include <vector>

#include "server/ServerApp.h"
#include "server/admin/AdminCommands.h"

namespace {

// Only a listing: main matches serve itself and leaves other names to AdminCommands, so a line
// added here makes no command work.
const char* kUsage =
    "usage: vornik-server COMMAND [options]\n"
    "\n"
    "commands:\n"
    "  serve        run the game server (accounts, cloud saves, gifts, presence, content files)\n"
    "  user         list or delete accounts\n"
    "  gift         add or list gift codes\n"
    "  announce     set or remove the announcement\n"
    "  stats        accounts, saves and devices seen\n"
    "  migrate      bring the database schema up to date\n"
    "\n"
    "Every command takes --database URL (sqlite:PATH or postgresql://...) and --help.\n";

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    // No arguments at all counts as misuse and exits with 2, while a request for help exits with
    // 0; both print to standard output.
    if (args.empty() || args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        std::cout << kUsage;
        return args.empty() ? 2 : 0;
    }
    // Serve gets the arguments after its own name, while AdminCommands::Run below gets the whole
    // list, command name included.
    std::vector<std::string> rest(args.begin() + 1, args.end());
    if (args[0] == "serve") return vornik::server::ServerApp::Serve(rest);
    if (vornik::server::AdminCommands::IsAdminCommand(args[0]))
        return vornik::server::AdminCommands::Run(args, std::cout, std::cerr);
    std::cerr << "vornik-server: unknown command " << args[0] << "\n" << kUsage;
    return 2;
}
