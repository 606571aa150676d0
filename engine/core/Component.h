#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "engine/core/Result.h"
#include "engine/core/Routine.h"

namespace engine {

class Engine;
class GameObject;
class Transform;
class TypeInfo;
struct Template;
// Defined by the physics layer (engine/physics).
class Collider;
struct Collision;

/// A piece of behaviour or state attached to a GameObject, which owns it.
///
/// Lifecycle (all calls guarded: an exception ends that call, is logged, the frame goes on):
///  - Awake once, when the object is (or first becomes) active in the hierarchy; for objects
///    built by a template or a scene builder, only after the whole hierarchy is built.
///  - OnEnable / OnDisable whenever the component becomes live / stops being live
///    (live = enabled and its object active in the hierarchy, after Awake).
///  - Start once, at the beginning of the first frame in which it is live, before its first
///    FixedUpdate / Update; never in the call stack of AddComponent.
///  - FixedUpdate per fixed step, Update and LateUpdate per frame, while live.
///  - OnDestroy once, at the end of the frame it was destroyed in (after OnDisable).
/// Do not call the base class's FixedUpdate/Update/LateUpdate: the engine uses them to learn
/// that a class does not override a hook. A constructor runs before the component is attached:
/// reach the object and the engine from Awake on, not from the constructor.
/// Update order: the order in which components became live.
class Component : public Trackable {
public:
    Component() = default;
    virtual ~Component();

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    Engine& engine() const;
    /// Name and tag of the object.
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    bool enabled() const { return enabled_; }
    /// Disabling stops the hooks (OnDisable) but not the component's routines.
    void SetEnabled(bool enabled);
    /// Enabled, its object active in the hierarchy, and awake.
    bool isActiveAndEnabled() const;

    /// The registered type (reflection): name, fields, operations. VORNIK_COMPONENT overrides it.
    /// The by-name members (Type, StaticType, TypeName, CallOperation, GameObject's GetComponent by
    /// name and SendMessage) are defined by the reflection layer above the core
    /// (engine/reflect/ComponentByName.cpp); the core only declares them.
    virtual const TypeInfo& Type() const;
    static const TypeInfo& StaticType();
    /// The registered type name, or the C++ class name for unregistered classes.
    std::string TypeName() const;

    // Lifecycle hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Physics messages, sent by the physics layer to every component of the object involved.
    virtual void OnTriggerEnter(Collider& other) {}
    virtual void OnTriggerStay(Collider& other) {}
    virtual void OnTriggerExit(Collider& other) {}
    virtual void OnCollisionEnter(const Collision& collision) {}

    /// Starts a routine owned by this component and runs it up to its first wait. It stops
    /// when the object is deactivated or destroyed, or by StopCoroutine. On an inactive
    /// object nothing starts (an error is logged) and the handle is invalid.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();
    /// Whether the routine is still running.
    bool IsRunning(RoutineHandle handle) const;

    /// Calls the reflected operation `operation` (no argument) after `delaySeconds` of game time,
    /// and then every `repeatSeconds` when that is positive. Stops like a routine.
    void Invoke(std::string_view operation, float delaySeconds);
    void InvokeRepeating(std::string_view operation, float delaySeconds, float repeatSeconds);
    void CancelInvoke();
    /// Calls the reflected operation `operation` (no argument); fails when it has none or the call
    /// refused.
    static Result<void> CallOperation(Component& component, std::string_view operation);

    // Component lookups on the own object, forwarded to GameObject.
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Engine services, forwarded to Engine, so that game code reads as usual.
    GameObject* Instantiate(const Template& templ, const glm::vec3& position, const glm::quat& rotation,
                            GameObject* parent = nullptr) const;
    GameObject* Instantiate(const Template& templ, GameObject* parent = nullptr) const;
    void Destroy(GameObject* object, float delaySeconds = 0.0f) const;
    void Destroy(Component* component, float delaySeconds = 0.0f) const;
    void DontDestroyOnLoad(GameObject* object) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;

private:
    friend class GameObject;
    friend class Engine;
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    // Lifecycle state, kept by the engine.
    bool awoken_ = false;
    bool live_ = false;  // OnEnable called, OnDisable not yet
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyScheduled_ = false;
    bool destroyed_ = false;  // OnDestroy called
    uint8_t hooks_ = 0x7;     // FixedUpdate / Update / LateUpdate still believed overridden
    int32_t liveIndex_ = -1;  // slot in the engine's list of live components
    uint32_t routineCount_ = 0;
};

/// A component a per-frame consumer wants, and which of the consumer's types it is.
struct KindedComponent {
    Component* component;
    int kind;  // the index of the first of the consumer's types it is
};

/// dynamic_cast<T*>, the exact type looked at first: most lookups name the class itself, and one
/// address compare is far cheaper than the runtime's search of the class tree with its name compares.
template <class T>
T* ComponentCast(Component* component) {
    if constexpr (requires { static_cast<T*>(component); })
        if (&typeid(*component) == &typeid(T)) return static_cast<T*>(component);
    return dynamic_cast<T*>(component);
}
template <class T>
const T* ComponentCast(const Component* component) {
    return ComponentCast<const T>(const_cast<Component*>(component));
}

/// The index of the first of Ts that the component is (or derives from), or -1.
template <class... T>
int KindAmong(const Component& component) {
    int kind = -1, index = 0;
    ((kind < 0 && ComponentCast<T>(&component) ? (kind = index) : 0, ++index), ...);
    return kind;
}

}  // namespace engine

#include "engine/core/GameObject.h"
