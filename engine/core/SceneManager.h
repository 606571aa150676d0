#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AsyncOperation.h"

namespace engine {

class Engine;
class Scene;

/// Builds the objects of a scene (the new scene is active while it runs).
using SceneBuilder = std::function<void(Scene&)>;
/// Looks up a scene not in the registry, e.g. from a downloaded bundle file; nullopt: not mine.
using SceneProvider = std::function<std::optional<SceneBuilder>(std::string_view name)>;

/// The registry of scene names to builders and the pending scene change.
///
/// A load takes effect at the end of the frame: the old scene's objects are destroyed
/// (OnDisable, then OnDestroy), except those kept by DontDestroyOnLoad; then the new scene is
/// built and awakened. Loading an unknown name logs an error and changes nothing.
class SceneManager {
public:
    explicit SceneManager(Engine& engine) : engine_(&engine) {}

    void Register(std::string name, SceneBuilder builder);
    void Unregister(std::string_view name);
    /// Extra sources of scenes, asked in order when a name is not registered.
    void AddProvider(SceneProvider provider);
    bool HasScene(std::string_view name) const;
    std::vector<std::string> registeredNames() const;

    /// Switches to the scene at the end of this frame; false (logged) for an unknown name.
    bool LoadScene(std::string_view name);
    /// Loads over a few frames; see AsyncOperation. Never null.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);

    const std::string& activeSceneName() const;
    /// Whether a scene change is waiting for the end of a frame.
    bool loadPending() const { return pending_.has_value(); }

private:
    friend class Engine;
    struct Pending {
        std::string name;
        SceneBuilder builder;
        std::shared_ptr<AsyncOperation> operation;  // null for LoadScene
    };
    std::optional<SceneBuilder> Resolve(std::string_view name) const;
    // Called by the engine at the end of a frame: advances or performs the pending load.
    void EndOfFrame();

    Engine* engine_;
    std::map<std::string, SceneBuilder, std::less<>> builders_;
    std::vector<SceneProvider> providers_;
    std::optional<Pending> pending_;
};

}  // namespace engine
