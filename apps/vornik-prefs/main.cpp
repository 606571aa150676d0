// vornik-prefs: lists, reads, writes, exports and imports the game's preference store.
#include <iostream>
#include <string>
#include <vector>

#include "game/boot/PrefsTool.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return game::PrefsTool::Run(args, std::cout, std::cerr);
}
