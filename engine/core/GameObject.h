#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class Engine;
class Scene;

/// A named object in a scene: a tag, an active flag, a Transform, an ordered list of children
/// (which it owns) and components (which it owns). Made by Engine/Scene::CreateGameObject,
/// CreateChild, templates and scene builders; freed by Destroy at the end of a frame.
class GameObject : public Trackable {
    struct Key {};

public:
    GameObject(Key, Engine& engine, Scene* scene, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    /// Tag ("Untagged" by default).
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    /// A free number for the physics and render layers (0 by default).
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    /// The own active flag, and whether this and every ancestor are active.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Deactivating runs OnDisable on the live components of the subtree and stops their
    /// routines; activating runs the pending Awake and OnEnable calls.
    void SetActive(bool active);

    Transform* transform() { return &transform_; }
    const Transform* transform() const { return &transform_; }
    Scene* scene() const { return scene_; }
    Engine& engine() const { return *engine_; }

    GameObject* parent() const { return parent_; }
    /// The topmost ancestor (this for a root).
    GameObject* root();
    size_t childCount() const { return children_.size(); }
    GameObject* GetChild(size_t index) const;
    /// Moves this object (with its subtree) under newParent, or to the scene's roots when null;
    /// the new parent takes ownership. worldPositionStays keeps the world pose.
    /// Parenting under the own subtree is refused (logged).
    void SetParent(GameObject* newParent, bool worldPositionStays = true);
    /// Creates an active child at the local origin, last in child order.
    GameObject* CreateChild(std::string name);
    /// Descendant by path "A/B" relative to this object, first match in child order.
    GameObject* Find(std::string_view path) const;
    /// "Root/A/B" from the scene root down to this object.
    std::string path() const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(1u << 30)); }

    /// Adds a component; on an object active in the hierarchy, its Awake and OnEnable run
    /// before this returns (unless a template or scene is being built).
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        RegisterTypeOf<T>();
        return static_cast<T*>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get()); t && !c->destroyed_) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get()); t && !c->destroyed_) found.push_back(t);
        return found;
    }
    /// On this object or a descendant, depth first in child order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (const auto& child : children_)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    /// On this object or an ancestor, nearest first.
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    /// The first component whose registered type (or a base of it) has this name.
    Component* GetComponent(std::string_view typeName) const;
    /// Components in the order they were added.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    /// Calls the reflected operation on every component that has it (no argument); returns
    /// how many were called.
    int SendMessage(std::string_view operation);

    /// Whether Destroy has been called on it (it is freed at the end of the frame).
    bool destroyScheduled() const { return destroyScheduled_; }

private:
    friend class Engine;
    friend class Scene;
    friend class Transform;
    friend class Component;

    template <class T>
    static void RegisterTypeOf() {
        if constexpr (requires { T::StaticType(); }) (void)T::StaticType();
    }
    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (const auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get()); t && !c->destroyed_) found.push_back(t);
        for (const auto& child : children_) child->CollectInChildren(found, includeInactive);
    }
    Component* Attach(std::unique_ptr<Component> component);
    // Recomputes activeInHierarchy_ for the subtree from the parent's state.
    void RefreshActive(bool parentActive);

    Engine* engine_;
    Scene* scene_;
    GameObject* parent_ = nullptr;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyScheduled_ = false;
    bool dying_ = false;  // being destroyed right now
    Transform transform_;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}

}  // namespace engine
