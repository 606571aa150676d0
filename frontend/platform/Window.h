#pragma once

#include <SDL2/SDL.h>

#include <string>

namespace frontend {

/// The SDL window with its OpenGL 3.3 core context; resizable, with a desktop-fullscreen toggle.
class Window {
public:
    Window() = default;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Opens the window; on failure returns the reason (SDL video, window or GL context).
    std::string Open(const std::string& title, int width, int height, bool fullscreen, bool vsync);
    void ToggleFullscreen();
    bool fullscreen() const { return fullscreen_; }
    /// Sizes in window coordinates and in framebuffer pixels.
    void Size(int& width, int& height) const;
    void PixelSize(int& width, int& height) const;
    void Swap();
    /// Whether swapping waits for the display (vsync was accepted).
    bool vsync() const { return vsync_; }
    /// Asks for `interval` display refreshes per swap (0: do not wait); whether the driver took it.
    /// A refused interval leaves the swap unsynchronised.
    bool SetSwapInterval(int interval);
    /// The OpenGL renderer and version strings of the context ("llvmpipe (LLVM 15.0.6, 256 bits)").
    std::string RendererName() const;

    SDL_Window* sdl() const { return window_; }
    SDL_GLContext context() const { return context_; }

private:
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    bool fullscreen_ = false;
    bool vsync_ = false;
    bool videoStarted_ = false;
};

}  // namespace frontend
