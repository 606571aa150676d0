/*
 * Creates a scene's root objects and finds objects by path. The scene owns its roots, and the
 * engine hears of a new one only after it has joined the list.
 */
#include "engine/core/Scene.h"

#include "engine/core/Engine.h"

namespace engine {

Scene::Scene(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)) {}

Scene::~Scene() = default;

GameObject* Scene::CreateGameObject(std::string name) {
    auto object = std::make_unique<GameObject>(GameObject::Key{}, *engine_, this, std::move(name));
    GameObject* raw = object.get();
    roots_.push_back(std::move(object));
    engine_->ObjectCreated(*raw);
    return raw;
}

GameObject* Scene::Find(std::string_view path) const {
    if (!path.empty() && path.front() == '/') path.remove_prefix(1);
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    for (const auto& root : roots_) {
        if (root->name() != first) continue;
        if (rest.empty()) return root.get();
        // A root of this name that lacks the rest of the path does not end the search; later roots
        // with the same name are tried too.
        if (GameObject* found = root->Find(rest)) return found;
    }
    return nullptr;
}

}  // namespace engine
