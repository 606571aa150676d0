/*
 * Ties one ImGui context to an already opened window, since the SDL backend takes its window and
 * GL context; teardown runs in reverse and skips a backend that did not start.
 */
#include "frontend/platform/ImGuiSession.h"

#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>

#include <string>

#include "engine/log/Log.h"
#include "frontend/platform/Window.h"
#include "frontend/ui/UiFonts.h"

namespace frontend {

ImGuiSession::ImGuiSession(Window& window, UiFonts& fonts, engine::Log& log) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Null file names keep ImGui from writing its settings and log to disk.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    for (const std::string& problem : fonts.Load(*io.Fonts)) log.Write(problem);
    io.FontDefault = fonts.small();
    ImGui::StyleColorsDark();
    sdl_ = ImGui_ImplSDL2_InitForOpenGL(window.sdl(), window.context());
    gl_ = ImGui_ImplOpenGL3_Init("#version 330 core");
}

ImGuiSession::~ImGuiSession() {
    if (gl_) ImGui_ImplOpenGL3_Shutdown();
    if (sdl_) ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

}  // namespace frontend
