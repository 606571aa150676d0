#pragma once

#include <functional>
#include <string>

namespace engine {
class Engine;
}

namespace frontend {

class FrameStats;

/// How the desktop window is opened and driven.
struct WindowOptions {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    /// Whether the platform may wait for the display's refresh (the "vsync" setting); the game's
    /// QualitySettings::vSyncCount then says whether it does.
    bool vsync = true;
    /// Saved (PNG) after perFrame returns false, or at exit when set.
    std::string screenshotPath;
    /// Called once per frame before the engine ticks; returning false stops the loop.
    std::function<bool(engine::Engine&)> perFrame;
    std::string title = "Vornik";
    /// Polled once per frame after perFrame: a non-empty path is saved (PNG) once that frame is drawn
    /// (a script's screenshot in the middle of a run).
    std::function<std::string()> screenshotRequest;
    /// Quality level 0..5 for shadows, reflections and particles (-1: medium).
    int qualityLevel = -1;
    /// Fraction of the window's pixels the 3D view renders at (0.25..1).
    float renderScale = 1.0f;
    /// When set, receives the per-frame timing split (events, simulation, render, UI, present).
    FrameStats* stats = nullptr;
    /// Times every drawing pass (waiting for the GPU after each) and logs the split per scene.
    bool profilePasses = false;
    /// Key and gamepad bindings file; empty: $XDG_CONFIG_HOME/vornik/bindings.toml.
    std::string bindingsPath;
};

/// Opens the window and runs the game loop (WindowedLoop) on `engine` until the window is closed,
/// the engine asks to quit or perFrame returns false. Returns the process exit code.
int RunWindowed(engine::Engine& engine, const WindowOptions& options);

/// Whether a display is reachable: DISPLAY or WAYLAND_DISPLAY is set and SDL video initialises.
bool DisplayAvailable();

}  // namespace frontend
