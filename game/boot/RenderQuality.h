#pragma once

#include "engine/core/EngineSystem.h"

namespace engine {
class Engine;
}

namespace game {

/// The rendering switches the splash sets before anything is drawn and that the engine's quality
/// settings do not hold yet: multisample anti-aliasing and vertical sync. The frontend reads them
/// (the target frame rate is the engine's own `targetFrameRate`).
class RenderQuality : public engine::EngineSystem {
public:
    /// Samples per pixel (0: off).
    int antiAliasing = 2;
    /// Display refreshes to wait per frame (0: vertical sync off).
    int vSyncCount = 1;

    /// The engine's one RenderQuality (made on first use).
    static RenderQuality& Of(engine::Engine& engine);
};

}  // namespace game
