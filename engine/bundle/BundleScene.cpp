/*
 * Checks scene descriptions and builds bundles from source folders. Parse turns JSON text into a
 * BundleScene or an error naming the field, and Of also compares that result with the bundle that
 * carried it. PackBundleFolder goes the other way: it parses the folder's description, loads the
 * files named there, then serializes and parses the new bundle once before handing it over. The
 * first failure ends the work and comes back as a Result error.
 */
#include "engine/bundle/BundleScene.h"

#include <cctype>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

namespace engine {

bool BundleScene::ValidSceneName(std::string_view name) {
    if (name.empty() || name.size() > 64) return false;
    // The cast matters: isalnum is undefined for negative values, which a plain char outside ASCII
    // can have.
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-')) return false;
    return true;
}

Result<BundleScene> BundleScene::Parse(std::string_view text) {
    using R = Result<BundleScene>;
    // The last argument turns exceptions off, so bad JSON comes back as a discarded value.
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) return R::Fail("scene.json: not valid JSON");
    if (!json.is_object()) return R::Fail("scene.json: not a JSON object");
    BundleScene scene;
    auto name = json.find("name");
    if (name == json.end() || !name->is_string()) return R::Fail("scene.json: \"name\" must be a text");
    scene.name = name->get<std::string>();
    if (!ValidSceneName(scene.name))
        return R::Fail("scene.json: \"name\" must be 1 to 64 letters, digits, '_' or '-'");
    auto builder = json.find("builder");
    if (builder == json.end() || !builder->is_string() || builder->get<std::string>().empty())
        return R::Fail("scene.json: \"builder\" must be a non-empty text");
    scene.builder = builder->get<std::string>();
    // The list is optional; without it the scene has no assets. Other unknown keys are ignored.
    if (auto assets = json.find("assets"); assets != json.end()) {
        if (!assets->is_array()) return R::Fail("scene.json: \"assets\" must be a list of entry names");
        std::set<std::string> seen;
        for (const auto& a : *assets) {
            if (!a.is_string()) return R::Fail("scene.json: \"assets\" must be a list of entry names");
            std::string asset = a.get<std::string>();
            if (asset == BundleFile::SceneEntry) return R::Fail("scene.json: an asset cannot be scene.json");
            // insert reports false for a name already in the set, so ["road.json", "road.json"]
            // fails at its second item.
            if (!seen.insert(asset).second) return R::Fail("scene.json: asset \"" + asset + "\" named twice");
            scene.assets.push_back(std::move(asset));
        }
    }
    return scene;
}

Result<BundleScene> BundleScene::Of(const BundleFile& bundle) {
    using R = Result<BundleScene>;
    const BundleEntry* entry = bundle.Find(BundleFile::SceneEntry);
    if (!entry) return R::Fail("bundle " + bundle.name + " carries no scene.json");
    Result<BundleScene> scene = Parse(entry->data);
    if (!scene) return scene;
    if (scene->name != bundle.name)
        return R::Fail("bundle " + bundle.name + " carries the scene \"" + scene->name + "\"");
    for (const std::string& asset : scene->assets)
        if (!bundle.Find(asset)) return R::Fail("bundle " + bundle.name + " lacks the asset " + asset);
    return scene;
}

Result<BundleFile> PackBundleFolder(const std::filesystem::path& folder) {
    using R = Result<BundleFile>;
    auto read = [](const std::filesystem::path& file, std::string& text) {
        std::error_code ec;
        // With an error code passed in, a missing file or a folder gives false instead of an
        // exception.
        if (!std::filesystem::is_regular_file(file, ec)) return false;
        std::ifstream in(file, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        text = s.str();
        return !in.bad();
    };
    BundleFile bundle;
    std::string description;
    const std::filesystem::path sceneFile = folder / std::string(BundleFile::SceneEntry);
    if (!read(sceneFile, description)) return R::Fail("cannot read " + sceneFile.string());
    Result<BundleScene> scene = BundleScene::Parse(description);
    // The error already starts with "scene.json:", so joining it to the folder gives text like
    // "maps/scene.json: not valid JSON".
    if (!scene) return R::Fail(folder.string() + "/" + scene.error());
    bundle.name = scene->name;
    // The text can be moved away here because the parsed scene holds its own strings.
    bundle.entries.push_back({std::string(BundleFile::SceneEntry), std::move(description)});
    for (const std::string& asset : scene->assets) {
        // Refusing separators and a leading dot keeps the path inside the folder: "../road.json"
        // and ".." both stop here.
        if (asset.find('/') != std::string::npos || asset.find('\\') != std::string::npos ||
            asset.starts_with("."))
            return R::Fail("scene.json: asset \"" + asset + "\" must be a plain file name of the folder");
        std::string data;
        if (!read(folder / asset, data)) return R::Fail("cannot read the asset " + (folder / asset).string());
        bundle.entries.push_back({asset, std::move(data)});
    }
    // The packed image must read back: names and sizes within the format's limits.
    std::string image = bundle.Serialize();
    Result<BundleFile> back = BundleFile::Parse(image);
    if (!back) return R::Fail("the packed bundle would not read back: " + back.error());
    return bundle;
}

}  // namespace engine
