#pragma once

#include <array>
#include <chrono>
#include <string>

namespace frontend {

/// Where a frame's drawing time goes, pass by pass. Each mark waits for the GPU to finish what was
/// asked so far (glFinish and a read of the bound target), so a pass is charged with its own rasterising
/// rather than the swap; the waits make every frame slower, so this runs only when asked for (the
/// render_profile setting).
class PassProfile {
public:
    enum Pass { Collect, Shadow, Clear, Opaque, Sky, Transparent, Particles, Blit, UiBuild, UiRaster, Count };

    /// Starts a frame's timing.
    void Begin();
    /// Charges the time since the previous mark (after the GPU is done) to `pass`.
    void Mark(Pass pass);
    /// What the frame drew: the 3D view's draw calls and triangles (every pass) and the interface's
    /// triangles. On a software rasteriser each triangle has a cost of its own, whatever its size.
    void AddCounts(long long draws, long long triangles, long long uiTriangles);
    /// "ms per frame: collect 1.20, shadow 2.10, …" over the frames since the last summary; starts afresh.
    /// Empty when no frame was timed.
    std::string Summary();

private:
    static void WaitForGpu();
    using Clock = std::chrono::steady_clock;
    Clock::time_point last_{};
    std::array<double, Count> sum_{};
    long long draws_ = 0, triangles_ = 0, uiTriangles_ = 0;
    long long frames_ = 0;
};

}  // namespace frontend
