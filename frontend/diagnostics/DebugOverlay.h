#pragma once

#include <string>
#include <vector>

#include "frontend/diagnostics/FrameStats.h"

namespace frontend {

/// The immediate-mode text overlay (F3): frame rate, the frame's time split and a few counters, plus any
/// lines added for this frame.
class DebugOverlay {
public:
    void Toggle() { visible_ = !visible_; }
    bool visible() const { return visible_; }
    void SetVisible(bool visible) { visible_ = visible; }
    /// A line shown under the timings this frame only.
    void AddLine(std::string line) { lines_.push_back(std::move(line)); }
    /// Submits the overlay window to ImGui (between NewFrame and Render), then forgets this frame's lines.
    void Draw(const FrameStats& stats);

private:
    bool visible_ = false;
    std::vector<std::string> lines_;
};

}  // namespace frontend
