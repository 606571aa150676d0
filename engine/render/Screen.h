#pragma once

namespace engine {

/// The screen (window) as the game sees it; the frontend keeps width/height/dpi current.
struct Screen {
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
