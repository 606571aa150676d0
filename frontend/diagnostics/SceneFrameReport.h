#pragma once

#include <optional>
#include <string>
#include <vector>

#include "frontend/diagnostics/FrameStats.h"

namespace frontend {

/// Sums up the frames spent in each scene for the log: when the active scene changes, and at exit, it
/// gives one line with the frames counted, the frame rate shown and the one possible without the frame-rate
/// target, the median and slowest-5% frame costs, and the average split. The first frames after a change
/// (the scene settling in) are left out.
class SceneFrameReport {
public:
    static constexpr int kSettlingFrames = 30;

    /// Records a frame drawn in `scene`; returns the previous scene's summary when the scene changed.
    std::optional<std::string> Add(const std::string& scene, const FrameTiming& timing);
    /// The current scene's summary (nothing when none of its frames were counted); starts afresh.
    std::optional<std::string> Finish();

private:
    std::string scene_;
    int settling_ = 0;
    FrameTiming sum_{};
    std::vector<double> busy_;
};

}  // namespace frontend
