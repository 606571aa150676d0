#pragma once

#include <memory>

namespace engine {

/// Base of every engine object that a Ref can watch (GameObject, Component).
class Trackable {
public:
    Trackable() = default;
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;

    /// A token that expires when this object is freed.
    std::weak_ptr<const bool> LifeToken() const {
        if (!alive_) alive_ = std::make_shared<bool>(true);
        return alive_;
    }

private:
    mutable std::shared_ptr<bool> alive_;
};

/// A non-owning pointer that reads as null once its object has been destroyed (freed at the
/// end of the frame it was destroyed in). Use it for references kept across frames whose
/// target may go away: listeners, remembered cars, UI targets.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : object_(object) {
        if (object) token_ = object->LifeToken();
    }

    T* get() const { return object_ && !token_.expired() ? object_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* object_ = nullptr;
    std::weak_ptr<const bool> token_;
};

}  // namespace engine
