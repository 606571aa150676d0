#pragma once

#include <functional>
#include <string>

#include "engine/device/FrameCapture.h"

namespace frontend {

/// The frame capture of the window: the window loop hands it the drawn frame before it is shown,
/// and each waiting request is written from the window's own pixels (what the player sees).
class WindowFrameCapture : public engine::FrameCapture {
public:
    /// Writes a PNG of the drawn frame at the path; an empty text on success, else why not.
    using Saver = std::function<std::string(const std::string& path)>;

    /// Called once per frame after drawing and before the swap.
    void SaveWaiting(const Saver& save);
};

}  // namespace frontend
