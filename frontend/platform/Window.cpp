/*
 * Owns the SDL video subsystem, the window and its GL context, acquired in that order by Open and
 * released in reverse by the destructor. The other methods work on the handles Open stored, so
 * they come after it has returned an empty string.
 */
#include "frontend/platform/Window.h"

#include <GL/gl.h>

namespace frontend {

Window::~Window() {
    // Each handle is tested because Open can stop halfway and leaves what it had acquired to be
    // released here.
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::string Window::Open(const std::string& title, int width, int height, bool fullscreen, bool vsync) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        return std::string("cannot start SDL video: ") + SDL_GetError();
    videoStarted_ = true;
    // SDL reads these attributes when it creates the window and context, so they have to be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // The 3D view draws into its own target with depth and stencil; the window only receives it and
    // the interface (see SceneRenderer::Render).
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window_) return std::string("cannot open a window: ") + SDL_GetError();
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) return std::string("cannot create an OpenGL 3.3 core context: ") + SDL_GetError();
    SDL_GL_MakeCurrent(window_, context_);
    SetSwapInterval(vsync ? 1 : 0);
    fullscreen_ = fullscreen;
    return {};
}

bool Window::SetSwapInterval(int interval) {
    // A refused interval falls back to 0: if 2 is refused, the swap no longer waits, vsync_ is
    // false and the caller gets false. An accepted 0 returns true, yet vsync_ is still false.
    bool accepted = SDL_GL_SetSwapInterval(interval) == 0;
    if (!accepted) SDL_GL_SetSwapInterval(0);
    vsync_ = accepted && interval > 0;
    return accepted;
}

std::string Window::RendererName() const {
    auto text = [](GLenum name) {
        const auto* s = reinterpret_cast<const char*>(glGetString(name));
        // glGetString gives null when no context is current, and a std::string cannot be built
        // from null.
        return std::string(s ? s : "unknown");
    };
    return text(GL_RENDERER) + ", OpenGL " + text(GL_VERSION);
}

void Window::ToggleFullscreen() {
    fullscreen_ = !fullscreen_;
    SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Window::Size(int& width, int& height) const {
    SDL_GetWindowSize(window_, &width, &height);
}

void Window::PixelSize(int& width, int& height) const {
    // On a high-DPI display this can exceed Size, for example 2560 pixels for a window 1280 wide.
    SDL_GL_GetDrawableSize(window_, &width, &height);
}

void Window::Swap() {
    SDL_GL_SwapWindow(window_);
}

}  // namespace frontend
