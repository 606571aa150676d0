#include "frontend/diagnostics/PassProfile.h"

#include <GL/gl.h>

#include <cstdio>

namespace frontend {
namespace {

constexpr const char* kPassNames[PassProfile::Count] = {"collect",  "shadow",      "clear",     "opaque",
                                                        "sky",      "transparent", "particles", "blit",
                                                        "ui build", "ui raster"};

}  // namespace

// glFinish alone returns before a software rasteriser has written every tile (llvmpipe leaves the last
// bins to the next read of the target), so the next pass was charged with this one's pixels. Reading one
// value of the bound target waits for all of it: its depth (the shadow map has nothing else), or its
// colour where it has no depth (the window).
void PassProfile::WaitForGpu() {
    glFinish();
    while (glGetError() != GL_NO_ERROR) {
    }
    float depth = 0.0f;
    glReadPixels(0, 0, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
    if (glGetError() != GL_NO_ERROR) {
        unsigned char colour[4];
        glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, colour);
    }
}

void PassProfile::Begin() {
    WaitForGpu();
    last_ = Clock::now();
    ++frames_;
}

void PassProfile::Mark(Pass pass) {
    WaitForGpu();
    const Clock::time_point now = Clock::now();
    sum_[pass] += std::chrono::duration<double, std::milli>(now - last_).count();
    last_ = now;
}

void PassProfile::AddCounts(long long draws, long long triangles, long long uiTriangles) {
    draws_ += draws;
    triangles_ += triangles;
    uiTriangles_ += uiTriangles;
}

std::string PassProfile::Summary() {
    if (frames_ == 0) return {};
    std::string line = "ms per frame by pass (" + std::to_string(frames_) + " frames):";
    double total = 0;
    for (int i = 0; i < Count; ++i) {
        char part[48];
        std::snprintf(part, sizeof part, "%s %s %.2f", i == 0 ? "" : ",", kPassNames[i],
                      sum_[i] / static_cast<double>(frames_));
        line += part;
        total += sum_[i];
    }
    const double n = static_cast<double>(frames_);
    char end[160];
    std::snprintf(end, sizeof end,
                  "; drawing %.2f; per frame %.0f draw calls, %.0f triangles, %.0f interface triangles",
                  total / n, static_cast<double>(draws_) / n, static_cast<double>(triangles_) / n,
                  static_cast<double>(uiTriangles_) / n);
    line += end;
    sum_ = {};
    draws_ = triangles_ = uiTriangles_ = 0;
    frames_ = 0;
    return line;
}

}  // namespace frontend
