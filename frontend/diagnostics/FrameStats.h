#pragma once

#include <array>
#include <cstddef>

namespace frontend {

/// Where one frame's time went, in milliseconds.
struct FrameTiming {
    double events = 0;      // SDL events into Input and UI
    double simulation = 0;  // perFrame + Engine::Tick
    double render = 0;      // 3D view (collection and GL calls)
    double ui = 0;          // widget drawing, overlay, ImGui submission
    double present = 0;     // swap (and waiting for vsync)
    double wait = 0;        // sleeping until the frame-rate target without vsync
    double total = 0;

    /// The frame's time less the wait: what the frame cost.
    double busy() const { return total - wait; }
};

/// A rolling window of recent frame timings, with their average and the frame rate.
class FrameStats {
public:
    static constexpr std::size_t kWindow = 120;
    void Add(const FrameTiming& timing);
    /// Average over the recent frames (all zero before the first frame).
    FrameTiming Average() const;
    /// Frames per second over the recent frames.
    double Fps() const;
    /// Frames per second the recent frames could have run at without the frame-rate target.
    double PossibleFps() const;
    /// Frames recorded since the start.
    long long frames() const { return frames_; }
    const FrameTiming& last() const { return last_; }

private:
    std::array<FrameTiming, kWindow> ring_{};
    std::size_t count_ = 0, next_ = 0;
    long long frames_ = 0;
    FrameTiming last_{};
};

}  // namespace frontend
