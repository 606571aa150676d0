#pragma once

#include <string>
#include <vector>

#include "frontend/render/GlProgram.h"

struct ImDrawData;

namespace frontend {

/// Draws ImGui's draw data with OpenGL 3.3 in place of the stock backend's renderer. Plain fills (panels,
/// buttons, bars, the minimap: every vertex on the font atlas's white pixel) go through a shader that
/// only passes the vertex colour on; a software rasteriser would otherwise filter the atlas for every
/// pixel of every panel. Text and pictures keep the textured shader. Runs of the two keep their order,
/// so blending gives what the stock renderer gives.
class UiRenderer {
public:
    UiRenderer() = default;
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;
    ~UiRenderer();

    /// Builds the programs and buffers; false with `error` filled when the driver refuses.
    bool Create(std::string& error);
    /// Draws into the bound framebuffer (ImGui's font texture must exist: the backend's NewFrame made it).
    void Render(const ImDrawData& data);
    /// Draw calls of the last Render.
    int DrawCalls() const { return drawCalls_; }
    int Triangles() const { return triangles_; }

private:
    void SetUpState(const ImDrawData& data, int fbWidth, int fbHeight);

    GlProgram textured_, plain_;
    int texturedProjection_ = -1, texturedTexture_ = -1, plainProjection_ = -1;
    unsigned vao_ = 0, vbo_ = 0, ebo_ = 0;
    std::vector<unsigned char> solid_;  // per triangle of a command: drawn plain
    int drawCalls_ = 0;
    int triangles_ = 0;
};

}  // namespace frontend
