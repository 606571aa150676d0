#pragma once

namespace engine {

class Engine;
class Scene;

/// A service that plugs into the frame (physics, HTTP, networking, ...) without changing the core.
/// Systems are called in the order they were added.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    /// Start of a frame, after time has advanced and before Start / fixed steps.
    virtual void OnFrameBegin(Engine& engine) {}
    /// Once per fixed step, after the FixedUpdate hooks (dt = fixedDeltaTime).
    virtual void OnFixedStep(Engine& engine, float dt) {}
    /// After LateUpdate and the end-of-frame routines, before deferred destroys and the store commit.
    virtual void OnFrameEnd(Engine& engine) {}
    /// The active scene is about to be destroyed by a scene change.
    virtual void OnSceneUnloading(Engine& engine, Scene& scene) {}
    /// A new scene has been built and awakened.
    virtual void OnSceneLoaded(Engine& engine, Scene& scene) {}
};

}  // namespace engine
