#pragma once

#include "engine/core/EngineSystem.h"

namespace engine {

class Engine;

/// The screen (window) as the game sees it; the frontend keeps width/height/dpi current.
class Screen : public EngineSystem {
public:
    /// The engine's screen (made on first use).
    static Screen& Of(Engine& engine);

    int width = 1280;
    int height = 720;
    float dpi = 160.0f;
    bool fullScreen = false;
    /// Set by the game (SetResolution); the frontend applies it.
    int requestedWidth = 0;
    int requestedHeight = 0;
    void SetResolution(int w, int h, bool full) {
        requestedWidth = w;
        requestedHeight = h;
        fullScreen = full;
    }
    /// -1: never sleep; otherwise seconds.
    int sleepTimeout = -2;
};

}  // namespace engine
