/*
 * Answers the waiting captures at the frame's end, either by writing one generated grey picture to
 * each path or with the failure that was set.
 */
#include "engine/device/HeadlessFrameCapture.h"
#include "engine/render/Screen.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/device/PngFile.h"

namespace engine {

void HeadlessFrameCapture::OnFrameEnd(Engine& engine) {
    if (!waiting()) return;
    // At least 1 by 1, because the shade below divides by the height.
    const int width = std::max(1, Screen::Of(engine).width), height = std::max(1, Screen::Of(engine).height);
    std::vector<std::uint8_t> pixels;
    if (failure_.empty()) {
        pixels.resize(static_cast<std::size_t>(width) * height * 3);
        for (int y = 0; y < height; ++y) {
            // Rows run from 40 at the top towards 80: with a height of 720, row 360 gets 60 and
            // row 719 gets 79.
            const auto shade = static_cast<std::uint8_t>(40 + 40 * y / height);
            std::fill_n(pixels.begin() + static_cast<std::ptrdiff_t>(y) * width * 3, width * 3, shade);
        }
    }
    for (Request& request : TakeWaiting()) {
        Result<void> saved =
            failure_.empty() ? WritePng(request.path, width, height, pixels) : Result<void>::Fail(failure_);
        if (saved) ++captured_;
        Answer(std::move(request), std::move(saved));
    }
}

}  // namespace engine
