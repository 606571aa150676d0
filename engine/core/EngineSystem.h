#pragma once

namespace engine {

class Engine;
class Scene;

/// A service that plugs into the frame (input, store, physics, HTTP, networking, ...) without
/// changing the core. Systems are called in the order they were added. Each system type offers
/// `static X& Of(Engine&)` (made on first use), the one way game and engine code reach it.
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
    /// The last step of a frame, after deferred destroys and the scene change (the store commits the
    /// frame's writes, input forgets the frame's edges).
    virtual void OnFrameDone(Engine& engine) {}
    /// Every object has been destroyed (Engine::Shutdown).
    virtual void OnShutdown(Engine& engine) {}
};

}  // namespace engine
