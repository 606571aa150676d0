#include "frontend/platform/WindowedLoop.h"

#include <GL/gl.h>
#include <SDL2/SDL.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/KeyBindings.h"
#include "engine/log/Log.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Screen.h"
#include "frontend/input/Bindings.h"
#include "frontend/render/Screenshot.h"
#include "frontend/ui/MinimapOverlay.h"
#include "frontend/ui/ToastOverlay.h"

namespace frontend {
namespace {

double NowMs() {
    return static_cast<double>(SDL_GetPerformanceCounter()) * 1000.0 /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

bool IsFullscreenToggle(const SDL_Event& e) {
    if (e.type != SDL_KEYDOWN || e.key.repeat) return false;
    SDL_Keycode k = e.key.keysym.sym;
    return k == SDLK_F11 || ((k == SDLK_RETURN || k == SDLK_KP_ENTER) && (e.key.keysym.mod & KMOD_ALT));
}

// The frame rate aimed at without vertical sync: the game's target, or the platform's 60.
int FrameRateTarget(const engine::QualitySettings& quality) {
    return quality.targetFrameRate > 0 ? quality.targetFrameRate : 60;
}

}  // namespace

WindowedLoop::WindowedLoop(engine::Engine& engine, const WindowOptions& options)
    : engine_(engine),
      log_(engine.log()),
      options_(options),
      stats_(options.stats ? *options.stats : ownStats_),
      screenshotPending_(!options.screenshotPath.empty()) {}

WindowedLoop::~WindowedLoop() = default;

std::string WindowedLoop::Open() {
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (std::string error = window_.Open(options_.title, options_.width, options_.height, options_.fullscreen,
                                         options_.vsync);
        !error.empty())
        return error;
    swapInterval_ = options_.vsync ? 1 : 0;
    log_.Write("frontend: renderer " + window_.RendererName());
    engine::Screen::Of(engine_).fullScreen = window_.fullscreen();
    imgui_ = std::make_unique<ImGuiSession>(window_, fonts_, log_);
    if (!imgui_->ok()) return "the ImGui backends did not start";
    if (std::string error; !uiRenderer_.Create(error)) return "the interface shaders did not build: " + error;
    if (std::string error; !renderer_.Create(error)) return "the 3D shaders did not build: " + error;
    textures_.SetLog([this](std::string_view line) { log_.Write(line); });
    renderer_.SetTextures(&textures_);
    engine::QualitySettings& quality = engine::QualitySettings::Of(engine_);
    if (options_.qualityLevel >= 0) quality.SetQualityLevel(options_.qualityLevel);
    qualityLevel_ = quality.GetQualityLevel();
    renderQuality_ = RenderQuality::FromLevel(qualityLevel_);
    renderer_.SetQuality(renderQuality_);
    renderer_.SetRenderScale(options_.renderScale);
    samples_ = renderer_.samples();

    audio_.Open([this](std::string_view line) { log_.Write(line); });
    {
        std::vector<std::string> problems;
        std::filesystem::path path = options_.bindingsPath.empty()
                                         ? Bindings::DefaultPath()
                                         : std::filesystem::path(options_.bindingsPath);
        input_.SetBindings(Bindings::Load(path, problems));
        for (const std::string& p : problems) log_.Write(p);
        // The settings' controls screen lists and changes them; its changes are saved to the same file.
        input_.ShareBindings(engine::KeyBindings::Of(engine_), path,
                             [this](std::string_view line) { log_.Write(line); });
    }
    if (options_.profilePasses) renderer_.SetProfile(&passes_);
    collector_.SetSkyForSkyboxCameras(true);
    SDL_StartTextInput();
    frameCapture_ = engine_.GetSystem<WindowFrameCapture>();
    if (!engine_.GetSystem<engine::FrameCapture>()) frameCapture_ = &engine_.AddSystem<WindowFrameCapture>();
    lastFrameEnd_ = NowMs();
    return {};
}

int WindowedLoop::Run() {
    while (running_) {
        double frameStart = NowMs();
        FrameTiming timing;
        FollowWindow();
        PumpEvents();
        double afterEvents = NowMs();
        timing.events = afterEvents - frameStart;

        std::string screenshotRequest;
        bool last = Simulate(screenshotRequest);
        double afterSimulation = NowMs();
        timing.simulation = afterSimulation - afterEvents;
        // The frame drawn in the previous pass is shown only now: its rasterising (a software
        // rasteriser's threads finish it after the submission, see the flush at the end of Draw) ran
        // beside this frame's events and simulation instead of holding them up.
        if (presentPending_) {
            Present(false, {});
            presentPending_ = false;
        }
        timing.present = NowMs() - afterSimulation;

        ApplyQuality();
        Draw(timing);
        double beforePresent = NowMs();
        // A frame someone waits for (a screenshot, a capture, the last one) is shown at once, so
        // what is saved is this frame and the answer comes in time.
        const bool waitedFor =
            last || !screenshotRequest.empty() || (frameCapture_ && frameCapture_->waiting());
        if (waitedFor)
            Present(last, screenshotRequest);
        else
            presentPending_ = true;
        double afterSwap = NowMs();
        Pace(frameStart);

        double end = NowMs();
        timing.present += afterSwap - beforePresent;
        timing.wait = end - afterSwap;
        timing.total = end - frameStart;
        stats_.Add(timing);
        if (auto line = sceneReport_.Add(engine_.sceneManager().activeSceneName(), timing)) LogReport(*line);
        // The next frame steps the game by the time this one really took: a slow frame is not slow
        // motion, and a stall (a dragged window, a debugger) is cut to a quarter second.
        dt_ = static_cast<float>(std::clamp((end - lastFrameEnd_) / 1000.0, 0.001, 0.25));
        lastFrameEnd_ = end;
        if (last) running_ = false;
    }
    if (auto line = sceneReport_.Finish()) LogReport(*line);
    SDL_StopTextInput();
    audioSync_.StopAll();
    return exitCode_;
}

// Keeps the engine's Screen equal to the window; a resolution the game asks for becomes the 3D view's
// render scale (the window keeps its size), and its full-screen flag switches the window. A quality
// level the game chose since the last frame is applied.
void WindowedLoop::FollowWindow() {
    window_.Size(winW_, winH_);
    window_.PixelSize(pixW_, pixH_);
    input_.SetScreen(winW_, winH_, pixW_, pixH_);
    ui_.SetViewport(winW_, winH_, pixW_, pixH_);

    engine::Screen& screen = engine::Screen::Of(engine_);
    if (screen.requestedWidth > 0 && screen.requestedHeight > 0 &&
        (screen.requestedWidth != appliedRequestW_ || screen.requestedHeight != appliedRequestH_)) {
        appliedRequestW_ = screen.requestedWidth;
        appliedRequestH_ = screen.requestedHeight;
        float scale = std::min(static_cast<float>(appliedRequestW_) / std::max(1, pixW_),
                               static_cast<float>(appliedRequestH_) / std::max(1, pixH_));
        renderer_.SetRenderScale(std::min(options_.renderScale, scale));
    }
    if (screen.fullScreen != window_.fullscreen()) window_.ToggleFullscreen();
    screen.width = pixW_;
    screen.height = pixH_;
    float ddpi = 0;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_.sdl()), &ddpi, nullptr, nullptr) == 0 && ddpi > 0)
        screen.dpi = ddpi;

    if (int level = engine::QualitySettings::Of(engine_).GetQualityLevel(); level != qualityLevel_) {
        qualityLevel_ = level;
        renderQuality_ = RenderQuality::FromLevel(level);
        renderer_.SetQuality(renderQuality_);
    }
}

void WindowedLoop::PumpEvents() {
    engine::Input& input = engine::Input::Of(engine_);
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        ImGui_ImplSDL2_ProcessEvent(&event);
        if (event.type == SDL_QUIT ||
            (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE)) {
            running_ = false;
            continue;
        }
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            input_.ReleaseAll(input);
            continue;
        }
        if (IsFullscreenToggle(event)) {
            window_.ToggleFullscreen();
            engine::Screen::Of(engine_).fullScreen = window_.fullscreen();
            continue;
        }
        if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F3 && !event.key.repeat)
            overlay_.Toggle();
        bool takenByUi = ui_.HandleEvent(event, engine_);
        // A click or wheel on a widget does not also reach the game's mouse (orbit cameras).
        bool pointerEvent = event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEWHEEL;
        if (takenByUi && pointerEvent) continue;
        input_.HandleEvent(event, input, ui_.capturesKeyboard());
    }
    input_.Apply(input);
}

// Runs perFrame and the engine's frame; true when this is the last frame (drawn, then the loop ends).
bool WindowedLoop::Simulate(std::string& screenshotRequest) {
    bool last = false;
    if (running_ && options_.perFrame && !options_.perFrame(engine_)) last = true;
    if (running_ && !last) {
        engine_.Tick(dt_);
        if (engine_.quitRequested()) last = true;
    }
    screenshotRequest = options_.screenshotRequest ? options_.screenshotRequest() : std::string();
    audioSync_.Update(engine_);
    return last || !running_;
}

// What the game asked of the window since the last frame: vertical sync (only when the platform
// allows it, the "vsync" setting), anti-aliasing of the 3D view and the frame-rate target. Read
// after the engine's frame, so a splash that switches them off is drawn with them off.
void WindowedLoop::ApplyQuality() {
    const engine::QualitySettings& quality = engine::QualitySettings::Of(engine_);
    const int interval = options_.vsync ? std::max(0, quality.vSyncCount) : 0;
    const int samples = quality.antiAliasing > 1 ? quality.antiAliasing : 0;
    const int frameRate = FrameRateTarget(quality);
    const bool changed = interval != swapInterval_ || samples != samples_ || frameRate != frameRate_;
    if (interval != swapInterval_) window_.SetSwapInterval(interval);
    if (samples != samples_) renderer_.SetSamples(samples);
    swapInterval_ = interval;
    samples_ = samples;
    frameRate_ = frameRate;
    if (!changed) return;
    std::string sync = window_.vsync() ? "vertical sync every " + std::to_string(interval) + " refresh"
                                       : "vertical sync off, " + std::to_string(frameRate) + " fps target";
    std::string aa = renderer_.samples() > 0 ? std::to_string(renderer_.samples()) + "x anti-aliasing"
                                             : "anti-aliasing off";
    log_.Write("frontend: " + sync + ", " + aa);
}

void WindowedLoop::Draw(FrameTiming& timing) {
    double t0 = NowMs();
    if (options_.profilePasses) passes_.Begin();
    collector_.Collect(engine_, pixH_ > 0 ? static_cast<float>(pixW_) / pixH_ : 16.0f / 9.0f, dt_,
                       renderQuality_, drawList_);
    if (options_.profilePasses) passes_.Mark(PassProfile::Collect);
    renderer_.Render(drawList_, pixW_, pixH_);
    double t1 = NowMs();
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    // The minimap lies on the 3D view under the interface; toasts come over everything.
    DrawMinimapOverlay(engine_, *ImGui::GetBackgroundDrawList(), ui_, &minimapPicture_);
    ui_.Draw(engine_, *ImGui::GetBackgroundDrawList());
    DrawToastOverlay(engine_, *ImGui::GetForegroundDrawList(), ui_);
    if (overlay_.visible()) {
        overlay_.AddLine("draw calls " + std::to_string(renderer_.DrawCalls()) + ", particles " +
                         std::to_string(collector_.particleCount()) + ", voices " +
                         std::to_string(audioSync_.activeVoices()) + (audio_.Silent() ? " (silent)" : ""));
        overlay_.AddLine("quality " + std::to_string(qualityLevel_) +
                         (ui_.pointerOverUi() ? ", pointer over UI" : ""));
    }
    overlay_.Draw(stats_);
    ImGui::Render();
    if (options_.profilePasses) passes_.Mark(PassProfile::UiBuild);
    uiRenderer_.Render(*ImGui::GetDrawData());
    glFlush();  // the rasteriser starts on the frame's end now, not at the swap
    if (options_.profilePasses) {
        passes_.Mark(PassProfile::UiRaster);
        passes_.AddCounts(renderer_.DrawCalls(), renderer_.Triangles(), uiRenderer_.Triangles());
    }
    double t2 = NowMs();
    timing.render = t1 - t0;
    timing.ui = t2 - t1;
}

// Screenshots read the back buffer, so they are taken before the swap.
void WindowedLoop::Present(bool last, const std::string& screenshotRequest) {
    if (!screenshotRequest.empty()) SaveShot(screenshotRequest);
    if (frameCapture_)
        frameCapture_->SaveWaiting(
            [this](const std::string& path) { return SaveScreenshot(path, pixW_, pixH_); });
    if (last && screenshotPending_) {
        if (!SaveShot(options_.screenshotPath)) exitCode_ = 1;
        screenshotPending_ = false;
    }
    window_.Swap();
}

// With vertical sync the swap has already waited for the display. Without it the loop would run as
// fast as the machine allows: on a software rasteriser that takes the cores from the game's and the
// driver's own threads, and every frame's delta differs. So the loop holds each frame to the game's
// target (1000 / fps ms from the frame's start): it sleeps the bulk of the rest, waking a millisecond
// early because the system's sleep overshoots by about that much, and spins the last stretch, so
// frames start on time and game time advances evenly. A frame that overran its budget starts the next
// at once; the budget is not made up later.
void WindowedLoop::Pace(double frameStart) {
    if (window_.vsync()) return;
    const double frameMs = 1000.0 / frameRate_;
    double wait = frameStart + frameMs - NowMs();
    if (wait > 1.5) SDL_Delay(static_cast<Uint32>(wait - 1.0));
    while (NowMs() < frameStart + frameMs) {
    }
}

bool WindowedLoop::SaveShot(const std::string& path) {
    if (auto saved = SaveScreenshot(path, pixW_, pixH_); !saved) {
        log_.Write("frontend: screenshot: " + saved.error());
        return false;
    }
    log_.Write("frontend: screenshot saved to " + path);
    return true;
}

void WindowedLoop::LogReport(const std::string& line) {
    log_.Write(line);
    if (!options_.profilePasses) return;
    if (std::string split = passes_.Summary(); !split.empty()) log_.Write(split);
}

}  // namespace frontend
