#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"

namespace engine {

class Log;
class Settings;
struct EngineState;
// One address per system type: the key of GetSystem's answers.
template <class T>
struct SystemTypeKey {
    static constexpr char id = 0;
};

/// The platform the game believes it runs on; the desktop build plays the Android role.
enum class RuntimePlatform { Android, LinuxPlayer };

/// What an Engine is made with. Every pointer may be null: the engine then keeps its own Log,
/// has no Settings (settings() must not be called) and no store (nothing to commit). The store and
/// the device are systems like any other (engine/prefs, engine/device); the engine only runs them.
struct EngineOptions {
    Log* log = nullptr;
    Settings* settings = nullptr;
    /// The preference store (a PlayerPrefs); used, not owned. PlayerPrefs::Of(engine) finds it.
    EngineSystem* prefs = nullptr;
    /// The device services (a DeviceServices); null: DeviceServices::Of makes a headless one.
    std::unique_ptr<EngineSystem> device;
    uint32_t seed = 1;
    std::string version = "0.1.0";
    RuntimePlatform platform = RuntimePlatform::Android;
    std::filesystem::path persistentDataPath;
};

/// The engine context: clocks, random source, scenes, objects, routines, the guard and the systems.
/// No globals: components reach it through engine(). Everything else (input, screen, quality,
/// audio, device, store, physics, HTTP, vehicles) is a system, reached with `X::Of(engine)`.
///
/// One frame (Tick): time advances; systems' OnFrameBegin (the device answers); Start of new
/// components; fixed steps (FixedUpdate, systems' OnFixedStep, WaitForFixedUpdate routines);
/// Update; routines; LateUpdate; end-of-frame routines; systems' OnFrameEnd; deferred destroys;
/// scene change; systems' OnFrameDone (the store commits, input edges are cleared).
class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Runs one frame of deltaSeconds real time (the headless loop passes 1/60).
    void Tick(float deltaSeconds);
    /// Runs frames of frameSeconds until `seconds` of unscaled time have passed (at least one).
    void RunFor(float seconds, float frameSeconds = 1.0f / 60.0f);
    /// Destroys every object (OnDisable, OnDestroy), then tells the systems (OnShutdown: the store
    /// commits); the destructor calls it.
    void Shutdown();

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Random& random() { return random_; }
    SceneManager& sceneManager() { return sceneManager_; }
    Log& log() { return *log_; }
    /// The build settings; only when the engine was given them.
    Settings& settings();
    bool hasSettings() const { return settings_ != nullptr; }

    // ---- Systems ----
    // Game and engine code reach a system with its `X::Of(engine)` (made on first use there);
    // AddSystem / GetSystem are the registry those functions are written with.
    template <class T, class... Args>
    T& AddSystem(Args&&... args) {
        static_assert(std::is_base_of_v<EngineSystem, T>);
        auto system = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *system;
        AdoptSystem(std::move(system));
        return ref;
    }
    /// The first system that is a T (or derives from it), or null.
    template <class T>
    T* GetSystem() const {
        const void* key = &SystemTypeKey<T>::id;
        for (const auto& [k, system] : lookup_)
            if (k == key) return static_cast<T*>(system);  // what was stored for this T
        T* found = nullptr;
        for (EngineSystem* s : systems_)
            if ((found = dynamic_cast<T*>(s))) break;
        if (found) lookup_.emplace_back(key, static_cast<void*>(found));
        return found;
    }

    // ---- Objects ----
    /// A new active object in the active scene (or under parent).
    GameObject* CreateGameObject(std::string name, GameObject* parent = nullptr);
    GameObject* Instantiate(const Template& templ, const glm::vec3& position = glm::vec3(0.0f),
                            const glm::quat& rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                            GameObject* parent = nullptr);
    /// Templates registered by name (content registers its prefabs at start).
    const Template& RegisterTemplate(Template templ);
    const Template* FindTemplate(std::string_view name) const;
    /// Destroys at the end of this frame, or of the frame in which delaySeconds of game time have
    /// passed. Destroying objects: OnDisable of the live components of the whole subtree (parents
    /// first, in hierarchy order), then OnDestroy (children first), then freed. Until it is freed
    /// it is still found by Find* (destroyScheduled() tells). Null is ignored.
    void Destroy(GameObject* object, float delaySeconds = 0.0f);
    void Destroy(Component* component, float delaySeconds = 0.0f);
    /// Keeps the object's root (with its subtree) across scene changes.
    void DontDestroyOnLoad(GameObject* object);

    /// Runs `build` with lifecycle calls held back, then awakens everything it created in
    /// hierarchy order (what Instantiate and scene loading do). Nests.
    template <class F>
    void BuildHierarchy(F&& build) {
        BeginBuild();
        struct End {
            Engine* e;
            ~End() { e->EndBuild(); }
        } end{this};
        build();
    }

    // ---- Finding (active objects of the active scene and the survivors) ----
    /// By name, or by path "Root/Child/Leaf" (path from a root); only active-in-hierarchy objects.
    GameObject* Find(std::string_view nameOrPath) const;
    /// Like Find but also inactive objects (automation driver, tools).
    GameObject* FindIncludingInactive(std::string_view nameOrPath) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        T* found = nullptr;
        VisitObjects(includeInactive, [&](GameObject& o) {
            found = o.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        for (const KindedComponent& k : ComponentsOfKinds<T>())
            if (includeInactive || k.component->gameObject_->activeInHierarchy_)
                found.push_back(static_cast<T*>(k.component));  // kind 0: it is a T
        return found;
    }
    /// Every component that is one of Ts and not destroyed, on the objects of the active scene and the
    /// survivors, active or not, in the order VisitObjects(true) meets them (component order within an
    /// object), each with the index of the first of Ts it is. What per-frame consumers read instead of
    /// walking the scene and casting every component: the list is kept between calls and made again, in
    /// one walk, only after components were added, destroyed or removed or objects were moved in the
    /// hierarchy. It stays valid until then; the consumer checks activeInHierarchy and enabled itself.
    template <class... T>
    const std::vector<KindedComponent>& ComponentsOfKinds() const {
        static_assert(sizeof...(T) > 0 && (std::is_base_of_v<Component, T> && ...));
        return Indexed(&KindAmong<T...>);
    }
    /// The first component whose registered type (or a base of it) has this name, on an active object
    /// (or any object with includeInactive): how scripts address "Type.field".
    Component* FindObjectOfTypeName(std::string_view typeName, bool includeInactive = false) const;
    /// Calls visit(object) for every object (active ones only unless includeInactive), depth first in
    /// hierarchy order, scene roots first, then survivors; stops when visit returns false.
    template <class F>
    void VisitObjects(bool includeInactive, F&& visit) const {
        VisitObjectsImpl(includeInactive, ObjectVisitor(visit));
    }

    Scene& activeScene() { return *activeScene_; }
    /// The scene of the objects kept by DontDestroyOnLoad.
    Scene& survivorScene() { return *survivors_; }

    // ---- Routines ----
    RoutineHandle StartCoroutine(Component& owner, Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines(Component& owner);
    bool IsRunning(RoutineHandle handle) const;
    size_t runningRoutineCount() const;

    // ---- Guard ----
    /// Runs f; an exception ends it and is logged as one line naming the component's type, its
    /// object path, `what` (hook or listener) and the exception text. Returns false then. The
    /// engine calls every hook, routine step and system hook through it; UI widgets call their
    /// listeners through it too (context: the widget's component, what: e.g. "onClick").
    template <class F>
    bool Guarded(const Component* context, std::string_view what, F&& f) noexcept {
        try {
            f();
            return true;
        } catch (const std::exception& e) {
            ReportException(context, what, e.what());
        } catch (...) {
            ReportException(context, what, "unknown exception");
        }
        return false;
    }
    /// Writes the guard's log line (also for callers with their own try/catch).
    void ReportException(const Component* context, std::string_view what, std::string_view message) noexcept;

    // ---- Application ----
    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    const std::string& version() const { return version_; }
    RuntimePlatform platform() const { return platform_; }
    /// "Android" or "LinuxPlayer".
    std::string_view platformName() const;
    const std::filesystem::path& persistentDataPath() const { return persistentDataPath_; }

private:
    friend class GameObject;
    friend class Component;
    friend class Scene;
    friend class SceneManager;
    friend class Routine;
    friend void detail::ArmWait(Routine::Handle, RoutineWait);

    // A type-erased, non-owning visitor (no allocation).
    class ObjectVisitor {
    public:
        template <class F>
        explicit ObjectVisitor(F& f)
            : object_(&f), call_([](void* o, GameObject& g) { return (*static_cast<F*>(o))(g); }) {}
        bool operator()(GameObject& g) const { return call_(object_, g); }

    private:
        void* object_;
        bool (*call_)(void*, GameObject&);
    };
    void VisitObjectsImpl(bool includeInactive, ObjectVisitor visit) const;
    using KindOf = int (*)(const Component&);
    const std::vector<KindedComponent>& Indexed(KindOf kindOf) const;
    // Components were added or removed, or objects moved: the kept lists are made again on next use.
    void HierarchyChanged();
    void AdoptSystem(std::unique_ptr<EngineSystem> system);
    template <class Hook>
    void ForEachSystem(std::string_view what, Hook&& hook);
    void BeginBuild();
    void EndBuild();

    // Lifecycle (Engine.cpp).
    bool building() const;
    void ObjectCreated(GameObject& object);
    void ComponentAdded(Component& component);
    void Awaken(Component& component);
    void MakeLive(Component& component);
    void MakeDead(Component& component);
    void ActiveChanged(GameObject& top);
    void AwakenHierarchy(GameObject& object);
    void DestroyObjectNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void RunDeferredDestroys();
    void RunStarts();
    void CompactLive();
    void SwitchScene(const std::string& name, const SceneBuilder& builder);
    void DestroyAllIn(Scene& scene);
    // Routines (Routine.cpp).
    enum class ResumePass { Fixed, AfterUpdate, EndOfFrame };
    void ResumeRoutines(ResumePass pass);
    void Resume(RoutineRecord& record);
    void FinishRoutine(RoutineRecord& record);
    RoutineRecord* RecordOf(RoutineHandle handle) const;

    Time time_;
    Random random_;
    SceneManager sceneManager_;
    std::unique_ptr<Log> ownLog_;
    Log* log_;
    Settings* settings_;
    std::string version_;
    RuntimePlatform platform_;
    std::filesystem::path persistentDataPath_;
    bool quitRequested_ = false;
    std::vector<std::unique_ptr<EngineSystem>> ownedSystems_;
    std::vector<EngineSystem*> systems_;                         // in the order they were added, owned or not
    mutable std::vector<std::pair<const void*, void*>> lookup_;  // GetSystem's answers, by type
    std::unique_ptr<Scene> activeScene_;
    std::unique_ptr<Scene> survivors_;
    std::unique_ptr<EngineState> state_;  // lifecycle lists, routines, pending destroys
};

template <class T>
T* Component::FindObjectOfType(bool includeInactive) const {
    return engine().FindObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::FindObjectsOfType(bool includeInactive) const {
    return engine().FindObjectsOfType<T>(includeInactive);
}

}  // namespace engine
