// vornik-bundle: packs, inspects and verifies the game's map bundles.
#include <iostream>
#include <string>
#include <vector>

#include "engine/bundle/BundleTool.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return engine::BundleTool::Run(args, std::cout, std::cerr);
}
