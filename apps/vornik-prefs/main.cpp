// vornik-prefs: lists, reads, writes, exports and imports the game's preference store.
#include <iostream>
#include <string>
#include <vector>

#include "apps/vornik-prefs/PrefsTool.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return app::PrefsTool::Run(args, std::cout, std::cerr);
}
