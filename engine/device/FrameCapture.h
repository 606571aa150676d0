#pragma once

#include <filesystem>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Result.h"

namespace engine {

/// Pictures of the frame the player sees. A request made during a frame is answered with a PNG
/// of that frame as it is drawn at its end (the 3D view and the interface, what the window shows),
/// written at the requested path. The window's frontend adds the real one; without a window (tests,
/// headless runs) HeadlessFrameCapture stands in. Answers arrive at the start of the next frame, on
/// the main thread, in the order asked.
class FrameCapture : public EngineSystem {
public:
    using Done = std::function<void(Result<void> saved)>;

    /// The engine's frame capture: the one added to it, or a headless one made on first use.
    static FrameCapture& Of(Engine& engine);

    /// Asks for this frame, as drawn, saved as a PNG at `path` (its folder is made when missing).
    void CaptureFrame(std::filesystem::path path, Done done);
    /// Whether a request still waits for its frame.
    bool waiting() const { return !waiting_.empty(); }

    /// Delivers the answers of the frame before, each in the engine's guard.
    void OnFrameBegin(Engine& engine) override;

protected:
    struct Request {
        std::filesystem::path path;
        Done done;
    };
    /// The requests made so far, for the frame being drawn now (the implementation writes them).
    std::vector<Request> TakeWaiting();
    /// Keeps `request`'s answer for the start of the next frame.
    void Answer(Request request, Result<void> saved);

private:
    std::vector<Request> waiting_;
    std::vector<std::pair<Done, Result<void>>> answers_;
};

}  // namespace engine
