#pragma once

#include <string>
#include <vector>

#include "frontend/DrawList.h"
#include "frontend/GlProgram.h"
#include "frontend/PrimitiveMeshes.h"

namespace frontend {

class TextureLibrary;

/// Draws a DrawList with OpenGL 3.3: a shadow pass from the sun, opaque primitives, transparent ones back to
/// front, then particle billboards; optionally into an off-screen target at a fraction of the window size.
class SceneRenderer {
public:
    SceneRenderer() = default;
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;
    ~SceneRenderer();

    /// Compiles the shaders and uploads the meshes; false with `error` filled when the driver refuses.
    bool Create(std::string& error);
    void SetQuality(const RenderQuality& quality);
    /// Fraction of the window's pixels the 3D view renders at (0.25..1), stretched to the window.
    void SetRenderScale(float scale);
    /// Renders into the currently bound default framebuffer of size width × height.
    void Render(DrawList& list, int width, int height);

    int DrawCalls() const { return drawCalls_; }
    /// Where named textures and sprites come from (null: everything is drawn untextured).
    void SetTextures(TextureLibrary* textures) { textures_ = textures; }

private:
    void EnsureShadowMap(int size);
    void EnsureScaledTarget(int width, int height);
    void RenderShadowPass(const DrawList& list, glm::mat4& lightViewProj);
    // Draws in their order, one instanced call per run of the same kind.
    void DrawMeshes(const std::vector<const MeshDraw*>& draws);
    void DrawParticles(const DrawList& list);

    TextureLibrary* textures_ = nullptr;
    PrimitiveMeshes meshes_;
    GlProgram litProgram_;
    GlProgram depthProgram_;
    GlProgram particleProgram_;
    RenderQuality quality_ = RenderQuality::FromLevel(2);
    float renderScale_ = 1.0f;

    unsigned shadowFbo_ = 0, shadowTexture_ = 0;
    int shadowSize_ = 0;
    unsigned sceneFbo_ = 0, sceneColor_ = 0, sceneDepth_ = 0;
    int sceneWidth_ = 0, sceneHeight_ = 0;
    // One draw's per-instance attributes (locations 3..11 of the lit and depth shaders).
    struct Instance {
        glm::mat4 model;
        glm::mat3 normalMatrix;
        glm::vec4 color;
        float reflection;
    };
    unsigned instanceVbo_ = 0;
    std::size_t instanceCapacity_ = 0;
    std::vector<Instance> instances_;
    std::vector<const MeshDraw*> batch_;  // reused every pass
    unsigned particleVao_ = 0, particleVbo_ = 0;
    int particleCapacity_ = 0;
    int drawCalls_ = 0;

    struct LitUniforms {
        int viewProj, lightViewProj, cameraPos, sunDir, sunColor, ambient, skyColor, fogFar, fogOn, shadowMap,
            shadowMode, reflectionMode, lightCount, lightPos, lightColor, lightRange;
    } lit_{};
    struct DepthUniforms {
        int viewProj;
    } depth_{};
    struct ParticleUniforms {
        int viewProj, viewportHeight, projScale;
    } particle_{};
};

}  // namespace frontend
