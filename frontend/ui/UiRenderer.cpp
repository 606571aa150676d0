/*
 * Turns one frame of ImGui draw data into OpenGL draw calls. Create compiles the two shader
 * programs and records the vertex layout once. Each Render then sets the fixed state, uploads one
 * command list at a time into a single shared vertex and index buffer, and cuts every visible
 * command into runs of plain or textured triangles. Program and texture binds are remembered
 * across commands and lists, so a change costs a bind only when it is needed. All of it, the
 * destructor included, needs the OpenGL context to be current.
 */
#include "frontend/ui/UiRenderer.h"

#include <GL/gl.h>
#include <GL/glext.h>
#include <imgui.h>

#include <cstddef>
#include <cstdint>

namespace frontend {
namespace {

// Both programs' vertex shader (the plain one's fragment shader leaves the texture coordinate unread).
constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

constexpr const char* kTexturedFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = vColor * texture(uTexture, vUv);
}
)";

// Gives the same colour as the textured shader wherever the texture sample would be pure white,
// since multiplying by 1 changes nothing. That equality is what lets Render choose between the two
// per triangle.
constexpr const char* kPlainFragment = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = vColor;
}
)";

// ImDrawIdx is 16 bits by default but can be configured to 32, so the type is taken from its size
// rather than fixed.
GLenum IndexType() {
    return sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
}

}  // namespace

// A handle of 0 means the object was not generated, as when Create failed on a shader or was not
// called.
UiRenderer::~UiRenderer() {
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (ebo_) glDeleteBuffers(1, &ebo_);
}

bool UiRenderer::Create(std::string& error) {
    // Shaders come first, so a failed build returns before any buffer or vertex array exists.
    if (!textured_.Build(kVertex, kTexturedFragment, error)) return false;
    if (!plain_.Build(kVertex, kPlainFragment, error)) return false;
    texturedProjection_ = textured_.Uniform("uProjection");
    texturedTexture_ = textured_.Uniform("uTexture");
    plainProjection_ = plain_.Uniform("uProjection");
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ebo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // The element buffer binding is stored in the vertex array, so it must be made while vao_ is
    // bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert),
                          reinterpret_cast<void*>(offsetof(ImDrawVert, pos)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert),
                          reinterpret_cast<void*>(offsetof(ImDrawVert, uv)));
    glEnableVertexAttribArray(2);
    // The packed colour is four bytes; GL_TRUE normalises them, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(ImDrawVert),
                          reinterpret_cast<void*>(offsetof(ImDrawVert, col)));
    glBindVertexArray(0);
    return true;
}

// Sets everything the draws rely on, and runs again when a command asks for a state reset. It
// leaves the plain program in use, but callers treat the program as unknown afterwards.
void UiRenderer::SetUpState(const ImDrawData& data, int fbWidth, int fbHeight) {
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    // Colour uses ordinary alpha blending, while alpha accumulates coverage: 0.5 drawn over 0.5
    // gives 0.5 + 0.5 * 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    glEnable(GL_SCISSOR_TEST);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glViewport(0, 0, fbWidth, fbHeight);
    const float l = data.DisplayPos.x, r = data.DisplayPos.x + data.DisplaySize.x;
    const float t = data.DisplayPos.y, b = data.DisplayPos.y + data.DisplaySize.y;
    // Column-major orthographic matrix with y pointing down. For a display at (0, 0) of 800 by
    // 600, x = 0 maps to -1 and x = 800 to 1, while y = 0 maps to 1 (top) and y = 600 to -1.
    const float projection[16] = {
        2.0f / (r - l),    0, 0,   0, 0, 2.0f / (t - b), 0, 0, 0, 0, -1.0f, 0, (r + l) / (l - r),
        (t + b) / (b - t), 0, 1.0f};
    // glUniform calls act on the program in use, so each program must be selected before its own
    // uniforms are set.
    textured_.Use();
    glUniform1i(texturedTexture_, 0);
    glUniformMatrix4fv(texturedProjection_, 1, GL_FALSE, projection);
    plain_.Use();
    glUniformMatrix4fv(plainProjection_, 1, GL_FALSE, projection);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
}

void UiRenderer::Render(const ImDrawData& data) {
    drawCalls_ = 0;
    // Taken from the whole frame before any early return or clipping, so it also counts triangles
    // that are skipped below.
    triangles_ = data.TotalIdxCount / 3;
    const int fbWidth = static_cast<int>(data.DisplaySize.x * data.FramebufferScale.x);
    const int fbHeight = static_cast<int>(data.DisplaySize.y * data.FramebufferScale.y);
    // A minimised window has no pixels; leaving here also keeps the projection from dividing by a
    // zero width or height.
    if (fbWidth <= 0 || fbHeight <= 0 || data.CmdListsCount == 0) return;
    SetUpState(data, fbWidth, fbHeight);
    const ImFontAtlas* atlas = ImGui::GetIO().Fonts;
    const ImTextureID fontTexture = atlas->TexID;
    const ImVec2 white = atlas->TexUvWhitePixel;
    const ImVec2 clipOff = data.DisplayPos, clipScale = data.FramebufferScale;
    // 0: plain, 1: textured, -1: none bound yet.
    int bound = -1;
    ImTextureID boundTexture{};
    // Needed beside boundTexture because the first real texture id could equal its initial value,
    // and the bind would then be skipped.
    bool textureBound = false;

    for (int n = 0; n < data.CmdListsCount; ++n) {
        const ImDrawList& list = *data.CmdLists[n];
        // Replaces the previous list's contents. The vertex array refers to the buffer by name, so
        // its attribute pointers stay valid after the reallocation.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.VtxBuffer.Size) * sizeof(ImDrawVert),
                     list.VtxBuffer.Data, GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(list.IdxBuffer.Size) * sizeof(ImDrawIdx), list.IdxBuffer.Data,
                     GL_STREAM_DRAW);
        for (const ImDrawCmd& cmd : list.CmdBuffer) {
            if (cmd.UserCallback) {
                // This value is a marker and not a callable function, so it must be compared
                // before the call below.
                if (cmd.UserCallback == ImDrawCallback_ResetRenderState) {
                    SetUpState(data, fbWidth, fbHeight);
                    // SetUpState changed the program, so the next run has to select its own again.
                    bound = -1;
                } else {
                    cmd.UserCallback(&list, &cmd);
                }
                continue;
            }
            // Clip rectangles are in display coordinates; subtracting the display origin and
            // scaling turns them into framebuffer pixels.
            const ImVec2 lo((cmd.ClipRect.x - clipOff.x) * clipScale.x,
                            (cmd.ClipRect.y - clipOff.y) * clipScale.y);
            const ImVec2 hi((cmd.ClipRect.z - clipOff.x) * clipScale.x,
                            (cmd.ClipRect.w - clipOff.y) * clipScale.y);
            if (hi.x <= lo.x || hi.y <= lo.y || cmd.ElemCount == 0) continue;
            // OpenGL measures the scissor box from the bottom left, ImGui from the top left. With
            // a height of 600, a clip from y = 100 to 150 becomes y = 450 with height 50.
            glScissor(static_cast<int>(lo.x), static_cast<int>(fbHeight - hi.y),
                      static_cast<int>(hi.x - lo.x), static_cast<int>(hi.y - lo.y));

            // Which triangles are plain fills: only the font atlas has the white pixel.
            const ImDrawIdx* indices = list.IdxBuffer.Data + cmd.IdxOffset;
            // Indices are relative to the command's VtxOffset, so the lookup starts there, just as
            // the base vertex of the draw call does.
            const ImDrawVert* vertices = list.VtxBuffer.Data + cmd.VtxOffset;
            const unsigned triangles = cmd.ElemCount / 3;
            // Everything starts as textured, which is also the final answer for a command that
            // uses another texture. Reusing the member vector keeps its capacity between commands.
            solid_.assign(triangles, 0);
            if (cmd.TextureId == fontTexture) {
                for (unsigned t = 0; t < triangles; ++t) {
                    bool plain = true;
                    for (unsigned k = 0; k < 3 && plain; ++k) {
                        const ImVec2 uv = vertices[indices[t * 3 + k]].uv;
                        // One vertex off the white pixel makes the whole triangle textured. The
                        // exact comparison errs on the slower side only: a near miss still draws
                        // correctly through the texture.
                        plain = uv.x == white.x && uv.y == white.y;
                    }
                    solid_[t] = plain ? 1 : 0;
                }
            }
            // Groups neighbouring triangles with equal flags and never reorders them. Flags 1 1 0
            // 0 0 1 give three draws: triangles 0 to 1, 2 to 4, and 5.
            for (unsigned first = 0; first < triangles;) {
                const unsigned char plain = solid_[first];
                unsigned end = first + 1;
                while (end < triangles && solid_[end] == plain) ++end;
                const int program = plain ? 0 : 1;
                if (program != bound) {
                    (plain ? plain_ : textured_).Use();
                    bound = program;
                }
                // Plain runs sample nothing, so they leave the texture binding alone.
                if (!plain && (!textureBound || cmd.TextureId != boundTexture)) {
                    textureBound = true;
                    glBindTexture(GL_TEXTURE_2D,
                                  static_cast<GLuint>(reinterpret_cast<std::intptr_t>(cmd.TextureId)));
                    boundTexture = cmd.TextureId;
                }
                // The offset is in bytes: IdxOffset 30 and first 2 give index 36, which is byte 72
                // with 16-bit indices. The base vertex lets small indices reach vertices far into
                // a large list.
                glDrawElementsBaseVertex(
                    GL_TRIANGLES, static_cast<GLsizei>((end - first) * 3), IndexType(),
                    reinterpret_cast<void*>((cmd.IdxOffset + first * 3) * sizeof(ImDrawIdx)),
                    static_cast<GLint>(cmd.VtxOffset));
                ++drawCalls_;
                first = end;
            }
        }
    }
    // A scissor test left on would also clip a later glClear.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    glBindTexture(GL_TEXTURE_2D, 0);
}

}  // namespace frontend
