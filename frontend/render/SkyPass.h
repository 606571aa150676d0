#pragma once

#include <string>

#include "frontend/render/DrawList.h"
#include "frontend/render/GlProgram.h"

namespace frontend {

/// The maps' sky: a gradient from the horizon haze to the camera's background colour at the zenith,
/// with the sun's disc and glow, drawn in one full-screen pass at the far plane wherever the depth
/// buffer is still empty (after the opaque geometry, so hidden sky costs nothing).
class SkyPass {
public:
    SkyPass() = default;
    SkyPass(const SkyPass&) = delete;
    SkyPass& operator=(const SkyPass&) = delete;
    ~SkyPass();

    /// Builds the program; false with `error` filled when the driver refuses.
    bool Create(std::string& error);
    /// Draws into the bound framebuffer (depth test on, depth writes left as they are).
    void Draw(const ViewSetup& view);

private:
    GlProgram program_;
    unsigned vao_ = 0;
    int inverseViewProj_ = -1, cameraPos_ = -1, sunDir_ = -1, sunColor_ = -1, skyColor_ = -1;
};

}  // namespace frontend
