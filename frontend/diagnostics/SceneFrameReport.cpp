/*
 * Gathers frame timings for one scene at a time and turns them into a log line. Add closes the old
 * scene through Finish when the name changes, skips the settling frames, then feeds the sums and
 * the list of busy times; Finish formats both and empties them. The last scene has no change to
 * close it, so the caller must call Finish itself.
 */
#include "frontend/diagnostics/SceneFrameReport.h"

#include <algorithm>
#include <cstdio>

namespace frontend {

std::optional<std::string> SceneFrameReport::Add(const std::string& scene, const FrameTiming& timing) {
    std::optional<std::string> previous;
    if (scene != scene_) {
        previous = Finish();
        scene_ = scene;
        // The frame that brings the change counts as the first of the 30 skipped.
        settling_ = kSettlingFrames;
    }
    if (settling_ > 0) {
        --settling_;
        return previous;
    }
    sum_.events += timing.events;
    sum_.simulation += timing.simulation;
    sum_.render += timing.render;
    sum_.ui += timing.ui;
    sum_.present += timing.present;
    sum_.wait += timing.wait;
    sum_.total += timing.total;
    busy_.push_back(timing.busy());
    return previous;
}

std::optional<std::string> SceneFrameReport::Finish() {
    std::optional<std::string> line;
    if (!busy_.empty()) {
        const double n = static_cast<double>(busy_.size());
        std::sort(busy_.begin(), busy_.end());
        const double median = busy_[busy_.size() / 2];
        // With 100 frames this is index 95 of the ascending costs, the fifth slowest; the median
        // takes index 50.
        const double slow = busy_[std::min(busy_.size() - 1, static_cast<std::size_t>(n * 0.95))];
        const double busyMean = (sum_.total - sum_.wait) / n;
        char text[512];
        std::snprintf(
            text, sizeof text,
            "frontend: frames in %s: %zu counted, %.1f fps shown, %.1f fps possible (median %.2f ms, "
            "slowest 5%% %.2f ms); ms per frame: simulation %.2f, render %.2f, ui %.2f, events %.2f, "
            "present %.2f, wait %.2f",
            scene_.empty() ? "(no scene)" : scene_.c_str(), busy_.size(), 1000.0 * n / sum_.total,
            1000.0 / busyMean, median, slow, sum_.simulation / n, sum_.render / n, sum_.ui / n,
            sum_.events / n, sum_.present / n, sum_.wait / n);
        line = text;
    }
    sum_ = FrameTiming{};
    busy_.clear();
    return line;
}

}  // namespace frontend
