#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "frontend/diagnostics/PassProfile.h"
#include "frontend/render/DrawList.h"
#include "frontend/render/GlProgram.h"
#include "frontend/render/MeshBuffers.h"
#include "frontend/render/PrimitiveMeshes.h"
#include "frontend/render/SceneShaders.h"
#include "frontend/render/SkyPass.h"

namespace frontend {

class TextureLibrary;
struct GlTexture;

/// Draws a DrawList with OpenGL 3.3: a shadow pass from the sun, the lit opaque primitives batched by
/// shader variant, kind and texture (each draw's variant leaves out what it does not need), the sky
/// where nothing was drawn, transparent primitives and sprites back to front, then
/// particle billboards and lamp halos; optionally into an off-screen target at a fraction of the window,
/// stretched over it at the end.
class SceneRenderer {
public:
    /// Finds the texture for a name ("" never asked); null draws untextured.
    using TextureLookup = std::function<const GlTexture*(std::string_view)>;

    SceneRenderer() = default;
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;
    ~SceneRenderer();

    /// Compiles the shaders and uploads the meshes; false with `error` filled when the driver refuses.
    bool Create(std::string& error);
    void SetQuality(const RenderQuality& quality);
    /// Fraction of the window's pixels the 3D view renders at (0.25..1), stretched to the window.
    void SetRenderScale(float scale);
    /// Multisample anti-aliasing of the 3D view: samples per pixel (0 or 1: off), capped at what the
    /// driver offers. With samples the view is drawn into a multisampled target and resolved.
    void SetSamples(int samples);
    int samples() const { return samples_; }
    /// Renders the view into its own target and copies it into the window's framebuffer (width × height).
    void Render(DrawList& list, int width, int height);

    int DrawCalls() const { return drawCalls_; }
    /// Triangles the last frame drew, every pass and instance counted.
    long long Triangles() const { return triangles_; }
    /// Where named textures and sprites come from (null: everything is drawn untextured).
    void SetTextures(TextureLibrary* textures);
    /// The same from any source (a test's own textures); replaces the library.
    void SetTextureLookup(TextureLookup lookup) { lookup_ = std::move(lookup); }
    /// Times each pass into `profile` (null: no timing, the default).
    void SetProfile(PassProfile* profile) { profile_ = profile; }

private:
    // A draw with its texture and the lit variant it needs: the texture mode in the low bits, then
    // the terms it cannot do without, then which of the frame's lights (a bit each from kLightShift)
    // and projectors (from kProjectorShift) reach it.
    struct Item {
        const MeshDraw* draw;
        const GlTexture* texture;
        int variant;
        int level;  // of detail: PrimitiveMeshes::DetailFor its size on screen (or in the shadow map)
    };
    static constexpr int kTextureBits = 3, kReflective = 4, kFogged = 8, kShadowed = 16, kLightShift = 5,
                         kProjectorShift = kLightShift + 8;
    void EnsureShadowMap(int size);
    void EnsureSceneTarget(int width, int height);
    void EnsureMultisampleTarget(int width, int height);
    void RenderShadowPass(const DrawList& list, glm::mat4& lightViewProj);
    // Counts what was submitted and flushes every few thousand triangles (or `now`).
    void HandOver(long long triangles, bool now = false);
    // The shadow box for a camera: centre, the light's view-projection (whole texels), its extent.
    glm::mat4 ShadowBox(const glm::vec3& centre, const glm::vec3& sun, float extent) const;
    struct LitUniforms {
        int viewProj, lightViewProj, cameraPos, sunDir, sunColor, ambient, skyColor, fogFar, shadowMap,
            diffuse, lightPos, lightColor, lightRange, projPos, projDir, projRight, projUp, projColor,
            projShape;
    };
    struct LitVariant {
        GlProgram program;
        LitUniforms u{};
        int frame = -1;   // the frame its uniforms were last set for
        int lights = -1;  // the lights and projectors (variant bits) its light uniforms hold
    };
    // This frame's lighting, computed once and given to every lit variant used.
    struct FrameLighting {
        glm::mat4 viewProj{1.0f}, lightViewProj{1.0f};
        LitFeatures features;  // the frame's; each draw's lights and projectors are its variant's
        const ViewSetup* view = nullptr;
        int lightCount = 0, projectorCount = 0;  // chosen for the frame, nearest first
        glm::vec3 lightPos[8], lightColor[8];
        float lightRange[8];
        glm::vec3 projPos[4], projDir[4], projRight[4], projUp[4], projColor[4];
        glm::vec4 projShape[4];
        // How far each light and projector reaches: a sphere (centre, radius).
        glm::vec4 lightReach[8], projReach[4];
    };
    // The variant bits of the chosen lights and projectors whose reach a sphere touches.
    int LightsReaching(const glm::vec3& centre, float radius) const;
    void PrepareLighting(const DrawList& list, const glm::mat4& viewProj, const glm::mat4& lightViewProj,
                         bool shadows);
    // The lit program for an item's variant with this frame's uniforms set; null if it did not build.
    LitVariant* UseLit(int variant);
    const GlTexture* Texture(std::string_view name) const;
    // Draws in their order, one instanced call per run of the same kind (and texture and variant when
    // `textured`); untextured (the shadow map), closed kinds are drawn by their front faces only.
    void DrawMeshes(const std::vector<Item>& items, bool textured);
    void DrawPoints(const std::vector<ParticleDraw>& points, const glm::mat4& viewProj, float projScale);

    void Mark(PassProfile::Pass pass) {
        if (profile_) profile_->Mark(pass);
    }

    TextureLookup lookup_;
    PassProfile* profile_ = nullptr;
    PrimitiveMeshes meshes_;
    MeshBuffers meshBuffers_;
    std::map<int, std::unique_ptr<LitVariant>> litVariants_;
    FrameLighting lighting_;
    int frame_ = 0;
    GlProgram depthProgram_;
    GlProgram particleProgram_;
    GlProgram upscaleProgram_;
    int upscaleScene_ = -1;
    unsigned upscaleVao_ = 0;
    SkyPass sky_;
    RenderQuality quality_ = RenderQuality::FromLevel(2);
    float renderScale_ = 1.0f;

    unsigned shadowFbo_ = 0, shadowTexture_ = 0;
    int shadowSize_ = 0;
    unsigned sceneFbo_ = 0, sceneColor_ = 0, sceneDepth_ = 0;
    int sceneWidth_ = 0, sceneHeight_ = 0;
    int samples_ = 0;
    unsigned msaaFbo_ = 0, msaaColor_ = 0, msaaDepth_ = 0;
    int msaaWidth_ = 0, msaaHeight_ = 0, msaaSamples_ = 0;
    // One draw's per-instance attributes (locations 3..12 of the lit and depth shaders).
    struct Instance {
        glm::mat4 model;
        glm::mat3 normalMatrix;
        glm::vec4 color;
        float reflection;
        float emissive;
    };
    unsigned instanceVbo_ = 0;
    std::size_t instanceCapacity_ = 0;
    std::vector<Instance> instances_;
    std::vector<Item> batch_, blended_;  // reused every frame
    // The shadow map in two layers: what stands still is drawn once into a map of its own and copied
    // into the frame's map, over which only what moves is drawn each frame. The still layer is redrawn
    // when the shadow box moves on, the sun turns, something in it moves or goes, or enough of what
    // was drawn as moving has come to rest. A caster is known between frames by its print (shape,
    // detail and world matrix): a moved caster is a new one.
    struct Caster {
        Item item;
        std::uint64_t print;
        int age;  // frames it has stood where it is
        bool inBox;
    };
    struct ShadowCache {
        bool valid = false;
        glm::mat4 lightViewProj{1.0f};
        glm::vec3 centre{0.0f}, sun{0.0f};
        float extent = 0.0f;
        std::vector<std::uint64_t> still;                     // prints in the still layer, sorted
        std::vector<std::pair<std::uint64_t, int>> previous;  // last frame's prints and ages, sorted
    } shadowCache_;
    std::vector<Caster> casters_;
    std::vector<char> inStill_;
    std::vector<Item> moving_;
    unsigned stillFbo_ = 0, stillTexture_ = 0;
    std::vector<int> order_;  // light and projector choice, reused
    unsigned particleVao_ = 0, particleVbo_ = 0;
    int particleCapacity_ = 0;
    int drawCalls_ = 0;
    long long triangles_ = 0;
    long long sinceHandOver_ = 0;

    struct DepthUniforms {
        int viewProj;
    } depth_{};
    struct ParticleUniforms {
        int viewProj, viewportHeight, projScale;
    } particle_{};
};

}  // namespace frontend
