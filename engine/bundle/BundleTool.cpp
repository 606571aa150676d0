/*
 * Runs the command line of the bundle packer. Run looks the first argument up in the Commands
 * table, checks the number of the remaining ones and calls the matching function, whose return
 * value becomes the exit code. Usage prints the same table, so a new row there appears in both the
 * help and the dispatch. The inspect and verify commands share Inspect and differ in one flag.
 */
#include "engine/bundle/BundleTool.h"

#include <fstream>
#include <functional>
#include <ostream>
#include <sstream>

#include "engine/bundle/BundleFile.h"
#include "engine/bundle/BundleScene.h"

namespace engine {
namespace {

constexpr int kOk = 0, kFailed = 1, kUsage = 2;

// Reads a file whole; false when it cannot be read.
bool ReadAll(const std::string& file, std::string& image) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    image = s.str();
    return !in.bad();
}

int Pack(const std::vector<std::string>& a, std::ostream& out, std::ostream& err) {
    Result<BundleFile> bundle = PackBundleFolder(a[0]);
    if (!bundle) {
        err << "vornik-bundle: " << bundle.error() << '\n';
        return kFailed;
    }
    // WriteFile returns a text on failure and nothing on success, so a filled optional is the bad
    // case, the reverse of testing a Result.
    if (auto error = bundle->WriteFile(a[1])) {
        err << "vornik-bundle: " << *error << '\n';
        return kFailed;
    }
    out << "packed " << bundle->name << " (" << bundle->entries.size() << " entries) into " << a[1] << '\n';
    return kOk;
}

int Inspect(const std::vector<std::string>& a, std::ostream& out, std::ostream& err, bool listEntries) {
    std::string image;
    if (!ReadAll(a[0], image)) {
        err << "vornik-bundle: cannot read " << a[0] << '\n';
        return kFailed;
    }
    Result<BundleFile> bundle = BundleFile::Parse(image);
    if (!bundle) {
        // A refusal is the answer the command was asked for, so it goes to out; err gets the case
        // where the file cannot be read.
        out << a[0] << ": refused: " << bundle.error() << '\n';
        return kFailed;
    }
    // Checked before the listing but reported after it: inspect still shows the entries of a
    // bundle whose scene description is refused, then ends with the reason and kFailed.
    Result<BundleScene> scene = BundleScene::Of(*bundle);
    if (listEntries) {
        // Parse has accepted the image by now, so the version constant is the file's own version
        // and the image is long enough for StoredChecksum.
        out << "name: " << bundle->name << '\n'
            << "format version: " << BundleFile::FormatVersion << '\n'
            << "size: " << image.size() << " bytes\n"
            << "checksum: sha256 " << BundleFile::StoredChecksum(image) << " ok\n";
        if (scene) out << "scene: " << scene->name << " (builder " << scene->builder << ")\n";
        out << "entries: " << bundle->entries.size() << '\n';
        for (const BundleEntry& e : bundle->entries)
            out << "  " << e.name << "  " << e.data.size() << " bytes\n";
    }
    if (!scene) {
        out << a[0] << ": refused: " << scene.error() << '\n';
        return kFailed;
    }
    if (!listEntries)
        out << a[0] << ": ok (" << bundle->name << ", sha256 " << BundleFile::StoredChecksum(image) << ")\n";
    return kOk;
}

struct Command {
    const char* name;
    // Exact number of arguments after the command name. The functions index a[0] and a[1] without
    // a check and rely on Run having compared this count.
    size_t arguments;
    const char* usage;
    std::function<int(const std::vector<std::string>&, std::ostream&, std::ostream&)> run;
};

const std::vector<Command>& Commands() {
    // Built on the first call and kept, so the returned reference stays valid. The two lambdas fix
    // the listEntries flag to give Inspect the common signature.
    static const std::vector<Command> commands = {
        {"pack", 2, "pack DIR OUT     pack DIR/scene.json and the assets it names into the bundle OUT", Pack},
        {"inspect", 1, "inspect FILE     name, format version, entries with sizes, checksum",
         [](const auto& a, auto& out, auto& err) { return Inspect(a, out, err, true); }},
        {"verify", 1, "verify FILE      exit 0 when FILE is a sound bundle, else 1 with the reason",
         [](const auto& a, auto& out, auto& err) { return Inspect(a, out, err, false); }},
    };
    return commands;
}

}  // namespace

std::string BundleTool::Usage() {
    std::string text =
        "usage: vornik-bundle COMMAND ARGS\n\nPacks and checks the game's map bundles.\n\ncommands:\n";
    for (const Command& c : Commands()) text += std::string("  ") + c.usage + "\n";
    text += "  --help           this text\n";
    return text;
}

int BundleTool::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty()) {
        err << Usage();
        return kUsage;
    }
    // Tested before the table, so help is no row there and Usage adds its line by hand.
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        out << Usage();
        return kOk;
    }
    for (const Command& c : Commands()) {
        if (args[0] != c.name) continue;
        std::vector<std::string> rest(args.begin() + 1, args.end());
        // For "pack maps" rest holds one item where two are needed, so the command ends with
        // kUsage before Pack could read a[1].
        if (rest.size() != c.arguments) {
            err << "vornik-bundle: " << c.name << " takes " << c.arguments << " argument(s)\n  " << c.usage
                << '\n';
            return kUsage;
        }
        return c.run(rest, out, err);
    }
    err << "vornik-bundle: unknown command \"" << args[0] << "\"\n" << Usage();
    return kUsage;
}

}  // namespace engine
