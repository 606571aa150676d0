#pragma once

#include <string>

#include "engine/device/FrameCapture.h"

namespace engine {

/// The frame capture without a window: at the end of the frame it writes a plain picture of the
/// engine's screen size (a dark grey gradient; nothing is rendered headless) for every request, or
/// fails them all with a reason a test gives.
class HeadlessFrameCapture : public FrameCapture {
public:
    /// Non-empty: every capture fails with this reason until cleared.
    void SetFailure(std::string reason) { failure_ = std::move(reason); }
    /// How many pictures were written.
    int captured() const { return captured_; }

    void OnFrameEnd(Engine& engine) override;

private:
    std::string failure_;
    int captured_ = 0;
};

}  // namespace engine
