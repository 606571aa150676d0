/*
 * Maintains the ownership tree of a scene. An object is held by one list at a time, its parent's
 * children_ or its scene's roots_, and parent_ is a plain pointer back up. Reparenting and
 * reordering move the unique_ptr between or within these lists, so the object keeps its address.
 * The own flag activeSelf_ is set here, while activeInHierarchy_ is derived from it and the
 * ancestors; the engine is told whenever the derived value may have to change.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"

namespace engine {

GameObject::GameObject(Key, Engine& engine, Scene* scene, std::string name)
    : engine_(&engine), scene_(scene), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    engine_->ActiveChanged(*this);
}

GameObject* GameObject::root() {
    GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

GameObject* GameObject::GetChild(size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // Walks from the new parent up to its root. Meeting this object there, or as newParent itself,
    // would close a cycle in which the subtree owns itself and no root reaches it.
    for (GameObject* o = newParent; o; o = o->parent_)
        if (o == this) {
            engine_->log().Write("SetParent: " + path() + " cannot be parented under its own subtree");
            return;
        }
    // The world pose has to be read while the object still hangs under the old parent, since the
    // move changes what its local values are relative to.
    glm::vec3 position = transform_.position();
    glm::quat rotation = transform_.rotation();
    glm::vec3 scale = transform_.lossyScale();

    engine_->HierarchyChanged();
    auto& from = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find_if(from.begin(), from.end(), [this](const auto& p) { return p.get() == this; });
    assert(it != from.end());
    // Ownership is taken out first, so erase removes an empty slot instead of freeing the object.
    std::unique_ptr<GameObject> self = std::move(*it);
    from.erase(it);
    Scene* newScene = newParent ? newParent->scene_ : scene_;
    auto& to = newParent ? newParent->children_ : newScene->roots_;
    to.push_back(std::move(self));
    parent_ = newParent;
    // Each object stores its own scene pointer, so a move across scenes has to rewrite the whole
    // subtree.
    if (newScene != scene_) {
        struct SetScene {
            Scene* scene;
            void operator()(GameObject& o) const {
                o.scene_ = scene;
                for (auto& child : o.children_) (*this)(*child);
            }
        };
        SetScene{newScene}(*this);
    }
    if (worldPositionStays) {
        // World scale 6 under a parent of scale 2 becomes local scale 3. A parent axis of 0
        // divides by 1 instead, which avoids infinities.
        glm::vec3 parentScale = newParent ? newParent->transform_.lossyScale() : glm::vec3(1.0f);
        auto safe = [](float v) { return v == 0.0f ? 1.0f : v; };
        transform_.localScale_ = glm::vec3(scale.x / safe(parentScale.x), scale.y / safe(parentScale.y),
                                           scale.z / safe(parentScale.z));
        transform_.MarkDirty();
        transform_.SetPosition(position);
        transform_.SetRotation(rotation);
    } else {
        transform_.MarkDirty();
    }
    // The engine is called only if the derived flag is now out of date, as when an active object
    // moves under an inactive parent.
    bool parentActive = newParent ? newParent->activeInHierarchy_ : true;
    if ((parentActive && activeSelf_) != activeInHierarchy_) engine_->ActiveChanged(*this);
}

GameObject* GameObject::CreateChild(std::string name) {
    auto child = std::make_unique<GameObject>(Key{}, *engine_, scene_, std::move(name));
    GameObject* raw = child.get();
    raw->parent_ = this;
    // Must be set before ObjectCreated: the member default is true, which would be wrong under an
    // inactive parent.
    raw->activeInHierarchy_ = activeInHierarchy_;
    children_.push_back(std::move(child));
    engine_->ObjectCreated(*raw);
    return raw;
}

GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* o = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view segment = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        // Empty segments are skipped, so "/A//B" finds the same object as "A/B".
        if (segment.empty()) continue;
        const GameObject* next = nullptr;
        // There is no backtracking: with two children named A, "A/B" looks only in the first and
        // gives null if just the second has a B.
        for (const auto& child : o->children_)
            if (child->name_ == segment) {
                next = child.get();
                break;
            }
        if (!next) return nullptr;
        o = next;
    }
    return o == this ? nullptr : const_cast<GameObject*>(o);
}

std::string GameObject::path() const {
    if (!parent_) return name_;
    return parent_->path() + "/" + name_;
}

int GameObject::GetSiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    engine_->HierarchyChanged();
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
    assert(it != list.end());
    std::unique_ptr<GameObject> self = std::move(*it);
    list.erase(it);
    // The size is taken after the erase, so it is the last valid position: of 4 siblings 3 remain,
    // and index 10 becomes 3.
    size_t at = index < 0 ? 0 : std::min(static_cast<size_t>(index), list.size());
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), std::move(self));
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->gameObject_ = this;
    engine_->HierarchyChanged();
    components_.push_back(std::move(component));
    engine_->ComponentAdded(*raw);
    return raw;
}

void GameObject::RefreshActive(bool parentActive) {
    activeInHierarchy_ = parentActive && activeSelf_;
    // Parents are updated before their children, because each child combines its own flag with the
    // parent's new value.
    for (auto& child : children_) child->RefreshActive(activeInHierarchy_);
}

}  // namespace engine
