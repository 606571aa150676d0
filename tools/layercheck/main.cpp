// vornik-layercheck: refuses the includes that cross the layers of tools/layers.txt. Runs as a build
// step before any library compiles, so a forbidden include fails the build.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/layercheck/LayerTable.h"

namespace {

constexpr const char* kUsage =
    "usage: vornik-layercheck [--root DIR] [--table FILE] [--folders]\n"
    "  Checks every #include of the C++ sources below the layers' folders of DIR (default: the\n"
    "  current folder) against the table FILE (default: DIR/tools/layers.txt).\n"
    "  --folders  prints the layers' folders, one a line, and checks nothing\n"
    "  Exit: 0 every include allowed, 1 an include refused (each named as file:line), 2 bad usage\n"
    "  or an unreadable table.\n";

}  // namespace

// Exit status 2 covers bad arguments and table trouble, before any source is checked; 1 is kept
// for refused includes. Diagnostics go to stderr, so stdout carries only the help text or the
// folder list.
int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    fs::path root = ".";
    fs::path table;
    bool listFolders = false;
    std::vector<std::string> args(argv + 1, argv + argc);
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--help" || args[i] == "-h") {
            std::cout << kUsage;
            return 0;
        }
        // A flag given last, with no value after it, fails this test and ends up as an unknown
        // argument with status 2. The value is taken unseen: "--root --folders" sets the root to
        // "--folders".
        if ((args[i] == "--root" || args[i] == "--table") && i + 1 < args.size()) {
            (args[i] == "--root" ? root : table) = args[i + 1];
            ++i;
        } else if (args[i] == "--folders") {
            listFolders = true;
        } else {
            std::cerr << "vornik-layercheck: unknown argument '" << args[i] << "'\n" << kUsage;
            return 2;
        }
    }
    // Waits until all arguments are read, so a --root anywhere on the line counts. A relative
    // --table is resolved against the current folder, not the root.
    if (table.empty()) table = root / "tools" / "layers.txt";

    std::ifstream in(table, std::ios::binary);
    if (!in) {
        std::cerr << "vornik-layercheck: cannot read " << table.string() << '\n';
        return 2;
    }
    std::ostringstream text;
    text << in.rdbuf();
    engine::Result<layercheck::LayerTable> rules = layercheck::LayerTable::Parse(text.str());
    if (!rules) {
        std::cerr << table.string() << ": " << rules.error() << '\n';
        return 2;
    }
    // Comes after parsing, so a broken table fails here too instead of printing a partial list.
    if (listFolders) {
        for (const std::string& folder : rules->Folders()) std::cout << folder << '\n';
        return 0;
    }

    layercheck::CheckReport report = rules->CheckTree(root);
    // Needs the report of the whole tree, since an exception counts as used only once some file
    // relied on it. These notes leave the exit status alone.
    for (const std::string& unused : rules->UnusedExceptions(report)) {
        std::cerr << table.string() << ": note: the exception '" << unused
                  << "' lets nothing through; remove it\n";
    }
    for (const layercheck::Violation& v : report.violations) std::cerr << v.Describe() << '\n';
    if (!report.violations.empty()) {
        std::cerr << "vornik-layercheck: " << report.violations.size() << " include(s) cross the layers\n";
        return 1;
    }
    return 0;
}
