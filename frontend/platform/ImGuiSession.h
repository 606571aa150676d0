#pragma once

namespace engine {
class Log;
}

namespace frontend {

class UiFonts;
class Window;

/// ImGui's context and its SDL and OpenGL backends for the window's lifetime.
class ImGuiSession {
public:
    ImGuiSession(Window& window, UiFonts& fonts, engine::Log& log);
    ~ImGuiSession();
    ImGuiSession(const ImGuiSession&) = delete;
    ImGuiSession& operator=(const ImGuiSession&) = delete;

    /// Whether both backends started.
    bool ok() const { return sdl_ && gl_; }

private:
    bool sdl_ = false, gl_ = false;
};

}  // namespace frontend
