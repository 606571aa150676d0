/*
 * Probes for a usable display and runs the windowed loop, turning a failure to open into a log
 * line and exit code 1.
 */
#include "frontend/Frontend.h"

#include <SDL2/SDL.h>

#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "frontend/platform/WindowedLoop.h"

namespace frontend {

bool DisplayAvailable() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // Checked first, so SDL is not started when neither variable names a display.
    if ((!x11 || !*x11) && (!wayland || !*wayland)) return false;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    // Balances the init above; SDL counts subsystem users, so another user's video stays up.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return true;
}

int RunWindowed(engine::Engine& engine, const WindowOptions& options) {
    WindowedLoop loop(engine, options);
    if (std::string error = loop.Open(); !error.empty()) {
        engine.log().Write("frontend: " + error);
        return 1;
    }
    return loop.Run();
}

}  // namespace frontend
