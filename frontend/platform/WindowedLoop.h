#pragma once

#include <string>

#include "frontend/Frontend.h"
#include "frontend/audio/AudioDevice.h"
#include "frontend/audio/AudioSync.h"
#include "frontend/diagnostics/DebugOverlay.h"
#include "frontend/diagnostics/FrameStats.h"
#include "frontend/diagnostics/PassProfile.h"
#include "frontend/diagnostics/SceneFrameReport.h"
#include "frontend/input/InputMapper.h"
#include "frontend/platform/ImGuiSession.h"
#include "frontend/platform/Window.h"
#include "frontend/render/DrawList.h"
#include "frontend/render/SceneCollector.h"
#include "frontend/render/SceneRenderer.h"
#include "frontend/render/TextureLibrary.h"
#include "frontend/render/WindowFrameCapture.h"
#include "frontend/ui/MinimapPicture.h"
#include "frontend/ui/UiFonts.h"
#include "frontend/ui/UiLayer.h"
#include "frontend/ui/UiRenderer.h"

namespace engine {
class Engine;
class Log;
}  // namespace engine

namespace frontend {

/// The desktop game loop. Open() makes the window and everything that draws, sounds and listens in
/// it; Run() repeats one frame: pump the window's events into input and the interface, tick the
/// engine, draw the 3D view and the interface, present, and pace to the frame-rate target. The
/// engine's QualitySettings (anti-aliasing, vertical sync, frame rate, quality level) are applied
/// every frame, the moment the game changes them.
class WindowedLoop {
public:
    WindowedLoop(engine::Engine& engine, const WindowOptions& options);
    ~WindowedLoop();
    WindowedLoop(const WindowedLoop&) = delete;
    WindowedLoop& operator=(const WindowedLoop&) = delete;

    /// Opens the window, the renderers, the audio device and the input bindings; the reason when
    /// one of them could not start (empty: ready).
    std::string Open();
    /// Runs frames until the window is closed, the engine quits or perFrame says stop; returns the
    /// process exit code (1 when the final screenshot could not be saved).
    int Run();

private:
    // One frame's steps, in the order Run calls them.
    void FollowWindow();
    void PumpEvents();
    bool Simulate(std::string& screenshotRequest);
    void ApplyQuality();
    void Draw(FrameTiming& timing);
    void Present(bool last, const std::string& screenshotRequest);
    void Pace(double frameStart);

    bool SaveShot(const std::string& path);
    void LogReport(const std::string& line);

    engine::Engine& engine_;
    engine::Log& log_;
    const WindowOptions& options_;

    Window window_;
    UiFonts fonts_;
    std::unique_ptr<ImGuiSession> imgui_;
    UiRenderer uiRenderer_;
    MinimapPicture minimapPicture_;  // after the window: its texture goes before the context
    SceneRenderer renderer_;
    TextureLibrary textures_;
    AudioDevice audio_;
    AudioSync audioSync_{audio_};
    InputMapper input_;
    UiLayer ui_{fonts_, &textures_};
    DebugOverlay overlay_;
    FrameStats ownStats_;
    FrameStats& stats_;
    SceneFrameReport sceneReport_;
    PassProfile passes_;
    SceneCollector collector_;
    DrawList drawList_;
    // The game's pictures of the screen (the garage camera) come from the window's own pixels.
    WindowFrameCapture* frameCapture_ = nullptr;

    bool running_ = true;
    bool screenshotPending_ = false;
    bool presentPending_ = false;  // the frame drawn last is shown after the next one's simulation
    int exitCode_ = 0;
    float dt_ = 1.0f / 60.0f;
    double lastFrameEnd_ = 0.0;
    int winW_ = 0, winH_ = 0, pixW_ = 0, pixH_ = 0;
    int appliedRequestW_ = 0, appliedRequestH_ = 0;
    int qualityLevel_ = -1;
    RenderQuality renderQuality_;
    // What the window does now, to log each change once.
    int swapInterval_ = -1, samples_ = -1, frameRate_ = -1;
};

}  // namespace frontend
