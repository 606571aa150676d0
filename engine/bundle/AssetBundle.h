#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/bundle/BundleFile.h"
#include "engine/bundle/BundleScene.h"
#include "engine/core/SceneManager.h"

namespace engine {

/// An opened bundle: its entries, its scene description and the builder of the scene it carries
/// (loadable by the bundle's name until it is unloaded).
class AssetBundle {
public:
    AssetBundle(BundleFile file, BundleScene scene) : file_(std::move(file)), scene_(std::move(scene)) {}

    /// The bundle's own name: the name of the scene it carries.
    const std::string& name() const { return file_.name; }
    const BundleScene& scene() const { return scene_; }
    /// An entry's bytes, or null (also after Unload).
    const std::string* Find(std::string_view entry) const;
    /// The names of the scenes it carries (one).
    std::vector<std::string> GetAllScenePaths() const { return {scene_.name}; }
    bool unloaded() const { return unloaded_; }

private:
    friend class AssetBundles;
    BundleFile file_;
    BundleScene scene_;
    SceneBuilder builder_;
    bool unloaded_ = false;
};

}  // namespace engine
