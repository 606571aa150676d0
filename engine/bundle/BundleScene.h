#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bundle/BundleFile.h"
#include "engine/core/Result.h"

namespace engine {

/// A bundle's scene description ("scene.json"): the scene's name (also the bundle's), the kind of
/// scene builder that makes it from data, and the asset entries it names.
///
///     {"name": "chalosmap", "builder": "mountain-road", "assets": ["road.json"]}
struct BundleScene {
    std::string name;
    std::string builder;
    std::vector<std::string> assets;

    /// Parses and checks a description; errors name the field.
    static Result<BundleScene> Parse(std::string_view json);
    /// The description of a parsed bundle, checked against it: its name is the bundle's and every
    /// asset it names is an entry.
    static Result<BundleScene> Of(const BundleFile& bundle);
    /// A scene name: 1..64 letters, digits, '_' or '-'.
    static bool ValidSceneName(std::string_view name);
};

/// Packs a source folder into a bundle: its "scene.json" and the assets it names (files of the
/// folder, no sub-folders), in the description's order after the description itself.
Result<BundleFile> PackBundleFolder(const std::filesystem::path& folder);

}  // namespace engine
