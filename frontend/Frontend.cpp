#include "frontend/Frontend.h"

#include <SDL2/SDL.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>

#include <GL/gl.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Screen.h"
#include "frontend/AudioDevice.h"
#include "frontend/AudioSync.h"
#include "frontend/Bindings.h"
#include "frontend/DebugOverlay.h"
#include "frontend/FrameStats.h"
#include "frontend/InputMapper.h"
#include "frontend/MinimapOverlay.h"
#include "frontend/PassProfile.h"
#include "frontend/SceneCollector.h"
#include "frontend/SceneFrameReport.h"
#include "frontend/SceneRenderer.h"
#include "frontend/Screenshot.h"
#include "frontend/TextureLibrary.h"
#include "frontend/ToastOverlay.h"
#include "frontend/UiFonts.h"
#include "frontend/UiLayer.h"
#include "frontend/UiRenderer.h"
#include "frontend/Window.h"
#include "frontend/WindowFrameCapture.h"

namespace frontend {
namespace {

double NowMs() {
    return static_cast<double>(SDL_GetPerformanceCounter()) * 1000.0 /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

// ImGui's context and backends for the window's lifetime.
class ImGuiSession {
public:
    ImGuiSession(Window& window, UiFonts& fonts, engine::Log& log) {
        IMGUI_CHECKVERSION();
        ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        io.LogFilename = nullptr;
        for (const std::string& problem : fonts.Load(*io.Fonts)) log.Write(problem);
        io.FontDefault = fonts.small();
        ImGui::StyleColorsDark();
        sdl_ = ImGui_ImplSDL2_InitForOpenGL(window.sdl(), window.context());
        gl_ = ImGui_ImplOpenGL3_Init("#version 330 core");
    }
    ~ImGuiSession() {
        if (gl_) ImGui_ImplOpenGL3_Shutdown();
        if (sdl_) ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext();
    }
    bool ok() const { return sdl_ && gl_; }

private:
    bool sdl_ = false, gl_ = false;
};

bool IsFullscreenToggle(const SDL_Event& e) {
    if (e.type != SDL_KEYDOWN || e.key.repeat) return false;
    SDL_Keycode k = e.key.keysym.sym;
    return k == SDLK_F11 || ((k == SDLK_RETURN || k == SDLK_KP_ENTER) && (e.key.keysym.mod & KMOD_ALT));
}

// Keeps the engine's Screen equal to the window; a resolution the game asks for becomes the 3D view's render
// scale (the window keeps its size), and its full-screen flag switches the window.
void SyncScreen(engine::Engine& engine, Window& window, int pixW, int pixH, int& appliedW, int& appliedH,
                SceneRenderer& renderer, float baseScale) {
    engine::Screen& screen = engine.screen();
    if (screen.requestedWidth > 0 && screen.requestedHeight > 0 &&
        (screen.requestedWidth != appliedW || screen.requestedHeight != appliedH)) {
        appliedW = screen.requestedWidth;
        appliedH = screen.requestedHeight;
        float scale = std::min(static_cast<float>(appliedW) / std::max(1, pixW),
                               static_cast<float>(appliedH) / std::max(1, pixH));
        renderer.SetRenderScale(std::min(baseScale, scale));
    }
    if (screen.fullScreen != window.fullscreen()) window.ToggleFullscreen();
    screen.width = pixW;
    screen.height = pixH;
    float ddpi = 0;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window.sdl()), &ddpi, nullptr, nullptr) == 0 && ddpi > 0)
        screen.dpi = ddpi;
}

}  // namespace

bool DisplayAvailable() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((!x11 || !*x11) && (!wayland || !*wayland)) return false;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return true;
}

int RunWindowed(engine::Engine& engine, const WindowOptions& options) {
    engine::Log& log = engine.log();
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    Window window;
    if (std::string error =
            window.Open(options.title, options.width, options.height, options.fullscreen, options.vsync);
        !error.empty()) {
        log.Write("frontend: " + error);
        return 1;
    }
    engine.screen().fullScreen = window.fullscreen();
    UiFonts fonts;
    ImGuiSession imgui(window, fonts, log);
    if (!imgui.ok()) {
        log.Write("frontend: the ImGui backends did not start");
        return 1;
    }
    UiRenderer uiRenderer;
    if (std::string error; !uiRenderer.Create(error)) {
        log.Write("frontend: the interface shaders did not build: " + error);
        return 1;
    }
    SceneRenderer renderer;
    if (std::string error; !renderer.Create(error)) {
        log.Write("frontend: the 3D shaders did not build: " + error);
        return 1;
    }
    TextureLibrary textures;
    textures.SetLog([&log](std::string_view line) { log.Write(line); });
    renderer.SetTextures(&textures);
    if (options.qualityLevel >= 0) engine.quality().SetQualityLevel(options.qualityLevel);
    int quality = engine.quality().GetQualityLevel();
    RenderQuality renderQuality = RenderQuality::FromLevel(quality);
    renderer.SetQuality(renderQuality);
    renderer.SetRenderScale(options.renderScale);
    int appliedRequestW = 0, appliedRequestH = 0;

    AudioDevice audio;
    audio.Open([&](std::string_view line) { log.Write(line); });
    AudioSync audioSync(audio);

    InputMapper input;
    {
        std::vector<std::string> problems;
        std::filesystem::path path = options.bindingsPath.empty()
                                         ? Bindings::DefaultPath()
                                         : std::filesystem::path(options.bindingsPath);
        input.SetBindings(Bindings::Load(path, problems));
        for (const std::string& p : problems) log.Write(p);
    }
    UiLayer ui(fonts, &textures);
    DebugOverlay overlay;
    FrameStats ownStats;
    FrameStats& stats = options.stats ? *options.stats : ownStats;
    SceneFrameReport sceneReport;
    PassProfile passes;
    if (options.profilePasses) renderer.SetProfile(&passes);
    auto logReport = [&](const std::string& line) {
        log.Write(line);
        if (!options.profilePasses) return;
        if (std::string split = passes.Summary(); !split.empty()) log.Write(split);
    };
    SceneCollector collector;
    collector.SetSkyForSkyboxCameras(true);
    DrawList drawList;
    SDL_StartTextInput();
    // The game's pictures of the screen (the garage camera) come from the window's own pixels.
    auto* frameCapture = engine.GetSystem<WindowFrameCapture>();
    if (!engine.GetSystem<engine::FrameCapture>()) frameCapture = &engine.AddSystem<WindowFrameCapture>();

    bool running = true;
    bool screenshotPending = !options.screenshotPath.empty();
    int exitCode = 0;
    double last = NowMs();
    float dt = 1.0f / 60.0f;

    auto drawFrame = [&](FrameTiming& timing, int pixelW, int pixelH) {
        double t0 = NowMs();
        if (options.profilePasses) passes.Begin();
        collector.Collect(engine, pixelH > 0 ? static_cast<float>(pixelW) / pixelH : 16.0f / 9.0f, dt,
                          renderQuality, drawList);
        if (options.profilePasses) passes.Mark(PassProfile::Collect);
        renderer.Render(drawList, pixelW, pixelH);
        double t1 = NowMs();
        ImGui_ImplOpenGL3_NewFrame();
        ImGui_ImplSDL2_NewFrame();
        ImGui::NewFrame();
        // The minimap lies on the 3D view under the interface; toasts come over everything.
        DrawMinimapOverlay(engine, *ImGui::GetBackgroundDrawList(), ui);
        ui.Draw(engine, *ImGui::GetBackgroundDrawList());
        DrawToastOverlay(engine, *ImGui::GetForegroundDrawList(), ui);
        if (overlay.visible()) {
            overlay.AddLine("draw calls " + std::to_string(renderer.DrawCalls()) + ", particles " +
                            std::to_string(collector.particleCount()) + ", voices " +
                            std::to_string(audioSync.activeVoices()) + (audio.Silent() ? " (silent)" : ""));
            overlay.AddLine("quality " + std::to_string(quality) +
                            (ui.pointerOverUi() ? ", pointer over UI" : ""));
        }
        overlay.Draw(stats);
        ImGui::Render();
        if (options.profilePasses) passes.Mark(PassProfile::UiBuild);
        uiRenderer.Render(*ImGui::GetDrawData());
        if (options.profilePasses) passes.Mark(PassProfile::UiRaster);
        double t2 = NowMs();
        timing.render = t1 - t0;
        timing.ui = t2 - t1;
    };

    while (running) {
        double frameStart = NowMs();
        FrameTiming timing;
        int winW = 0, winH = 0, pixW = 0, pixH = 0;
        window.Size(winW, winH);
        window.PixelSize(pixW, pixH);
        input.SetScreen(winW, winH, pixW, pixH);
        ui.SetViewport(winW, winH, pixW, pixH);
        SyncScreen(engine, window, pixW, pixH, appliedRequestW, appliedRequestH, renderer,
                   options.renderScale);
        if (int level = engine.quality().GetQualityLevel(); level != quality) {
            quality = level;
            renderQuality = RenderQuality::FromLevel(level);
            renderer.SetQuality(renderQuality);
        }

        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            ImGui_ImplSDL2_ProcessEvent(&event);
            if (event.type == SDL_QUIT ||
                (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE)) {
                running = false;
                continue;
            }
            if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                input.ReleaseAll(engine.input());
                continue;
            }
            if (IsFullscreenToggle(event)) {
                window.ToggleFullscreen();
                engine.screen().fullScreen = window.fullscreen();
                continue;
            }
            if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F3 && !event.key.repeat)
                overlay.Toggle();
            bool takenByUi = ui.HandleEvent(event, engine);
            // A click or wheel on a widget does not also reach the game's mouse (orbit cameras).
            bool pointerEvent = event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEWHEEL;
            if (takenByUi && pointerEvent) continue;
            input.HandleEvent(event, engine.input(), ui.capturesKeyboard());
        }
        input.Apply(engine.input());
        double afterEvents = NowMs();
        timing.events = afterEvents - frameStart;

        bool stopAfterThis = false;
        if (running && options.perFrame && !options.perFrame(engine)) stopAfterThis = true;
        if (running && !stopAfterThis) {
            engine.Tick(dt);
            if (engine.quitRequested()) stopAfterThis = true;
        }
        std::string requested = options.screenshotRequest ? options.screenshotRequest() : std::string();
        audioSync.Update(engine);
        timing.simulation = NowMs() - afterEvents;
        if (!running) stopAfterThis = true;

        drawFrame(timing, pixW, pixH);
        double beforePresent = NowMs();
        auto save = [&](const std::string& path) {
            if (std::string error = SaveScreenshot(path, pixW, pixH); !error.empty()) {
                log.Write("frontend: screenshot: " + error);
                return false;
            }
            log.Write("frontend: screenshot saved to " + path);
            return true;
        };
        if (!requested.empty()) save(requested);
        if (frameCapture)
            frameCapture->SaveWaiting(
                [&](const std::string& path) { return SaveScreenshot(path, pixW, pixH); });
        if (stopAfterThis && screenshotPending) {
            if (!save(options.screenshotPath)) exitCode = 1;
            screenshotPending = false;
        }
        window.Swap();
        double afterSwap = NowMs();
        if (!window.vsync()) {
            int target = engine.targetFrameRate > 0 ? engine.targetFrameRate : 60;
            double frameMs = 1000.0 / target;
            double wait = frameStart + frameMs - NowMs();
            if (wait > 1.5) SDL_Delay(static_cast<Uint32>(wait - 1.0));
            while (NowMs() < frameStart + frameMs) {
            }
        }
        double end = NowMs();
        timing.present = afterSwap - beforePresent;
        timing.wait = end - afterSwap;
        timing.total = end - frameStart;
        stats.Add(timing);
        if (auto line = sceneReport.Add(engine.sceneManager().activeSceneName(), timing)) logReport(*line);
        dt = static_cast<float>(std::clamp((end - last) / 1000.0, 0.001, 0.25));
        last = end;
        if (stopAfterThis) running = false;
    }
    if (auto line = sceneReport.Finish()) logReport(*line);
    SDL_StopTextInput();
    audioSync.StopAll();
    return exitCode;
}

}  // namespace frontend
