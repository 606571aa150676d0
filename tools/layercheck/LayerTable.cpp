/*
 * Reads a text table of layers, libraries, allowed targets and exceptions, and checks the #include
 * lines of a source tree against it. Parse builds the table or stops at the first mistake it
 * meets. CheckTree then collects the sources under the layers' folders and passes each to
 * CheckFile, which asks TargetOf what a header belongs to and Allows whether the file's layer may
 * use it. Violations and the exceptions that were needed gather in one CheckReport, which
 * UnusedExceptions compares with the table afterwards. Includes are read as text without a
 * preprocessor, so one inside an #if counts too.
 */
#include "tools/layercheck/LayerTable.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

namespace layercheck {

namespace {

namespace fs = std::filesystem;

// Splits at any whitespace, so tabs and the carriage return of a CRLF line disappear. No word is
// ever empty, which lets Parse call back() on one; a blank line gives an empty list.
std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> words;
    std::istringstream in{std::string(line)};
    std::string word;
    while (in >> word) words.push_back(word);
    return words;
}

// substr stops at the end of a shorter text, which then compares unequal, so no length check is
// needed first.
bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// The extension is compared with its dot and in its exact case; files with other extensions are
// not checked.
bool IsSource(const fs::path& file) {
    static const std::set<std::string> kExtensions = {".h", ".hpp", ".cpp", ".cc", ".inl", ".ipp"};
    return kExtensions.count(file.extension().string()) != 0;
}

// Works on the text of the path alone: "frontend/ui/../Local.h" becomes "frontend/Local.h".
// Folders and exceptions are matched as strings, so paths need this one form with forward slashes.
std::string Slashed(const fs::path& path) {
    return path.lexically_normal().generic_string();
}

// One #include line: the header (without its delimiters) and whether it was written with <>.
struct Include {
    std::string header;
    // A header in <> is not looked for beside the file, and is no error when nothing in the table
    // claims it.
    bool angled = false;
};

// Reads `#include <x>` / `#include "x"` from one line; lines inside block comments are skipped by
// the caller.
bool ParseInclude(std::string_view line, Include& include) {
    // Spaces may stand before and after the '#'. In "  #  include   <openssl/evp.h>" the '#' is at
    // 2, "include" at 5 and the '<' at 15.
    size_t i = line.find_first_not_of(" \t");
    if (i == std::string_view::npos || line[i] != '#') return false;
    i = line.find_first_not_of(" \t", i + 1);
    if (i == std::string_view::npos || !StartsWith(line.substr(i), "include")) return false;
    // 7 is the length of "include". What follows must be a delimiter, so #include_next and an
    // include through a macro are not read.
    i = line.find_first_not_of(" \t", i + 7);
    if (i == std::string_view::npos) return false;
    char open = line[i];
    if (open != '<' && open != '"') return false;
    char close = open == '<' ? '>' : '"';
    size_t end = line.find(close, i + 1);
    if (end == std::string_view::npos) return false;
    include.header = std::string(line.substr(i + 1, end - i - 1));
    include.angled = open == '<';
    return true;
}

}  // namespace

std::string Violation::Describe() const {
    return file + ":" + std::to_string(line) + ": " + message;
}

// Works in two passes: layers, libraries and exceptions are stored as they are read, while allow
// lines wait until the names are known. The first mistake met ends the parse, and no part of the
// table is returned.
engine::Result<LayerTable> LayerTable::Parse(std::string_view text) {
    LayerTable table;
    std::vector<std::pair<int, std::vector<std::string>>> allows;
    std::istringstream in{std::string(text)};
    std::string raw;
    int number = 0;
    // Holds number by reference, so the message names whichever line is being handled at the time
    // of the call.
    auto fail = [&number](const std::string& why) {
        return engine::Result<LayerTable>::Fail("line " + std::to_string(number) + ": " + why);
    };
    while (std::getline(in, raw)) {
        ++number;
        // Without a '#', find returns npos and the whole line is kept.
        std::string line = raw.substr(0, raw.find('#'));
        std::vector<std::string> words = Words(line);
        if (words.empty()) continue;
        const std::string& kind = words[0];
        if (kind == "layer" || kind == "library") {
            if (words.size() < 3)
                return fail(kind + " needs a name and at least one " +
                            (kind == "layer" ? "folder" : "header start"));
            // Layers and libraries share one set of names, because an allow line refers to either
            // by its bare name.
            if (table.FindLayer(words[1]) != nullptr ||
                std::any_of(table.libraries_.begin(), table.libraries_.end(),
                            [&](const Library& l) { return l.name == words[1]; })) {
                return fail("'" + words[1] + "' is named twice");
            }
            std::vector<std::string> rest(words.begin() + 2, words.end());
            if (kind == "layer") {
                // Trailing slashes go because LayerOfFile expects the '/' right after the folder:
                // "engine/" and "engine" mean the same. A lone "/" ends up empty and is refused.
                for (std::string& folder : rest) {
                    while (!folder.empty() && folder.back() == '/') folder.pop_back();
                    if (folder.empty()) return fail("an empty folder");
                }
                // The last field, the allowed targets, stays empty until the second pass.
                table.layers_.push_back({words[1], std::move(rest), {}});
            } else {
                table.libraries_.push_back({words[1], std::move(rest)});
            }
        } else if (kind == "allow") {
            if (words.size() < 2) return fail("allow needs a layer");
            std::string name = words[1];
            size_t firstTarget = 2;
            // The colon may touch the name, stand alone or be left out: "allow a: b", "allow a :
            // b" and "allow a b" give the same entry.
            if (name.back() == ':') {
                name.pop_back();
            } else if (words.size() > 2 && words[2] == ":") {
                firstTarget = 3;
            }
            // The layer comes first and its targets follow. An allow without targets is accepted
            // and adds nothing.
            std::vector<std::string> entry = {name};
            entry.insert(entry.end(), words.begin() + static_cast<long>(firstTarget), words.end());
            allows.emplace_back(number, std::move(entry));
        } else if (kind == "exception") {
            if (words.size() != 3) return fail("exception needs a file and the header it includes");
            // Must be the same text as the key in CheckFile: file, one space, header without its
            // delimiters.
            table.exceptions_.insert(words[1] + " " + words[2]);
        } else {
            return fail("unknown entry '" + kind + "' (layer, library, allow or exception)");
        }
    }
    // Allows come after every name is known, so the table can be written in any order.
    for (auto& [line, entry] : allows) {
        number = line;
        // FindLayer returns a pointer to const, and this layer is about to be changed, so it is
        // searched for here.
        Layer* layer = nullptr;
        for (Layer& l : table.layers_) {
            if (l.name == entry[0]) layer = &l;
        }
        if (layer == nullptr) return fail("allow names an unknown layer '" + entry[0] + "'");
        for (size_t i = 1; i < entry.size(); ++i) {
            const std::string& target = entry[i];
            bool known = target == "*" || table.FindLayer(target) != nullptr ||
                         std::any_of(table.libraries_.begin(), table.libraries_.end(),
                                     [&](const Library& l) { return l.name == target; });
            if (!known)
                return fail("allow " + entry[0] + " names an unknown layer or library '" + target + "'");
            // Several allow lines for one layer add up.
            layer->allowed.push_back(target);
        }
    }
    if (table.layers_.empty()) return engine::Result<LayerTable>::Fail("the table names no layer");
    return table;
}

// The pointer leads into layers_ and holds as long as that list isn't changed. An empty name finds
// nothing, so the result of LayerOfFile can be passed straight in.
const LayerTable::Layer* LayerTable::FindLayer(std::string_view name) const {
    for (const Layer& layer : layers_) {
        if (layer.name == name) return &layer;
    }
    return nullptr;
}

// The longest matching folder wins: with folders "engine" and "engine/core",
// "engine/core/Engine.h" belongs to the second, 11 characters against 6. The result is empty when
// no folder matches.
std::string LayerTable::LayerOfFile(std::string_view path) const {
    const Layer* best = nullptr;
    size_t bestLength = 0;
    for (const Layer& layer : layers_) {
        for (const std::string& folder : layer.folders) {
            // The size test must come before path[folder.size()] is read. The '/' keeps "engine"
            // from claiming "engineering/x.h". If two layers name the same folder, the first in
            // the table keeps it.
            if (folder.size() > bestLength && path.size() > folder.size() && StartsWith(path, folder) &&
                path[folder.size()] == '/') {
                best = &layer;
                bestLength = folder.size();
            }
        }
    }
    return best != nullptr ? best->name : std::string();
}

std::vector<std::string> LayerTable::Folders() const {
    std::vector<std::string> folders;
    for (const Layer& layer : layers_)
        folders.insert(folders.end(), layer.folders.begin(), layer.folders.end());
    return folders;
}

// Tries a layer's folder, then a file beside the includer, then the libraries. An empty result has
// two meanings: for a header in <>, such as <vector>, nothing restricts it, while for one in
// quotes error is set as well. error is not cleared here, so the caller must pass an empty string.
std::string LayerTable::TargetOf(const fs::path& root, const std::string& includer, const std::string& header,
                                 bool angled, std::string& error) const {
    // A path from the root ("engine/core/Engine.h"), the way the tree writes its own headers.
    std::string layer = LayerOfFile(header);
    // The disk is not asked, so a header in a layer's folder is judged even if it doesn't exist.
    if (!layer.empty()) return layer;
    if (!angled) {
        // A header beside the including file.
        fs::path beside = fs::path(includer).parent_path() / header;
        std::error_code ec;
        if (fs::exists(root / beside, ec)) {
            std::string inTree = LayerOfFile(Slashed(beside));
            // A file found beside the includer but outside every layer's folder counts as part of
            // the includer's own layer, which Allows accepts.
            return inTree.empty() ? LayerOfFile(includer) : inTree;
        }
    }
    // A library's prefixes are compared with the start of the header; the first match in table
    // order decides.
    for (const Library& library : libraries_) {
        for (const std::string& prefix : library.prefixes) {
            if (StartsWith(header, prefix)) return library.name;
        }
    }
    if (!angled) error = "\"" + header + "\" is found neither beside the file nor in a layer";
    return {};
}

// The dot rule works one way: allowing "engine" covers "engine.core", but allowing "engine.core"
// doesn't cover "engine".
bool LayerTable::Allows(const Layer& from, const std::string& target) const {
    if (target == from.name) return true;
    for (const std::string& allowed : from.allowed) {
        if (allowed == "*" || allowed == target) return true;
        // "engine" also covers its parts: engine.core, engine.reflect.
        if (StartsWith(target, allowed) && target.size() > allowed.size() && target[allowed.size()] == '.') {
            return true;
        }
    }
    return false;
}

// path must be relative to the root and use forward slashes, as it is matched against folders and
// exceptions and printed in the violation.
void LayerTable::CheckFile(const fs::path& root, const std::string& path, std::string_view source,
                           CheckReport& report) const {
    // A file in no layer is left out before it is counted.
    const Layer* layer = FindLayer(LayerOfFile(path));
    if (layer == nullptr) return;
    ++report.filesChecked;
    std::istringstream in{std::string(source)};
    std::string line;
    int number = 0;
    bool inComment = false;
    while (std::getline(in, line)) {
        ++number;
        // Skip what a block comment hides (an include in a commented-out block is not compiled).
        if (inComment) {
            size_t end = line.find("*/");
            if (end == std::string::npos) continue;
            inComment = false;
            // What follows the end of the comment is still code, so an include there is read.
            line = line.substr(end + 2);
        }
        size_t start = line.find("/*");
        bool opensComment = start != std::string::npos && line.find("*/", start + 2) == std::string::npos;
        Include include;
        if (ParseInclude(line, include)) {
            std::string written = include.angled ? "<" + include.header + ">" : "\"" + include.header + "\"";
            std::string error;
            std::string target = TargetOf(root, path, include.header, include.angled, error);
            std::string message;
            if (!error.empty()) {
                message = error;
            } else if (!target.empty() && !Allows(*layer, target)) {
                // Each name brings its own space. A layer low without allowed targets gives: low
                // may not include "high/B.h" (high); low may include itself and nothing else
                // (tools/layers.txt).
                std::string allowed;
                for (const std::string& a : layer->allowed) allowed += " " + a;
                message = layer->name + " may not include " + written + " (" + target + "); " + layer->name +
                          " may include itself and" + (allowed.empty() ? " nothing else" : allowed) +
                          " (tools/layers.txt)";
            }
            if (!message.empty()) {
                // Looked up only for an include that would be refused, so an exception for a
                // permitted include counts as unused. It also excuses a quoted header that wasn't
                // found.
                std::string key = path + " " + include.header;
                if (exceptions_.count(key) != 0) {
                    report.usedExceptions.insert(key);
                } else {
                    report.violations.push_back({path, number, written, message});
                }
            }
        }
        // Set last, because the line that opens the comment may itself begin with an include that
        // counts.
        if (opensComment) inComment = true;
    }
}

CheckReport LayerTable::CheckTree(const fs::path& root) const {
    CheckReport report;
    std::vector<fs::path> files;
    std::set<std::string> seen;
    for (const std::string& folder : Folders()) {
        std::error_code ec;
        // A layer's folder may be missing from the tree; the scratch trees of the tests hold just
        // a few.
        if (!fs::is_directory(root / folder, ec)) continue;
        for (auto it = fs::recursive_directory_iterator(root / folder, ec); !ec && it != fs::end(it);
             it.increment(ec)) {
            if (it->is_regular_file(ec) && IsSource(it->path())) {
                std::string relative = Slashed(fs::relative(it->path(), root, ec));
                // Folders can lie inside each other: a file in "engine/core" turns up again under
                // "engine", and must be checked and counted once.
                if (seen.insert(relative).second) files.push_back(relative);
            }
        }
    }
    // A directory walk has no fixed order; sorting makes the report the same on every run.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        std::ifstream in(root / file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        CheckFile(root, file.generic_string(), text.str(), report);
    }
    return report;
}

// Means something for a report of the whole tree made with this same table; after a partial check,
// exceptions of files that weren't read would be listed too.
std::vector<std::string> LayerTable::UnusedExceptions(const CheckReport& report) const {
    std::vector<std::string> unused;
    for (const std::string& exception : exceptions_) {
        if (report.usedExceptions.count(exception) == 0) unused.push_back(exception);
    }
    return unused;
}

}  // namespace layercheck
