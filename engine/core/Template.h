#pragma once

#include <functional>
#include <string>

namespace engine {

class GameObject;

/// A prefab: a named factory that builds a hierarchy under a given root object. Engine::Instantiate
/// makes the root (named name + "(Clone)"), places it, calls build, and only then runs the Awake
/// and OnEnable calls of the whole new hierarchy, in hierarchy order.
struct Template {
    std::string name;
    std::function<void(GameObject& root)> build;
};

}  // namespace engine
