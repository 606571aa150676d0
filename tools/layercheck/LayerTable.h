#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"

namespace layercheck {

/// One refused include: where it is and why.
struct Violation {
    std::string file;  // relative to the checked root, with '/'
    int line = 0;
    std::string header;  // as written, with its <> or ""
    std::string message;

    /// "file:line: message", the form compilers use, so editors jump to it.
    std::string Describe() const;
};

/// What a check of a tree found.
struct CheckReport {
    std::vector<Violation> violations;
    /// The exceptions of the table that let an include through ("file header").
    std::set<std::string> usedExceptions;
    int filesChecked = 0;
};

/// The table of layers (tools/layers.txt): which folders form which layer, which third-party
/// headers belong to which library, which layer may include which, and the few exceptions.
class LayerTable {
public:
    /// Reads the table's text; an error names the line.
    static engine::Result<LayerTable> Parse(std::string_view text);

    /// The layer of a source file (path relative to the root, '/' separators); empty when the
    /// file is in no layer.
    std::string LayerOfFile(std::string_view path) const;
    /// The folders of every layer, for the build to know what to watch.
    std::vector<std::string> Folders() const;

    /// Checks one file's includes. `source` is its text, `path` its place relative to `root`
    /// (used to find headers included relative to it). Appends what it refuses to `report`.
    void CheckFile(const std::filesystem::path& root, const std::string& path, std::string_view source,
                   CheckReport& report) const;
    /// Checks every C++ source below the layers' folders of `root`.
    CheckReport CheckTree(const std::filesystem::path& root) const;
    /// The exceptions that let nothing through in `report` (fixed since; they can go).
    std::vector<std::string> UnusedExceptions(const CheckReport& report) const;

private:
    struct Layer {
        std::string name;
        std::vector<std::string> folders;
        std::vector<std::string> allowed;  // layer or library names, or "*"
    };
    struct Library {
        std::string name;
        std::vector<std::string> prefixes;
    };

    const Layer* FindLayer(std::string_view name) const;
    // The layer or library a header belongs to; empty for the standard and system library.
    // `error` is set when a quoted header is found nowhere.
    std::string TargetOf(const std::filesystem::path& root, const std::string& includer,
                         const std::string& header, bool angled, std::string& error) const;
    bool Allows(const Layer& from, const std::string& target) const;

    std::vector<Layer> layers_;
    std::vector<Library> libraries_;
    // "file header", the header as written without <> or "".
    std::set<std::string> exceptions_;
};

}  // namespace layercheck
