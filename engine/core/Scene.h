#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;
class GameObject;

/// The objects of one loaded scene: an ordered list of root objects, which it owns.
/// The engine also keeps one extra scene, "DontDestroyOnLoad", for surviving objects.
class Scene {
public:
    Scene(Engine& engine, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    Engine& engine() const { return *engine_; }
    /// Creates an active root object at the origin, last in root order.
    GameObject* CreateGameObject(std::string name);
    const std::vector<std::unique_ptr<GameObject>>& rootObjects() const { return roots_; }
    size_t rootCount() const { return roots_.size(); }
    /// Root or descendant by path "Root/Child"; the first root of that name in root order.
    GameObject* Find(std::string_view path) const;

private:
    friend class Engine;
    friend class GameObject;
    Engine* engine_;
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
