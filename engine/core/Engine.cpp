/*
 * Runs the frame loop and owns the scenes, the objects' lifecycle and the object lookups. Tick
 * advances time, then drives starts, fixed steps, updates, routines, deferred destruction and
 * scene changes in a fixed order, with systems hooked in between. Creation and activation lead
 * through Awaken to MakeLive, which fills the live list and start queue that Tick consumes;
 * deactivation and destruction undo this through MakeDead. These lists are shared with running
 * hooks, so loops go by index and removed entries become null until it is time to compact.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cassert>

#include "engine/core/EngineState.h"
#include "engine/log/Log.h"

namespace engine {

namespace {

// Tolerance in seconds for comparing summed times, so that rounding error does not postpone a step
// or a destroy by a frame.
constexpr double kTimeEpsilon = 1e-9;

// Splits "A/B/C" into its first segment and the rest.
std::pair<std::string_view, std::string_view> SplitFirst(std::string_view path) {
    size_t slash = path.find('/');
    if (slash == std::string_view::npos) return {path, {}};
    return {path.substr(0, slash), path.substr(slash + 1)};
}

}  // namespace

Engine::Engine(EngineOptions options)
    : random_(options.seed),
      sceneManager_(*this),
      log_(options.log),
      settings_(options.settings),
      version_(std::move(options.version)),
      platform_(options.platform),
      persistentDataPath_(std::move(options.persistentDataPath)),
      state_(std::make_unique<EngineState>()) {
    if (!log_) {
        ownLog_ = std::make_unique<Log>();
        log_ = ownLog_.get();
    }
    // Hooks run in the order systems are added, so prefs comes before the device. Only the device
    // is owned here; prefs must outlive the engine, because Shutdown still calls it.
    if (options.prefs) systems_.push_back(options.prefs);
    if (options.device) AdoptSystem(std::move(options.device));
    activeScene_ = std::make_unique<Scene>(*this, "");
    survivors_ = std::make_unique<Scene>(*this, "DontDestroyOnLoad");
}

Engine::~Engine() {
    Shutdown();
}

void Engine::Shutdown() {
    // Objects go before the systems are shut down, so that OnDisable and OnDestroy hooks can still
    // use them.
    DestroyAllIn(*activeScene_);
    DestroyAllIn(*survivors_);
    state_->destroys.clear();
    ForEachSystem("system OnShutdown", [this](EngineSystem& system) { system.OnShutdown(*this); });
}

void Engine::AdoptSystem(std::unique_ptr<EngineSystem> system) {
    systems_.push_back(system.get());
    ownedSystems_.push_back(std::move(system));
    lookup_.clear();  // a type that was missing may be there now
}

// Systems are visited by index: a hook may add a system (the first car creates the vehicle system).
template <class Hook>
void Engine::ForEachSystem(std::string_view what, Hook&& hook) {
    // The size is read again on each turn and the pointer is copied before the hook runs, because
    // a hook that adds a system may reallocate the list. A system added this way is visited in the
    // same pass.
    for (size_t si = 0; si < systems_.size(); ++si)
        Guarded(nullptr, what, [&, system = systems_[si]] { hook(*system); });
}

Settings& Engine::settings() {
    assert(settings_ && "this engine was made without settings");
    return *settings_;
}

std::string_view Engine::platformName() const {
    return platform_ == RuntimePlatform::Android ? "Android" : "LinuxPlayer";
}

// ---------------------------------------------------------------- frame

void Engine::Tick(float deltaSeconds) {
    EngineState& s = *state_;
    Time& t = time_;
    // A negative or NaN step counts as zero. Only game time is clamped to the maximum and scaled;
    // unscaled time receives the whole step, so after a long stall the two drift apart.
    double dt = deltaSeconds > 0.0f ? deltaSeconds : 0.0;
    double clamped = std::min(dt, t.maximumDeltaTime_);
    t.unscaledDeltaTime_ = dt;
    t.deltaTime_ = clamped * t.timeScale_;
    // The first frame has no history and takes its own delta. Later frames move a fifth of the
    // way: a smooth value of 0.016 and a delta of 0.036 give 0.020.
    t.smoothDeltaTime_ = t.frameCount_ == 0 ? t.deltaTime_ : t.smoothDeltaTime_ * 0.8 + t.deltaTime_ * 0.2;
    t.time_ += t.deltaTime_;
    t.unscaledTime_ += dt;
    ++t.frameCount_;

    ForEachSystem("system OnFrameBegin", [this](EngineSystem& system) { system.OnFrameBegin(*this); });
    RunStarts();

    // Fixed steps.
    t.fixedAccumulator_ += t.deltaTime_;
    // Runs as many whole steps as the game time covers: with a step of 0.02 and a delta of 0.05 it
    // runs two and carries 0.01 into the next frame. At time scale 0 nothing accumulates, so no
    // step runs. The test for a positive step length prevents an endless loop.
    while (t.fixedDeltaTime_ > 0.0 && t.fixedAccumulator_ + kTimeEpsilon >= t.fixedDeltaTime_) {
        t.fixedAccumulator_ -= t.fixedDeltaTime_;
        t.fixedTime_ += t.fixedDeltaTime_;
        t.inFixedStep_ = true;
        // While this count is above zero CompactLive refuses to work, so slots do not move under
        // the loop. The size is read on each turn because a hook may append components, but those
        // have not started yet and are skipped until RunStarts reaches them.
        ++s.iterating;
        for (size_t i = 0; i < s.live.size(); ++i) {
            Component* c = s.live[i];
            if (!c || !c->started_ || !(c->hooks_ & 1)) continue;
            Guarded(c, "FixedUpdate", [c] { c->FixedUpdate(); });
        }
        --s.iterating;
        ForEachSystem("system OnFixedStep", [&](EngineSystem& system) {
            system.OnFixedStep(*this, static_cast<float>(t.fixedDeltaTime_));
        });
        t.inFixedStep_ = false;
        ResumeRoutines(ResumePass::Fixed);
    }
    // The tolerance can let a step run slightly early and leave a tiny negative remainder, which
    // is dropped here.
    if (t.fixedAccumulator_ < 0.0) t.fixedAccumulator_ = 0.0;

    ++s.iterating;
    for (size_t i = 0; i < s.live.size(); ++i) {
        Component* c = s.live[i];
        if (!c || !c->started_ || !(c->hooks_ & 2)) continue;
        Guarded(c, "Update", [c] { c->Update(); });
    }
    --s.iterating;
    ResumeRoutines(ResumePass::AfterUpdate);
    ++s.iterating;
    for (size_t i = 0; i < s.live.size(); ++i) {
        Component* c = s.live[i];
        if (!c || !c->started_ || !(c->hooks_ & 4)) continue;
        Guarded(c, "LateUpdate", [c] { c->LateUpdate(); });
    }
    --s.iterating;
    CompactLive();

    // End of frame.
    ResumeRoutines(ResumePass::EndOfFrame);
    ForEachSystem("system OnFrameEnd", [this](EngineSystem& system) { system.OnFrameEnd(*this); });
    // Destroys come after the end-of-frame routines and systems, so a request made in either still
    // takes effect in this frame, and before the scene manager's turn.
    RunDeferredDestroys();
    sceneManager_.EndOfFrame();
    ForEachSystem("system OnFrameDone", [this](EngineSystem& system) { system.OnFrameDone(*this); });
    // Closes the holes left by end-of-frame hooks and destroys, so the next frame begins with a
    // dense list.
    CompactLive();
}

void Engine::RunFor(float seconds, float frameSeconds) {
    if (frameSeconds <= 0.0f) frameSeconds = 1.0f / 60.0f;
    double end = time_.unscaledTime_ + seconds - kTimeEpsilon;
    // At least one frame runs, even for zero seconds. Progress is measured in unscaled time, so a
    // game paused by time scale 0 still reaches the end.
    do {
        Tick(frameSeconds);
    } while (time_.unscaledTime_ < end && !quitRequested_);
}

void Engine::RunStarts() {
    EngineState& s = *state_;
    // Components that become live during this pass are started in it too.
    for (size_t i = 0; i < s.startQueue.size(); ++i) {
        Component* c = s.startQueue[i];
        if (!c) continue;
        // Clearing the flag before the check lets a component that was disabled before its Start
        // be queued again by MakeLive when it is next enabled.
        c->startQueued_ = false;
        if (!c->live_ || c->started_) continue;
        c->started_ = true;
        Guarded(c, "Start", [c] { c->Start(); });
    }
    s.startQueue.clear();
}

void Engine::CompactLive() {
    EngineState& s = *state_;
    if (s.iterating > 0) return;
    bool needed = s.liveHoles;
    // Without holes no slot is null, so the scan may dereference each entry. It looks for
    // components whose three hooks have all turned out to be the empty base versions.
    if (!needed)
        for (Component* c : s.live)
            if (c->hooks_ == 0) {
                needed = true;
                break;
            }
    if (!needed) return;
    size_t out = 0;
    for (Component* c : s.live) {
        if (!c) continue;
        if (c->hooks_ == 0) {
            // The component remains live and keeps its routines; it only leaves the per-frame
            // list. MakeLive will not add it again while hooks_ is 0.
            c->liveIndex_ = -1;
            continue;
        }
        c->liveIndex_ = static_cast<int32_t>(out);
        // Writing forward in place preserves the order in which components became live, which is
        // the update order.
        s.live[out++] = c;
    }
    s.live.resize(out);
    s.liveHoles = false;
}

// ---------------------------------------------------------------- lifecycle

bool Engine::building() const {
    return state_->buildDepth > 0;
}

void Engine::BeginBuild() {
    ++state_->buildDepth;
}

void Engine::EndBuild() {
    EngineState& s = *state_;
    assert(s.buildDepth > 0);
    // Only the outermost build awakens anything, so a template instantiated inside a scene builder
    // waits for the whole scene.
    if (--s.buildDepth > 0) return;
    std::vector<GameObject*> objects;
    std::vector<Component*> components;
    // The lists are taken over before any hook runs, because an Awake may start a build of its
    // own, which then fills fresh lists.
    objects.swap(s.builtObjects);
    components.swap(s.builtComponents);
    for (GameObject* o : objects) AwakenHierarchy(*o);
    // Catches components that were added during the build to objects that already existed, which
    // the hierarchy walk above does not reach.
    for (Component* c : components)
        if (!c->awoken_ && c->gameObject_->activeInHierarchy_) Awaken(*c);
}

void Engine::ObjectCreated(GameObject& object) {
    if (building()) state_->builtObjects.push_back(&object);
}

void Engine::ComponentAdded(Component& component) {
    if (building()) {
        state_->builtComponents.push_back(&component);
        return;
    }
    // Outside a build, Awake and OnEnable run inside the call that adds the component, while Start
    // waits in the queue. On an inactive object nothing happens until ActiveChanged activates it.
    if (component.gameObject_->activeInHierarchy_) Awaken(component);
}

void Engine::AwakenHierarchy(GameObject& object) {
    if (!object.activeInHierarchy_ || object.dying_) return;
    // Awake may add components or children, so both loops use indices and reach the additions too.
    // An object's own components wake before those of its children.
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (!c.awoken_) Awaken(c);
    }
    for (size_t i = 0; i < object.children_.size(); ++i) AwakenHierarchy(*object.children_[i]);
}

void Engine::Awaken(Component& c) {
    if (c.awoken_ || c.destroyed_) return;
    // Set before the hook, so that a nested activation during Awake cannot wake the component
    // twice.
    c.awoken_ = true;
    Guarded(&c, "Awake", [&c] { c.Awake(); });
    // Everything is checked again because Awake may have disabled the component or deactivated its
    // object. It may also have switched itself off and on, which already made it live; the live_
    // test then prevents a second OnEnable.
    if (c.enabled_ && c.gameObject_->activeInHierarchy_ && !c.live_ && !c.destroyed_) MakeLive(c);
}

void Engine::MakeLive(Component& c) {
    EngineState& s = *state_;
    // The flag and list entries are in place before OnEnable runs, so a hook that disables the
    // component finds a consistent state for MakeDead to undo.
    c.live_ = true;
    if (c.hooks_ != 0 && c.liveIndex_ < 0) {
        c.liveIndex_ = static_cast<int32_t>(s.live.size());
        s.live.push_back(&c);
    }
    if (!c.started_ && !c.startQueued_) {
        c.startQueued_ = true;
        s.startQueue.push_back(&c);
    }
    Guarded(&c, "OnEnable", [&c] { c.OnEnable(); });
}

void Engine::MakeDead(Component& c) {
    EngineState& s = *state_;
    if (!c.live_) return;
    c.live_ = false;
    if (c.liveIndex_ >= 0) {
        // The slot is emptied, not erased, because Tick may be walking the list and the other
        // components store their own slot numbers. liveHoles must be set with it, since
        // CompactLive relies on the flag to know about nulls.
        s.live[static_cast<size_t>(c.liveIndex_)] = nullptr;
        c.liveIndex_ = -1;
        s.liveHoles = true;
    }
    Guarded(&c, "OnDisable", [&c] { c.OnDisable(); });
}

void Engine::ActiveChanged(GameObject& top) {
    // First settle the flags of the whole subtree, then run the hooks in hierarchy order, so
    // that every hook sees the final state.
    std::vector<GameObject*> changed;
    struct Walk {
        std::vector<GameObject*>& changed;
        void operator()(GameObject& o, bool parentActive) const {
            bool now = parentActive && o.activeSelf_;
            if (now != o.activeInHierarchy_) {
                o.activeInHierarchy_ = now;
                changed.push_back(&o);
            }
            for (auto& child : o.children_) (*this)(*child, now);
        }
    };
    // A root has no parent to switch it off, so its parent counts as active.
    Walk{changed}(top, top.parent_ ? top.parent_->activeInHierarchy_ : true);
    for (GameObject* o : changed) {
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            if (c.destroyed_) continue;
            // The flag is read afresh because an earlier hook may have changed it again through a
            // nested call. The checks on live_ and awoken_ keep work done by that call from being
            // repeated.
            if (!o->activeInHierarchy_) {
                if (c.live_) MakeDead(c);
                // Deactivating an object stops its routines, even those of disabled components;
                // disabling a component alone leaves them running.
                if (c.routineCount_ > 0) StopAllCoroutines(c);
            } else if (!c.awoken_) {
                if (!building()) Awaken(c);
            } else if (c.enabled_ && !c.live_) {
                MakeLive(c);
            }
        }
    }
}

// ---------------------------------------------------------------- objects

GameObject* Engine::CreateGameObject(std::string name, GameObject* parent) {
    if (parent) return parent->CreateChild(std::move(name));
    return activeScene_->CreateGameObject(std::move(name));
}

GameObject* Engine::Instantiate(const Template& templ, const glm::vec3& position, const glm::quat& rotation,
                                GameObject* parent) {
    GameObject* root = nullptr;
    // The build scope holds back Awake until the position, rotation and template contents are in
    // place. An exception in the template is reported and the partly built object is still
    // awakened and returned.
    BuildHierarchy([&] {
        root = CreateGameObject(templ.name + "(Clone)", parent);
        root->transform()->SetPosition(position);
        root->transform()->SetRotation(rotation);
        if (templ.build) {
            try {
                templ.build(*root);
            } catch (const std::exception& e) {
                ReportException(nullptr, "template " + templ.name, e.what());
            } catch (...) {
                ReportException(nullptr, "template " + templ.name, "unknown exception");
            }
        }
    });
    return root;
}

const Template& Engine::RegisterTemplate(Template templ) {
    // Each template sits behind its own pointer, and registering the same name again assigns into
    // the existing one. Pointers obtained earlier from FindTemplate therefore stay valid and see
    // the new contents.
    auto& slot = state_->templates[templ.name];
    if (slot)
        *slot = std::move(templ);
    else
        slot = std::make_unique<Template>(std::move(templ));
    return *slot;
}

const Template* Engine::FindTemplate(std::string_view name) const {
    auto it = state_->templates.find(name);
    return it == state_->templates.end() ? nullptr : it->second.get();
}

void Engine::Destroy(GameObject* object, float delaySeconds) {
    if (!object || object->dying_) return;
    double due = time_.time_ + std::max(0.0f, delaySeconds);
    for (auto& d : state_->destroys)
        if (d.object == object) {
            // The earliest request wins: after a destroy in 5 seconds, one in 2 seconds made at
            // the same moment shortens the wait, and one in 9 changes nothing. Due times are in
            // game time, so they do not come closer while the time scale is 0.
            d.due = std::min(d.due, due);
            return;
        }
    object->destroyScheduled_ = true;
    state_->destroys.push_back({object, nullptr, due});
}

void Engine::Destroy(Component* component, float delaySeconds) {
    if (!component || component->destroyed_) return;
    double due = time_.time_ + std::max(0.0f, delaySeconds);
    for (auto& d : state_->destroys)
        if (d.component == component) {
            d.due = std::min(d.due, due);
            return;
        }
    component->destroyScheduled_ = true;
    state_->destroys.push_back({nullptr, component, due});
}

void Engine::RunDeferredDestroys() {
    // The search restarts from the front after each destroy, so requests added by hooks with no
    // delay are handled in the same pass. The limit of 100000 ends a chain of hooks that keeps
    // producing more; what remains waits for the next frame.
    EngineState& s = *state_;
    // One at a time: destroying an object drops the entries of its subtree, and hooks may add more.
    for (int count = 0; count < 100000; ++count) {
        auto it = std::find_if(s.destroys.begin(), s.destroys.end(),
                               [&](const PendingDestroy& d) { return d.due <= time_.time_ + kTimeEpsilon; });
        if (it == s.destroys.end()) break;
        // Copied before the erase, which invalidates the iterator.
        PendingDestroy d = *it;
        s.destroys.erase(it);
        if (d.object)
            DestroyObjectNow(*d.object);
        else
            DestroyComponentNow(*d.component);
    }
}

void Engine::DestroyObjectNow(GameObject& object) {
    EngineState& s = *state_;
    if (object.dying_) return;
    std::vector<GameObject*> subtree;  // pre-order
    struct Collect {
        std::vector<GameObject*>& out;
        void operator()(GameObject& o) const {
            out.push_back(&o);
            for (auto& child : o.children_) (*this)(*child);
        }
    };
    Collect{subtree}(object);
    // The whole subtree is marked before any hook runs. Further Destroy calls on these objects are
    // then ignored, and the clean-up below uses the mark to recognise their entries.
    for (GameObject* o : subtree) o->dying_ = true;
    // OnDisable, parents first.
    for (GameObject* o : subtree)
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            if (c.live_) MakeDead(c);
            if (c.routineCount_ > 0) StopAllCoroutines(c);
        }
    // OnDestroy, children first.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it)
        for (size_t i = 0; i < (*it)->components_.size(); ++i) {
            Component& c = *(*it)->components_[i];
            if (c.destroyed_) continue;
            c.destroyed_ = true;
            HierarchyChanged();  // the kept lists drop it before any OnDestroy reads them
            // A component that never woke up gets no OnDestroy, since it never had the chance to
            // set anything up.
            if (c.awoken_) Guarded(&c, "OnDestroy", [&c] { c.OnDestroy(); });
            if (c.live_) MakeDead(c);  // re-enabled by a hook
            if (c.routineCount_ > 0) StopAllCoroutines(c);
        }
    // Forget every reference the engine keeps into the subtree.
    std::erase_if(s.destroys, [](const PendingDestroy& d) {
        return d.object ? d.object->dying_ : d.component->gameObject_->dying_;
    });
    // Entries are nulled so that the queue keeps its length and order; RunStarts skips nulls.
    for (Component*& c : s.startQueue)
        if (c && c->gameObject_->dying_) c = nullptr;
    std::erase_if(s.invokes, [](const auto& inv) { return inv.first->gameObject_->dying_; });
    for (Component*& c : s.live)
        if (c && c->gameObject_->dying_) {
            c = nullptr;
            s.liveHoles = true;
        }
    // Free it.
    HierarchyChanged();
    auto& siblings = object.parent_ ? object.parent_->children_ : object.scene_->roots_;
    auto it =
        std::find_if(siblings.begin(), siblings.end(), [&](const auto& p) { return p.get() == &object; });
    assert(it != siblings.end());
    // Ownership is taken out and the slot erased before the object is freed, so its destructor
    // does not run while the list still holds an entry for it.
    std::unique_ptr<GameObject> doomed = std::move(*it);
    siblings.erase(it);
    doomed.reset();
}

void Engine::DestroyComponentNow(Component& c) {
    EngineState& s = *state_;
    if (c.destroyed_) return;
    if (c.live_) MakeDead(c);
    if (c.routineCount_ > 0) StopAllCoroutines(c);
    c.destroyed_ = true;
    HierarchyChanged();  // the kept lists drop it before its OnDestroy reads them
    if (c.awoken_) Guarded(&c, "OnDestroy", [&c] { c.OnDestroy(); });
    if (c.live_) MakeDead(c);
    if (c.routineCount_ > 0) StopAllCoroutines(c);
    // From here on the references kept by the engine are cleared by address. This must finish
    // before the component is freed, or the next frame would follow dangling pointers.
    Component* target = &c;
    std::erase_if(s.destroys, [target](const PendingDestroy& d) { return d.component == target; });
    for (Component*& q : s.startQueue)
        if (q == target) q = nullptr;
    std::erase_if(s.invokes, [target](const auto& inv) { return inv.first == target; });
    if (c.liveIndex_ >= 0) {
        s.live[static_cast<size_t>(c.liveIndex_)] = nullptr;
        s.liveHoles = true;
    }
    HierarchyChanged();
    auto& list = c.gameObject_->components_;
    auto it = std::find_if(list.begin(), list.end(), [target](const auto& p) { return p.get() == target; });
    assert(it != list.end());
    std::unique_ptr<Component> doomed = std::move(*it);
    list.erase(it);
    doomed.reset();
}

void Engine::DestroyAllIn(Scene& scene) {
    // Hooks may create objects while the scene goes; bounded so that a hook creating one per
    // destroy cannot keep it alive forever.
    for (int round = 0; round < 100 && !scene.roots_.empty(); ++round) {
        while (!scene.roots_.empty()) {
            size_t before = scene.roots_.size();
            DestroyObjectNow(*scene.roots_.front());
            // If the count did not drop, a hook has created a new root in place of the destroyed
            // one. Leaving the inner loop makes that count as one of the 100 rounds.
            if (scene.roots_.size() >= before) break;
        }
    }
    HierarchyChanged();
    // Roots still present after the last round are freed directly, without the hook passes of
    // DestroyObjectNow.
    scene.roots_.clear();
}

void Engine::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // The whole tree moves, even when a child is passed, because scenes own roots and a child
    // belongs to its parent.
    GameObject* root = object->root();
    Scene* from = root->scene_;
    if (from == survivors_.get()) return;
    auto& roots = from->roots_;
    auto it = std::find_if(roots.begin(), roots.end(), [&](const auto& p) { return p.get() == root; });
    if (it == roots.end()) return;
    HierarchyChanged();
    std::unique_ptr<GameObject> moved = std::move(*it);
    roots.erase(it);
    survivors_->roots_.push_back(std::move(moved));
    struct SetScene {
        Scene* scene;
        void operator()(GameObject& o) const {
            // Each object stores its scene, so the entire subtree must be updated; for a root,
            // DestroyObjectNow uses this pointer to find the list that owns it.
            o.scene_ = scene;
            for (auto& child : o.children_) (*this)(*child);
        }
    };
    SetScene{survivors_.get()}(*root);
}

// ---------------------------------------------------------------- scenes

void Engine::SwitchScene(const std::string& name, const SceneBuilder& builder) {
    // Systems are told while the old scene's objects still exist. The new scene is announced only
    // after its build has closed and its Awake hooks have run.
    ForEachSystem("system OnSceneUnloading",
                  [this](EngineSystem& system) { system.OnSceneUnloading(*this, *activeScene_); });
    DestroyAllIn(*activeScene_);
    HierarchyChanged();
    activeScene_ = std::make_unique<Scene>(*this, name);
    time_.levelLoadTime_ = time_.time_;
    Scene& scene = *activeScene_;
    BuildHierarchy([&] {
        try {
            // If the builder throws, what it made so far remains as the scene and loading goes on.
            builder(scene);
        } catch (const std::exception& e) {
            ReportException(nullptr, "scene " + name, e.what());
        } catch (...) {
            ReportException(nullptr, "scene " + name, "unknown exception");
        }
        // Awaken in the scene's root order first, whatever order the builder made things in.
        std::vector<GameObject*> roots;
        for (auto& root : scene.roots_) roots.push_back(root.get());
        auto& built = state_->builtObjects;
        // The roots now appear twice in the list, which does no harm: the second visit finds their
        // components already awoken.
        built.insert(built.begin(), roots.begin(), roots.end());
    });
    ForEachSystem("system OnSceneLoaded", [&](EngineSystem& system) { system.OnSceneLoaded(*this, scene); });
}

// ---------------------------------------------------------------- finding

void Engine::VisitObjectsImpl(bool includeInactive, ObjectVisitor visit) const {
    struct Walk {
        bool includeInactive;
        const ObjectVisitor& visit;
        bool operator()(GameObject& o) const {
            // Returning true continues with the siblings. An inactive object's subtree can be
            // skipped whole, since nothing below it can be active in the hierarchy.
            if (!includeInactive && !o.activeInHierarchy_) return true;
            if (!visit(o)) return false;
            for (size_t i = 0; i < o.children_.size(); ++i)
                if (!(*this)(*o.children_[i])) return false;
            return true;
        }
    };
    Walk walk{includeInactive, visit};
    for (const Scene* scene : {activeScene_.get(), survivors_.get()})
        for (size_t i = 0; i < scene->roots_.size(); ++i)
            if (!walk(*scene->roots_[i])) return;
}

void Engine::HierarchyChanged() {
    // Invalidates the lists kept by Indexed. A change to the set of objects or components that
    // skips this call would leave freed components in them.
    ++state_->hierarchyRevision;
}

const std::vector<KindedComponent>& Engine::Indexed(KindOf kindOf) const {
    EngineState& s = *state_;
    ComponentIndex* index = nullptr;
    for (ComponentIndex& i : s.indexes)
        if (i.kindOf == kindOf) {
            index = &i;
            break;
        }
    if (!index) {
        index = &s.indexes.emplace_back();
        index->kindOf = kindOf;
    }
    // The list is reused until the revision moves. It is rebuilt in place, so a caller should not
    // hold on to the reference across hierarchy changes.
    if (index->revision == s.hierarchyRevision) return index->entries;
    // Made again in one walk: the casts are paid once per change, not once per frame.
    std::vector<KindedComponent>& entries = index->entries;
    entries.clear();
    VisitObjects(true, [&](GameObject& o) {
        // Inactive and disabled components are included, because toggling them does not change the
        // revision here; a consumer has to check liveness itself.
        for (const auto& c : o.components_)
            if (int kind = c->destroyed_ ? -1 : kindOf(*c); kind >= 0) entries.push_back({c.get(), kind});
        return true;
    });
    index->revision = s.hierarchyRevision;
    return entries;
}

GameObject* Engine::Find(std::string_view nameOrPath) const {
    if (nameOrPath.empty()) return nullptr;
    if (nameOrPath.front() == '/') nameOrPath.remove_prefix(1);
    if (nameOrPath.find('/') != std::string_view::npos) {
        auto [first, rest] = SplitFirst(nameOrPath);
        // A path must begin at an active root. For "UI/Menu/Quit" each root named UI is tried, but
        // within one root the first active child called Menu is final, even if a later sibling of
        // that name holds Quit.
        for (const Scene* scene : {activeScene_.get(), survivors_.get()})
            for (const auto& root : scene->roots_) {
                if (!root->activeInHierarchy_ || root->name_ != first) continue;
                GameObject* o = root.get();
                std::string_view remaining = rest;
                while (o && !remaining.empty()) {
                    auto [segment, tail] = SplitFirst(remaining);
                    GameObject* next = nullptr;
                    for (const auto& child : o->children_)
                        if (child->activeInHierarchy_ && child->name_ == segment) {
                            next = child.get();
                            break;
                        }
                    o = next;
                    remaining = tail;
                }
                if (o) return o;
            }
        return nullptr;
    }
    // A single name, also one written with a leading slash, matches at any depth, parents before
    // children and the active scene before the survivors.
    GameObject* found = nullptr;
    VisitObjects(false, [&](GameObject& o) {
        if (o.name_ == nameOrPath) found = &o;
        return found == nullptr;
    });
    return found;
}

GameObject* Engine::FindIncludingInactive(std::string_view nameOrPath) const {
    if (nameOrPath.empty()) return nullptr;
    if (nameOrPath.front() == '/') nameOrPath.remove_prefix(1);
    if (nameOrPath.find('/') != std::string_view::npos) {
        for (const Scene* scene : {activeScene_.get(), survivors_.get()})
            if (GameObject* o = scene->Find(nameOrPath)) return o;
        return nullptr;
    }
    GameObject* found = nullptr;
    VisitObjects(true, [&](GameObject& o) {
        if (o.name_ == nameOrPath) found = &o;
        return found == nullptr;
    });
    return found;
}

Component* Engine::FindObjectOfTypeName(std::string_view typeName, bool includeInactive) const {
    Component* found = nullptr;
    VisitObjects(includeInactive, [&](GameObject& o) {
        found = o.GetComponent(typeName);
        return found == nullptr;
    });
    return found;
}

GameObject* Engine::FindWithTag(std::string_view tag) const {
    GameObject* found = nullptr;
    VisitObjects(false, [&](GameObject& o) {
        if (o.tag_ == tag) found = &o;
        return found == nullptr;
    });
    return found;
}

std::vector<GameObject*> Engine::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    VisitObjects(false, [&](GameObject& o) {
        if (o.tag_ == tag) found.push_back(&o);
        return true;
    });
    return found;
}

// ---------------------------------------------------------------- guard

void Engine::ReportException(const Component* context, std::string_view what,
                             std::string_view message) noexcept {
    // Building the line allocates and can throw, which would terminate the program from a noexcept
    // function if it escaped.
    try {
        std::string line = "Exception in ";
        if (context) {
            line += context->TypeName();
            line += '.';
            line += what;
            line += " on ";
            line += context->gameObject_ ? context->gameObject_->path() : std::string("(no object)");
        } else {
            line += what;
        }
        line += ": ";
        line += message;
        log_->Write(line);
    } catch (...) {
        // Nothing sensible is left to do when even the log line cannot be made.
    }
}

}  // namespace engine
