#pragma once

#include <functional>
#include <string>

namespace engine {
class Engine;
}

namespace frontend {

/// How the desktop window is opened and driven.
struct WindowOptions {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;
    /// Saved (PNG) after perFrame returns false, or at exit when set.
    std::string screenshotPath;
    /// Called once per frame before the engine ticks; returning false stops the loop.
    std::function<bool(engine::Engine&)> perFrame;
    std::string title = "Vornik";
};

/// Opens the window and runs the game loop on `engine` until the window is closed, the engine asks
/// to quit or perFrame returns false. Returns the process exit code.
int RunWindowed(engine::Engine& engine, const WindowOptions& options);

/// Whether a display is reachable: DISPLAY or WAYLAND_DISPLAY is set and SDL video initialises.
bool DisplayAvailable();

}  // namespace frontend
